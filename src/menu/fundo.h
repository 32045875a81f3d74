// The menu's background of tiles.
#pragma once

#include "menu/menu.h"

// Replaces it with a random pattern, of a random pair of tiles, straight or turned.
void fundo(Menu& menu);
