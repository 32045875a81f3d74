// The worlds that the menu offers, in its order, with the keys of their names in the text table.
#pragma once

#include <array>
#include <string_view>

// One row of the menu. Both numbers must be keys of the text table, since Textos throws for a key
// that it lacks.
struct MundoDoMenu {
    // Independent of the wording on screen: "Fauna Marinha I" is shown as "Oceano I", so a label
    // can change without touching this key.
    std::string_view mundo;  // its key in the database
    int rotulo;              // on the menu's button
    // For labels 2 to 25 this is the label plus 45, as in 2 and 47, because montaTextos puts the
    // titles there. The later worlds use one number for both.
    int idLingua;            // in the header of its levels
};

// Rows follow the menu, not the numbers. The array takes its size from the rows, so a new world
// needs no count changed.
inline constexpr auto kCarrossel = std::to_array<MundoDoMenu>({
    {"Social", 124, 124},
    {"Animais I", 2, 47},
    {"Animais II", 3, 48},
    {"Animais III", 4, 49},
    {"Animais IV", 118, 118},
    {"Copa do Mundo Brasil", 121, 121},
    {"Copa do Mundo Rússia", 122, 122},
    {"Copa do Mundo Catar", 125, 125},
    {"Pessoas I", 116, 116},
    {"Pessoas II", 117, 117},
    {"Pessoas III", 119, 119},
    {"Pessoas IV", 120, 120},
    {"Vendas I", 113, 113},
    {"Vendas II", 114, 114},
    {"Vendas III", 115, 115},
    {"Natal I", 112, 112},
    {"Feriado I", 105, 105},
    {"Feriado II", 106, 106},
    {"Feriado III", 107, 107},
    {"Espaço I", 108, 108},
    {"Espaço II", 109, 109},
    {"Espaço III", 110, 110},
    {"Fauna Marinha I", 92, 92},
    {"Fauna Marinha II", 93, 93},
    {"Fauna Marinha III", 94, 94},
    {"Decoração I", 96, 96},
    {"Decoração II", 97, 97},
    {"Decoração III", 98, 98},
    {"Mulheres I", 99, 99},
    {"Mulheres II", 100, 100},
    {"Mulheres III", 101, 101},
    {"Países I", 5, 50},
    {"Países II", 6, 51},
    {"Países III", 7, 52},
    {"Emotions I", 8, 53},
    {"Realeza", 95, 95},
    {"Baralho", 91, 91},
    {"Esporte I", 9, 54},
    {"Esporte II", 102, 102},
    {"Diversos I", 10, 55},
    {"Diversos II", 11, 56},
    {"Diversos III", 12, 57},
    {"Insetos I", 13, 58},
    {"Frutas I", 14, 59},
    {"Frutas II", 15, 60},
    {"Números", 16, 61},
    {"Números II", 17, 62},
    {"Números Romanos", 18, 63},
    {"Letras", 19, 64},
    {"Placas I", 22, 67},
    {"Placas II", 23, 68},
    {"Música", 24, 69},
    {"Notas Musicais II", 25, 70},
});
