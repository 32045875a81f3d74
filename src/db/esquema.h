// The tables and indexes of the file. Private to db/.
#pragma once

#include "db/banco.h"

// Creates whatever is missing.
void criaEsquema(Banco& banco);

// Whether each table in the file begins with its own columns. SQLite takes a garbled name for a name.
bool esquemaConfere(Banco& banco);
