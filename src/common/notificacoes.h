// The reminders that call the player back.
#pragma once

#include "app.h"

// Throws away those that are pending and, when they are switched on, schedules them anew from now.
void atualizaNotificacoes(App& app);
