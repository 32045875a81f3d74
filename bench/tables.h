// Short cuts to the game's fullest tables, past the levels and the waiting that lead to them.
#pragma once

#include <string_view>

#include "common/navegacao.h"
#include "game/jogo.h"
#include "texts/carrossel.h"

// Its last level has 128 cards, the most of all.
inline constexpr const MundoDoMenu& kLargestWorld =
    *std::ranges::find(kCarrossel, "Países III", &MundoDoMenu::mundo);

// The menu's logo has risen by then, and the database is open.
inline constexpr Millis kMenuReady = 1s;
// No deal takes longer.
inline constexpr Millis kLongestDeal = 4001ms;

// Stores progress up to the world's last level, and chooses the world as the menu does.
inline void chooseLastLevel(App& app, const MundoDoMenu& world, TipoJogo type) {
    const IdMundo id = ObtemMundo(app.banco, world.mundo);
    AlteraMundoJogador(app.banco, kJogador, id, type, ObtemMaxNivelMundo(app.banco, id).value(), 0);
    app.opcaoMundo = world.mundo;
    app.idLinguaMundo = world.idLingua;
    app.posTipos = type;
}

// Builds the chosen level and finishes its deal, so that the next frame shows every card.
inline Jogo& dealChosenLevel(App& app) {
    trocaCena(app, kUmJogador);
    app.engine.advance(kLongestDeal);
    Jogo* jogo = app.engine.scenes.state<Jogo>();
    if (jogo == nullptr) throw std::runtime_error("cannot build the last level of " + app.opcaoMundo);
    return *jogo;
}
