/*
 * Applies one action to a list of timers, or one alpha to a list of objects.
 */
#include "common/listas.h"

void alteraTempos(engine::Timers& timers, ListaDeTempos& lista, AcaoTempo acao) {
    const auto cheio = [](engine::TimerId tempo) { return tempo != engine::TimerId::None; };
    for (auto tempo = std::find_if(lista.rbegin(), lista.rend(), cheio); tempo != lista.rend(); ++tempo) {
        if (!cheio(*tempo)) {
            // The base of the next reverse iterator is this very slot. With {a, None, b, None}, b
            // is handled, the None before it erased and a left alone.
            lista.erase(std::next(tempo).base());
            return;
        }
        switch (acao) {
            case AcaoTempo::Pausar: timers.pause(*tempo); break;
            case AcaoTempo::Retomar: timers.resume(*tempo); break;
            case AcaoTempo::Cancelar: timers.cancel(*tempo); break;
        }
    }
}

void atualizaItensTela(const ListaDeItens& itens, float alpha) {
    for (const auto& item : itens) {
        if (item) item->alpha = alpha;
    }
}
