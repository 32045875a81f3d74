/*
 * Builds the table of all worlds in memory, without touching the database. Small generators turn
 * number ranges, lists of names or written-out values into card pairs, and the table joins each
 * result to a world's key and number of levels. It is built at the first call of catalogo and
 * shared from then on, so look-ups hand out pointers into that one table.
 */
#include "db/catalogue/catalogo.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>

namespace {

using Pares = std::vector<Par>;

// Both ends belong to the range: 1 to 16 is sixteen pictures.
struct Faixa {
    int de;
    int ate;
};

// The pattern is known only when the program runs, hence fmt::runtime. A pattern that does not
// suit its argument thus compiles and throws when the catalogue is first built.
// "esporte/esporte{:02}.png" with 7 gives "img/scenes/esporte/esporte07.png"; "{:02}" works for
// numbers but not for names.
template <typename T>
std::string imagem(std::string_view padrao, const T& parte) {
    return "img/scenes/" + fmt::format(fmt::runtime(padrao), parte);
}

// Each picture paired with itself: the pattern filled with every number of the ranges.
Pares numeradas(std::string_view padrao, std::initializer_list<Faixa> faixas) {
    Pares pares;
    for (const auto [de, ate] : faixas) {
        // The ranges follow one another in a single list. "Pessoas IV" takes 1 to 16 and 41 to 52,
        // which makes 16 + 12 = 28 pairs, just enough for its level 27.
        for (int n = de; n <= ate; ++n) pares.push_back({imagem(padrao, n), imagem(padrao, n)});
    }
    return pares;
}

// Both patterns filled with each of the names, which blanks separate.
Pares nomeadas(std::string_view padraoA, std::string_view padraoB, std::string_view nomes) {
    Pares pares;
    while (!nomes.empty()) {
        // For the last name find gives npos, and substr then takes all that is left.
        const std::string_view nome = nomes.substr(0, nomes.find(' '));
        pares.push_back({imagem(padraoA, nome), imagem(padraoB, nome)});
        // Removes the name and its blank. The last name has no blank after it: for "Uva" the size
        // plus one is 4, but only 3 characters remain, and removing more than the view holds is
        // undefined. Names must be one blank apart, since a second blank would yield an empty name
        // and a picture path without one.
        nomes.remove_prefix(std::min(nome.size() + 1, nomes.size()));
    }
    return pares;
}

Pares nomeadas(std::string_view padrao, std::string_view nomes) {
    return nomeadas(padrao, padrao, nomes);
}

// The numbers from 1 up, each with another way to write it.
Pares contagem(std::initializer_list<const char*> escritas) {
    Pares pares;
    // The position is the number: the text is built before the pair is added, so the first entry
    // gets "1" and the fourth, "IV", gets "4". An entry inserted in the middle would shift every
    // number after it.
    for (const char* escrita : escritas) pares.push_back({std::to_string(pares.size() + 1), escrita});
    return pares;
}

Pares letras() {
    Pares pares;
    // Relies on the letters having consecutive codes, as in ASCII: 'c' - 'a' + 'A' is 'C'. The sum
    // is an int, and the cast lets it stand in braces as a character.
    for (char letra = 'a'; letra <= 'z'; ++letra)
        pares.push_back({{letra}, {static_cast<char>(letra - 'a' + 'A')}});
    return pares;
}

// Ciphers with their names. The two music worlds share the names: a sound finds its cipher through them.
Pares naturais() {
    return {{"C", "Dó"}, {"D", "Ré"}, {"E", "Mi"}, {"F", "Fá"}, {"G", "Sol"}, {"A", "Lá"}, {"B", "Si"}};
}

Pares sustenidos() {
    return {{"C#", "Dó Sus."}, {"D#", "Ré Sus."}, {"F#", "Fá Sus."}, {"G#", "Sol Sus."}, {"A#", "Lá Sus."}};
}

Pares acordes() {
    Pares pares = naturais();
    // Walks over a fresh list, not over the one being extended, because growing a vector
    // invalidates the iterators of a loop over it. The result is 7 natural, 7 minor and 5 sharp
    // chords, 19 pairs for the 18 that level 17 deals.
    for (const auto& [cifra, nome] : naturais()) pares.push_back({cifra + "m", nome + " Menor"});
    for (const Par& par : sustenidos()) pares.push_back(par);
    return pares;
}

Pares sons() {
    Pares pares;
    // Twelve pairs, with the name first and the sound second: "Dó Sus." goes with "sounds/C#.mp3".
    // The cipher is both the link between the lists and the name of the file.
    for (const Pares& notas : {naturais(), sustenidos()}) {
        for (const auto& [cifra, nome] : notas) pares.push_back({nome, "sounds/" + cifra + ".mp3"});
    }
    return pares;
}

Pares romanos() {
    return contagem({"I",  "II",  "III",  "IV",  "V",  "VI",  "VII",  "VIII",  "IX",  "X",
                     "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"});
}

// A card has room for five characters.
Pares contas() {
    return contagem({"7/7", "1+1", "9/3", "2x2", "2+3", "2x3", "3+4", "2x4", "3x3",  "20/2",
                     "5+6", "3x4", "6+7", "2x7", "3x5", "9+7", "8+9", "3x6", "10+9", "12+8"});
}

// The results are not consecutive, so they are written out instead of counted. There are 16 pairs,
// and the top level, 15, deals them all.
Pares contasMaiores() {
    return {{"0", "8x0"},     {"7", "2x3+1"},   {"12", "48/4"},  {"21", "4x5+1"},
            {"25", "75/3"},   {"32", "17+15"},  {"36", "6x6"},   {"47", "47"},
            {"50", "6x8+2"},  {"56", "7x8"},    {"64", "39+25"}, {"81", "9x9"},
            {"100", "65+35"}, {"121", "11x11"}, {"150", "150"},  {"320", "40x8"}};
}

// Brazilian road signs, by their official numbers.
constexpr std::string_view kPlacasDeRegulamentacao =
    "1 2 3 4a 4b 5a 5b 6a 6b 6c 7 8a 8b 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24a 24b 25a 25b 25c 25d "
    "26 27 28 29 30 31 32 33 34 35a 35b 36a 36b 37 38 39 40";
// The compiler joins the literals without adding anything, so each line but the last must end in a
// blank; otherwise "20b" and "21a" would become one name.
constexpr std::string_view kPlacasDeAdvertencia =
    "1a 1b 2a 2b 3a 3b 4a 4b 5a 5b 6 7a 7b 8 9 10a 10b 11a 11b 12 13a 13b 14 15 16 17 18 19 20a 20b "
    "21a 21b 21c 21d 21e 22 23 24 25 26a 26b 27 28 29 30a 30b 30c 31 32a 32b 33b 34 35 36 37 38 39 40 41 "
    "42a 42b 42c 43 44 45 46 47 48";

// These are parts of file names, hence no accents. "Frutas I" pairs each picture with itself, and
// "Frutas II" pairs it with the one whose name starts with "texto".
constexpr std::string_view kFrutas =
    "Abacaxi Amora Banana Caju Caqui Carambola Cereja Coco Figo Framboesa Groselha Jaca Kiwi Laranja Lichia "
    "Limao Maca Melancia Melao Morango Pera Pessego Roma Tangerina Uva";

// The spelling goes into the path unchanged, lower-case "boxe" included, which matters where file
// names are case-sensitive.
constexpr std::string_view kModalidades =
    "Atletismo Badminton Basquete boxe CanoagemSlalon CanoagemVelocidade CiclismoBMX CiclismoDeEstrada "
    "CiclismoMontainBike CiclismoPista Esgrima Futebol GinasticaArtistica GinasticaDeTrampolim "
    "GinasticaRitmica Golfe Handebol HipismoAdestramento HipismoCCE HipismoSaltos HoqueiSobreGrama Judo "
    "LevantamentoDePeso LutaGrecoRomana MaratonasAquaticas NadoSincronizado Natacao PentatloModerno "
    "PoloAquatico Remo Rugbi SaltosOrnamentais Taekwondo Tenis TenisDeMesa TiroComArco TiroEsportivo Triatlo "
    "Vela Volei VoleiDePraia";

// Gives the last value of a table row a name. Rows that leave it out get false, and their pairs
// are stored by carregaMundoSelecionado.
constexpr bool kNoRegistro = true;

}  // namespace

