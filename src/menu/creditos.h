// The credits, rolling up over a black screen. They are in Portuguese in every language.
#pragma once

#include "menu/menu.h"

// They close at a tap once the second line has started, or after the last line.
void telaCreditos(Menu& menu);
