// The achievements, each earned by finishing so many worlds in one game type.
#pragma once

#include "app.h"

// Counts the world just finished, and unlocks the achievements whose goal that reaches.
void AtualizaConquista(App& app);