const std::vector<Mundo>& catalogo() {
    // Built once, even if several threads make the first call, and never changed, so references
    // and pointers into it stay valid. "Números Romanos" must come before "Números", or
    // aposRegistro would take a fresh file for an old one. The top level sets the least number of
    // pairs: "Baralho", with 11 levels, has exactly 12.
    static const std::vector<Mundo> mundos = {
        {"Música", 17, acordes(), kNoRegistro},
        {"Notas Musicais II", 11, sons(), kNoRegistro},
        {"Números Romanos", 19, romanos(), kNoRegistro},
        {"Números", 19, contas(), kNoRegistro},
        {"Letras", 15, letras()},
        {kTreinamento, 2, {{"1", "I"}, {"a", "A"}, {"D", "Ré"}, {"Dó", "sounds/C.mp3"}}},
        {"Placas I", 39, nomeadas("R_{}.png", kPlacasDeRegulamentacao)},
        {"Placas II", 51, nomeadas("A_{}.png", kPlacasDeAdvertencia)},
        {"Frutas I", 23, nomeadas("{}.png", kFrutas)},
        {"Frutas II", 23, nomeadas("texto{}.png", "{}.png", kFrutas)},
        {"Olimpíada I", 39, nomeadas("olimpiada/O_{}.png", kModalidades)},
        {"Animais I", 15, numeradas("animais/Animal{}.png", {{1, 16}})},
        {"Insetos I", 13, numeradas("inseto/inseto{}.png", {{1, 14}})},
        {"Paralimpíada I", 22, numeradas("paralimpiada/modalidade_{:02}.png", {{1, 23}})},
        {"Esporte I", 21, numeradas("esporte/esporte{:02}.png", {{1, 22}})},
        {"Esporte II", 11, numeradas("esporte/esporte{:02}.png", {{23, 34}})},
        {"Números II", 15, contasMaiores()},
        {"Animais II", 13, numeradas("animais/Animal{}.png", {{17, 30}})},
        {"Animais III", 29, numeradas("animais/Animal{}.png", {{1, 30}})},
        {"Emotions I", 29, numeradas("emocoes/emoji{}.png", {{1, 30}})},
        {"Diversos I", 29, numeradas("diversos/diversos{}.png", {{11, 19}, {110, 130}})},
        {"Diversos II", 29, numeradas("diversos/diversos{}.png", {{21, 29}, {210, 230}})},
        {"Diversos III", 39, numeradas("diversos/diversos{}.png", {{31, 39}, {310, 340}})},
        {"Países I", 31, numeradas("bandeiras/bandeira{}.png", {{1, 32}})},
        {"Países II", 31, numeradas("bandeiras/bandeira{}.png", {{33, 64}})},
        {"Países III", 63, numeradas("bandeiras/bandeira{}.png", {{1, 64}})},
        {"Baralho", 11, numeradas("baralho/baralho{}.png", {{1, 12}})},
        {"Fauna Marinha I", 16, numeradas("marinha/marinha{}.png", {{1, 17}})},
        {"Fauna Marinha II", 25, numeradas("marinha/marinha{}.png", {{18, 43}})},
        {"Fauna Marinha III", 42, numeradas("marinha/marinha{}.png", {{1, 43}})},
        {"Realeza", 17, numeradas("realeza/realeza{}.png", {{1, 18}})},
        {"Decoração I", 27, numeradas("decoracao/decoracao{}.png", {{1, 28}})},
        {"Decoração II", 28, numeradas("decoracao/decoracao{}.png", {{28, 57}})},
        {"Decoração III", 56, numeradas("decoracao/decoracao{}.png", {{1, 57}})},
        {"Mulheres I", 28, numeradas("mulher/mulher{}.png", {{1, 29}})},
        {"Mulheres II", 29, numeradas("mulher/mulher{}.png", {{30, 59}})},
        {"Mulheres III", 58, numeradas("mulher/mulher{}.png", {{1, 59}})},
        {"Feriado I", 31, numeradas("feriado/feriado{}.png", {{1, 32}})},
        {"Feriado II", 31, numeradas("feriado/feriado{}.png", {{33, 64}})},
        {"Feriado III", 63, numeradas("feriado/feriado{}.png", {{1, 64}})},
        {"Vendas I", 24, numeradas("vendas/Sales-{:02}.png", {{1, 25}})},
        {"Vendas II", 24, numeradas("vendas/Sales-{:02}.png", {{26, 50}})},
        {"Vendas III", 49, numeradas("vendas/Sales-{:02}.png", {{1, 50}})},
        {"Espaço I", 23, numeradas("ep/ep{}.png", {{1, 24}})},
        {"Espaço II", 23, numeradas("ep/ep{}.png", {{25, 48}})},
        {"Espaço III", 47, numeradas("ep/ep{}.png", {{1, 48}})},
        {"Natal I", 11, numeradas("natal/natal{}.png", {{1, 12}})},
        {"Pessoas I", 15, numeradas("pessoas/pessoa{}.png", {{1, 16}})},
        {"Pessoas II", 23, numeradas("pessoas/pessoa{}.png", {{17, 40}})},
        {"Pessoas III", 11, numeradas("pessoas/pessoa{}.png", {{41, 52}})},
        {"Pessoas IV", 27, numeradas("pessoas/pessoa{}.png", {{1, 16}, {41, 52}})},
        {"Animais IV", 25, numeradas("animais/Animal{}.png", {{31, 56}})},
        {"Copa do Mundo Brasil", 31, numeradas("copa/copa{:02}.png", {{1, 32}})},
        {"Copa do Mundo Rússia", 31, numeradas("copa/copa{:02}.png", {{33, 64}})},
        {"Copa do Mundo Catar", 31, numeradas("copa2022/copa{:02}.jpg", {{1, 32}})},
        {"Social", 24, numeradas("social/social{:02}.png", {{1, 25}})},
    };
    return mundos;
}

const Mundo* buscaNoCatalogo(std::string_view nome) {
    // Compares the bytes of the whole key, so accents and capitals must match.
    const auto mundo = std::ranges::find(catalogo(), nome, &Mundo::nome);
    return mundo == catalogo().end() ? nullptr : &*mundo;
}
