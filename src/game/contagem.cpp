#include "game/contagem.h"

#include <algorithm>
#include <utility>

JogoSalvo nivelRecomecado(int nivel) {
    return {.nivel = nivel, .tempo = segundosDoNivel(nivel), .carregar = kRetomar};
}

// Bank seconds go last: they are the only ones the player can take to another world.
void gastaSegundo(Contagem& contagem) {
    for (int* reserva : {&contagem.nivel, &contagem.acumulado, &contagem.banco}) {
        if (*reserva > 0) {
            --*reserva;
            return;
        }
    }
}

// The file may hold anything: negative numbers count as none, and half a pair is no pair.
Largada largada(const JogoSalvo& salvo, int segundosDoBanco, int nivel, size_t cartas) {
    const bool retoma = salvo.carregar == kRetomar && std::cmp_less(salvo.cartas, cartas);
    const Contagem contagem{.nivel = retoma ? std::max(salvo.tempo, 0) : segundosDoNivel(nivel),
                            .acumulado = std::max(salvo.tempoExtra, 0),
                            .banco = std::max(segundosDoBanco, 0)};
    const int pares = retoma && !contagem.esgotada() ? std::max(salvo.cartas, 0) / 2 : 0;
    return {contagem, 2 * static_cast<size_t>(pares)};
}
