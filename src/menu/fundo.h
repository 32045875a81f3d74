// The menu's background of tiles.
#pragma once

#include "menu/menu.h"

// Replaces it with a random pattern, of a random pair of tiles, straight or turned.
void fundo(Menu& menu);

// Throws when a tile's picture is missing. Left to the changing background, that would restart the menu
// every few seconds for good.
void carregaLadrilhos(const App& app);
