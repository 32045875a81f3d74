// An attempt at a pair: from the tap on a card to the match or the miss.
#pragma once

#include "game/jogo.h"

// The player's tap on a card.
void mostraItem(Jogo& jogo, Posicao posicao);

// Shows the face of a card that nobody tapped, and judges it like any other.
void mostraItemTreino(Jogo& jogo, Posicao posicao);

// Turns the first card of an attempt back down, if it stands alone.
void voltaUltimaSelecao(Jogo& jogo);
