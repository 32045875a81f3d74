// The end of a level: what is stored, what is shown, and where the game goes next.
#pragma once

#include "game/jogo.h"

// `via` is how the last card was turned.
void terminaNivel(Jogo& jogo, Via via);
