// The start sequence, and the listeners that last for the whole run.
#pragma once

#include "app.h"

// Prepares the game; the host's start event then opens the menu. `app` must outlive the engine's events.
void iniciaApp(App& app);
