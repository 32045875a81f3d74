// The achievements: their ids at the game service, and the worlds that have counted toward each.
// `registro` is an achievement's key in config::achievements.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/banco.h"

std::optional<std::string> ObtemCodConquista(Banco& banco, std::string_view registro);
void IncluiConquista(Banco& banco, std::string_view registro, std::string_view codigo);

// Stores the configured id of every achievement that has none.
void carregaConquistas(Banco& banco);

// A world counts once for an achievement. While the database is closed none has counted.
void IncluiPontosConquista(Banco& banco, std::string_view registro, IdMundo idMundo);
bool BuscaPontosConquista(Banco& banco, std::string_view registro, IdMundo idMundo);
int ContaPontosConquista(Banco& banco, std::string_view registro);
