// Lists of timers and of display objects, handled as one.
#pragma once

#include <vector>

#include "app.h"

using ListaDeTempos = std::vector<engine::TimerId>;
using ListaDeItens = std::vector<Ref<engine::Object>>;

enum class AcaoTempo { Pausar, Retomar, Cancelar };

// Goes from the last timer to the first. An empty slot is dropped, and ends the walk.
void alteraTempos(engine::Timers& timers, ListaDeTempos& lista, AcaoTempo acao);

// Shows or hides every object that still exists.
void atualizaItensTela(const ListaDeItens& itens, float alpha);

template <class T>
void removeItens(std::vector<T>& lista) {
    lista.clear();
}
