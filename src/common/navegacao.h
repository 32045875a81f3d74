// The ways from one scene to another.
#pragma once

#include "app.h"

inline constexpr const char* kTelaAbertura = "telaAbertura";
inline constexpr const char* kUmJogador = "umJogador";

// The first scene of the run.
void iniTelaAbertura(App& app);

// Ends the scene on screen, with its timers and every transition, and builds the named one afresh.
// The application's own timers run on, also those that an overlay was holding.
void trocaCena(App& app, const std::string& nome);

// Leaves whatever is on screen, saving nothing, for a fresh menu with its music.
void voltaAoMenu(App& app);
// The same after an unhandled error.
inline void VoltarTudoBug(App& app) {
    voltaAoMenu(app);
}

// Android shows its system bars again at every chance, so each screen asks for them to go.
void aplicaTelaCheia(App& app);
