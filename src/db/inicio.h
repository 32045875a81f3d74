// The database start: opens "Duplavo.db" and brings it to the current format and content.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "db/banco.h"
#include "texts/lingua.h"

// The start cannot go on: the file is locked or read-only, or the disk is full. what() says why in one line.
// The file is as it was, and the database is closed.
struct ErroDeInicio : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Opens or creates the file in `documentos` and runs AtualizaBase. A damaged file is renamed and a fresh one
// started; the result is then the damaged file's new path, for the player to be told.
[[nodiscard]] std::optional<std::filesystem::path> IniciaDB(Banco& banco,
                                                            const std::filesystem::path& documentos,
                                                            Lingua linguaDoAparelho,
                                                            const std::function<void()>& ultimosPassos);

// Creates, seeds and upgrades what needs it, in one transaction, and then calls `ultimosPassos`.
void AtualizaBase(Banco& banco, Lingua linguaDoAparelho, const std::function<void()>& ultimosPassos);
