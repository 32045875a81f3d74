// The id of each world's leaderboard at the game service.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/banco.h"

std::optional<std::string> BuscaCodigoPlacar(Banco& banco, IdMundo idMundo);
void IncluiPlacaresMundo(Banco& banco, IdMundo idMundo, std::string_view codigo);
void AtualizaPlacaresMundo(Banco& banco, IdMundo idMundo, std::string_view codigo);

// Stores the configured id of every world that has none.
void carregaPlacares(Banco& banco);
