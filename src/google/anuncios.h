// The game's use of the ad network, and the pacing of full-screen ads.
#pragma once

#include "app.h"

using engine::AdKind;

// Nothing starts with the application: both services wait for the database.
inline void iniADSeGoogle() {}

// Starts the ad client ten seconds from now.
void iniADS(App& app);

// Shows an ad of the kind, or asks for one when none is loaded. At most one interstitial in three minutes
// gets through.
void GameADSMostra(App& app, AdKind tipo);

// Allows the next interstitial three minutes from now.
void armaPropaganda(App& app);

// Counts the building of a scene.
void interacao(App& app);

// Asks for an interstitial if the end of this level calls for one.
void propagandaDeFimDeNivel(App& app, int nivel);
