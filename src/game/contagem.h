// The rules of the countdown in a game against the clock.
#pragma once

#include <cstddef>

#include "db/progresso.h"

// Three pools, spent one after the other.
struct Contagem {
    int nivel = 0;      // this level's own seconds
    int acumulado = 0;  // left over from earlier levels of the world
    int banco = 0;      // brought in from the bank; shared by all worlds

    int extra() const { return acumulado + banco; }
    bool esgotada() const { return nivel <= 0 && acumulado <= 0 && banco <= 0; }
};

// What a saved game's `carregar` holds when its level is to be resumed.
inline constexpr const char* kRetomar = "TRUE";

constexpr int segundosDoNivel(int nivel) {
    return 2 * nivel;
}

// The saved game of a level that starts over, with its own seconds and nothing else.
JogoSalvo nivelRecomecado(int nivel);

void gastaSegundo(Contagem& contagem);

struct Largada {
    Contagem contagem;
    size_t retomadas = 0;  // cards that start out matched
};

// How a level of so many cards starts. A game that was saved with no time left has none here either.
Largada largada(const JogoSalvo& salvo, int segundosDoBanco, int nivel, size_t cartas);
