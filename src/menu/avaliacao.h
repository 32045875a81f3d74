// Asking for a rating: many stars lead to the store, few to the feedback form.
#pragma once

#include "menu/menu.h"

// Whether the player has not rated the game, and has started three games since last putting it off.
bool devePedirAvaliacao(Banco& banco);

// The overlay of five star rows: at once, or from its button, a moment later.
void opAvalia(Menu& menu);
void opAvaliaIni(Menu& menu);

// Removes whichever question is open, and brings the menu back.
void fechaOpAvaliaFim(Menu& menu);

void googleAppStore(App& app);
void abreFormulario(App& app);

// Starts at `onde.x`. Gives the rectangle, which is what takes the tap.
Ref<Shape> criaBotaoVoltarCor(const App& app, Color cor, Point onde, Group& grupo);
