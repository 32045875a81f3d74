// From the menu into a game, by way of the question whether to continue.
#pragma once

#include "menu/menu.h"

// The button of the world on show.
void acaoMundo(Menu& menu);

// The training, always from its first level.
void acaoComoJogar(Menu& menu);

// "Yes" and "No" side by side at this height, as every question of the menu has them.
void montaSimENao(Menu& menu, Group& grupo, float y, void (*sim)(Menu&), void (*nao)(Menu&));
