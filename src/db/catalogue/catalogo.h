// The catalogue: every world of the game, with its levels and its card pairs.
#pragma once

#include <string_view>
#include <vector>

#include "db/mundos.h"

inline constexpr std::string_view kTreinamento = "Treinamento";

// Level L deals L + 1 pairs (the training 2L), so a world has more pairs than levels. Within a world no
// content is in two pairs, and no two contents are a pair elsewhere unless they are one here: existePar
// looks at all worlds.
struct Mundo {
    std::string_view nome;  // the key that stored files know the world by
    int levelMax;
    std::vector<Par> pares;
    bool paresNoRegistro = false;  // stored when the world is registered, rather than when it is first played
};

// In the order in which a fresh file registers them.
const std::vector<Mundo>& catalogo();

// Null for an unknown key.
const Mundo* buscaNoCatalogo(std::string_view nome);
