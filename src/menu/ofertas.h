// Two yes-or-no questions that can be put over the menu.
#pragma once

#include "menu/menu.h"

// Whether the player would rate the game.
void avaliacao(Menu& menu);

// Whether the player would watch a video for extra seconds, more of them at the weekend.
void verVideo(Menu& menu);
