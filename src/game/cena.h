// The game scene: one level of one world, in one game type.
#pragma once

#include "game/jogo.h"

void criaUmJogador(Jogo& jogo);
