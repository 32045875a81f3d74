// Upgrades the worlds that earlier versions of the game stored. Each step looks for its own older form and
// leaves anything else alone, so it can run at every change of version. Private to db/.
#pragma once

#include "db/banco.h"
#include "db/catalogue/catalogo.h"

// For a world that the file already had.
void atualizaMundoExistente(Banco& banco, const Mundo& mundo);

// For a world that has just been registered: its absence dates the worlds around it.
void aposRegistro(Banco& banco, const Mundo& mundo);
