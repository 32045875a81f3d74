// What the game sends to the game services, and their own two screens. Nothing is queued or retried.
#pragma once

#include "app.h"

// The time of a finished world. When the service has taken it, that world's board is read again.
void PostarTempo(App& app, const std::string& codigoPlacar, int segundos, IdMundo idMundo);

void LiberaConquista(App& app, const std::string& codigo);

// On Android only.
void ShowLeaderboards(App& app);
void ShowAchievements(App& app);

// Listeners for the two screens. They print an error, and tell whether the result had an error flag.
bool ReturnShowAchievements(App& app, const engine::GameServices::Result& resultado);
bool ReturnShowLeaderboards(App& app, const engine::GameServices::Result& resultado);
