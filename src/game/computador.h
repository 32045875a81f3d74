// The game against the computer: whose turn it is, the two scores, and how the computer picks.
#pragma once

#include "game/jogo.h"

// The hand and the scores.
void montaOponente(Jogo& jogo);

// The player begins the first level; after that, either side may.
void sorteiaQuemComeca(Jogo& jogo);

// Starts the first turn.
void comecaDisputa(Jogo& jogo);

// For the attempt just judged: a pair scores and keeps the turn, a miss passes it.
void contaPar(Jogo& jogo);
void contaErro(Jogo& jogo);

// Gives the turn, with a full clock, to the other side.
void mudaJogador(Jogo& jogo);
