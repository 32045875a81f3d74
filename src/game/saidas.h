// The ways out of a level.
#pragma once

#include "game/jogo.h"

// To the menu. A game against the clock is saved first.
void Voltar(Jogo& jogo);

// Deals whichever level the database now holds.
void proximoNivel(Jogo& jogo);
