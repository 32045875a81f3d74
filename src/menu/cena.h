// The menu scene. Its first entry of a run also opens the database.
#pragma once

#include "menu/menu.h"

void criaTelaAbertura(Menu& menu);
