/*
 * Picks a background at random from the family that lists the world's name, and centres it on the
 * screen, enlarged where needed to cover it. The family decides which picture numbers may come up
 * and how opaque the picture is. A world listed in no family gets the general one.
 */
#include "game/fundos.h"

#include <fmt/format.h>

namespace {

struct Familia {
    std::string_view nome;     // "img/scenes/fundo<nome><n>.jpg"
    std::vector<int> numeros;  // equally likely, so one that stands twice is twice as likely
    std::vector<std::string_view> mundos;
    float alpha = 1;
};

// The reference stays valid because the table and the fallback are both static. The first family
// that lists the world wins, and the name must match exactly, accents and numerals included:
// "Pessoas I" and "Pessoas II" draw from different numbers.
const Familia& familiaDe(std::string_view mundo) {
    static const std::vector<Familia> kFamilias{
        {"Musica", {1, 2, 3, 4, 5}, {"Música", "Notas Musicais II"}},
        {"Letras", {1, 2, 3, 4}, {"Letras"}},
        {"Numeros", {1, 2, 3, 4}, {"Números", "Números II", "Números Romanos"}},
        {"Placas", {1, 2, 3}, {"Placas I", "Placas II"}},
        {"Especial", {1, 4}, {"Realeza", "Baralho"}},
        {"Especial",
         {1, 2, 3, 4},
         {"Olimpíada I",  "Paralimpíada I",  "Insetos I",        "Frutas I",          "Frutas II",
          "Animais I",    "Animais II",      "Animais III",      "Feriado I",         "Feriado II",
          "Feriado III",  "Espaço I",        "Espaço II",        "Espaço III",        "Esporte I",
          "Esporte II",   "Fauna Marinha I", "Fauna Marinha II", "Fauna Marinha III", "Decoração I",
          "Decoração II", "Decoração III",   "Mulheres I",       "Mulheres II",       "Mulheres III"}},
        {"Especial", {1, 5}, {"Animais IV", "Pessoas I", "Pessoas III", "Pessoas IV"}},
        {"Copa", {1, 2, 3, 4}, {"Copa do Mundo Brasil", "Copa do Mundo Rússia", "Copa do Mundo Catar"}, 0.8F},
        {"Especial",
         {2, 2, 3, 4},
         {"Pessoas II", "Vendas I", "Vendas II", "Vendas III", "Natal I", "Emotions I", "Social",
          "Diversos I", "Diversos II", "Diversos III", "Países I", "Países II", "Países III"}},
    };
    static const Familia kOutros{"Diversos", {1, 2}, {}};

    const auto familia = std::ranges::find_if(
        kFamilias, [&](const Familia& f) { return std::ranges::find(f.mundos, mundo) != f.mundos.end(); });
    return familia != kFamilias.end() ? *familia : kOutros;
}

}  // namespace

void montaFundo(Jogo& jogo) {
    App& app = jogo.app;
    const Familia& familia = familiaDe(app.opcaoMundo);
    // The draw is a position in the list, not a picture number: in {1, 5} the second position
    // gives picture 5.
    const int numero = familia.numeros[app.engine.random.index(familia.numeros.size())];

    Image& fundo =
        *jogo.mesa.add<Image>(fmt::format("img/scenes/fundo{}{}.jpg", familia.nome, numero), app.centro());
    // Below 1 the white underneath shows through, a fifth of it at 0.8.
    fundo.alpha = familia.alpha;
    // It must cover the screen: the labels are white, and so is what lies under it.
    fundo.setScale(std::max({1.0F, app._Altura / fundo.height(), app._Largura / fundo.width()}));
}
