// The hand with which the computer picks its cards, and the training points at them.
#pragma once

#include "game/jogo.h"

// At rest, below the screen.
void montaMao(Jogo& jogo);

// On arriving, the hand leaves the picture of a click on the card and is back at rest.
void moveMao(Jogo& jogo, Posicao posicao, Millis tempo, const Callback& aoChegar);

// Stops the hand where it is going, and puts it at rest.
void recolheMao(Jogo& jogo);

void apagaClique(Jogo& jogo);
