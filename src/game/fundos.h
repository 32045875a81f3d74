// The picture behind a level, from its world's family of backgrounds.
#pragma once

#include "game/jogo.h"

void montaFundo(Jogo& jogo);
