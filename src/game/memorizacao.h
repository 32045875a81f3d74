// The time to memorise the cards, its countdown, and the start of play.
#pragma once

#include "game/jogo.h"

// Three quarters of a second for each card, rounded, and at most twenty.
std::chrono::seconds tempoDeMemorizar(size_t cartas);

// Both show the cards for that time; then the cards go face down and play starts.
void mostraCartas(Jogo& jogo);
void mostraCartasTreino(Jogo& jogo);
