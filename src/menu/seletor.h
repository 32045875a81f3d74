// The two carousels, of worlds and of game types, and the level reached in what they show.
#pragma once

#include "menu/menu.h"

void selecaoMundos(Menu& menu);
