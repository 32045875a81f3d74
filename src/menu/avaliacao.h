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

struct BotaoVoltar {
    Ref<Shape> retangulo;  // what takes the tap
    Ref<Shape> seta;
    Ref<Text> rotulo;
};

// Starts at `onde.x`. Its parts lie on the stage, for the caller to place.
BotaoVoltar criaBotaoVoltarCor(const App& app, Color cor, Point onde);
// The same inside the group. Gives the rectangle.
Ref<Shape> criaBotaoVoltarCor(const App& app, Color cor, Point onde, Group& grupo);
