// The training: a small fixed table, captions, and a hand that shows which card to tap.
#pragma once

#include "game/jogo.h"

// It ends by starting the time to memorise.
void montaMesaTreino(Jogo& jogo);

// The two arrows that page through the captions, from the start of play on.
void montaSetasDaLegenda(Jogo& jogo);

void comecaGuia(Jogo& jogo);
