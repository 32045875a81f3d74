// The connection to the game services, and the cache of each world's three best times.
#pragma once

#include "app.h"

using Resultado = engine::GameServices::Result;

// Starts the client. If the player turns out to be connected, all boards are read, one after another.
void gpgsGameNetworkSetup(App& app);

// Reads the board of one of the menu's worlds again.
void carregaClassificacaoMundo(App& app, IdMundo idMundo);

// For a client that reports its own start and needs the player to sign in.
void GpgsInitCallback(App& app, const Resultado& resultado);
// The network of the services needs no start of its own here, so this only notes the step on Android.
bool GameNetworkSetup(App& app);
void LoadLocalPlayerCallback(App& app, const Resultado& resultado);
// Lists the service's boards on the console.
void resultPlacares(App& app, const Resultado& resultado);
