// Writes the catalogue into the database.
#pragma once

#include <string_view>

#include "db/banco.h"

// Registers the worlds that the file lacks, and upgrades those that an earlier version left.
void carregaMundos(Banco& banco);

// A world whose number of levels is unreadable would end at any level: it gets the catalogue's again.
void garanteNiveisDosMundos(Banco& banco);

// The worlds that are older than the game against the clock get their rows for it in two steps, each of
// which a file goes through once: the first with its row of tbUltimoAcesso, the second while "Música" has no
// saved game.
void incluiProgressoDosMundosAntigos(Banco& banco);
void incluiJogosSalvosDosMundosAntigos(Banco& banco);

// Stores a world's pairs when it is first played; true when it did.
bool carregaMundoSelecionado(Banco& banco, std::string_view nome);
