// The time-out overlay of a game against the clock, with its four ways on.
#pragma once

#include "game/jogo.h"

// Opens it, holding every running timer, the application's too.
void telaTempoEsgotado(Jogo& jogo);

// Closes it, and lets play go on.
void acaoContinuar(Jogo& jogo);
