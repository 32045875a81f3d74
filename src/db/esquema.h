// The tables and indexes of the file. Private to db/.
#pragma once

#include "db/banco.h"

// Creates whatever is missing.
void criaEsquema(Banco& banco);
