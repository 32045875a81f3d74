// The registry of worlds, and their card pairs.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "db/banco.h"

// The contents of two cards that match. Each is a sound's path (it holds "sounds"), else a picture's path
// (it holds "img"), else a text to show.
struct Par {
    std::string itemA;
    std::string itemB;

    auto operator<=>(const Par&) const = default;
};

// The id of the world with this key. For an unknown key ObtemMundo gives no value and ObtemIdMundos 0.
IdMundo ObtemMundo(Banco& banco, std::string_view nome);
IdMundo ObtemIdMundos(Banco& banco, std::string_view nome);
IdMundo ObtemIdMundos(Banco& banco);  // the highest id
void IncluiMundo(Banco& banco, std::string_view nome, int levelMax);

std::optional<int> ObtemMaxNivelMundo(Banco& banco, IdMundo idMundo);
void AtualizaMaxNivelMundo(Banco& banco, IdMundo idMundo, int levelMax);

// `nivel` is the lowest level that may deal the pair. A list is written in one statement, in its order.
void IncluiItensMundo(Banco& banco, IdMundo idMundo, int nivel, std::string_view itemA,
                      std::string_view itemB);
void IncluiItensMundo(Banco& banco, IdMundo idMundo, int nivel, std::span<const Par> pares);
void ApagaItensMundo(Banco& banco, IdMundo idMundo);
void ApagaItemMundo(Banco& banco, IdMundo idMundo, std::string_view itemA, std::string_view itemB);

// Whether any world pairs the two contents, in either order.
bool existePar(Banco& banco, std::string_view x, std::string_view y);

// The pairs that this level may deal.
std::optional<std::vector<Par>> ObtemTodosItensMundo(Banco& banco, IdMundo idMundo, int nivel);

// How many pairs the world has stored; 0 while the database is closed.
int VerificaItensMundo(Banco& banco, IdMundo idMundo);

// From a sound to its cipher, by way of the note's name: "sounds/C.mp3", "Dó", "C".
std::optional<std::string> ObtemCifraItensMundo(Banco& banco, std::string_view som);

// The first content of the first pair that has this second content.
std::optional<std::string> ObtemNotaItensMundo(Banco& banco, std::string_view itemB);
