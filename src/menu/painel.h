// All of the menu around the selector: the scrolling panel under it, and the buttons along the edges.
#pragma once

#include "menu/menu.h"

void montaPainel(Menu& menu);
