// The settings of the build. The ids and addresses are samples: a publisher puts in its own.
#pragma once

#include <array>
#include <string_view>

namespace config {

// These constants are views of string literals, which live as long as the program, so a copy of
// any view can be kept without copying its characters. Being inline, each is a single object
// however many sources include the header.
inline constexpr std::string_view appName = "Duplavo";
// Text that goes into the feedback address exactly as written. A blank or an "&" in it would break
// the query, so keep to characters that need no escaping there.
inline constexpr std::string_view appVersion = "2.4.2";
// The credits and the kit's author are set from this constant, but the credit lines below also
// spell the name out inside their literals. A new name has to be changed in both places.
inline constexpr std::string_view developer = "Equipe Duplavo";

// The app in the stores.
inline constexpr std::string_view packageName = "com.example.duplavo";
// Kept as text, so that a leading zero would not be lost as it would be in a number.
inline constexpr std::string_view iosStoreId = "0000000000";

// The feedback form. Its address is these pieces joined as they stand, with the version after the first key.
inline constexpr std::string_view feedbackFormAddress = "https://forms.example.com/duplavo/feedback";
// The order matters: the first key opens the query with "?" and the others continue it with "&".
// Joined, they give "?version=2.4.2&name=&email=&device=&comment=", ready for the other values to
// be filled in. A sixth key does not compile until the 5 is raised, while removing one without
// lowering the 5 leaves an empty piece at the end.
inline constexpr std::array<std::string_view, 5> feedbackFormKeys = {
    "?version=", "&name=", "&email=", "&device=", "&comment="};

// The ad network.
inline constexpr std::string_view appIdAdmob = "sample-ad-app";
inline constexpr std::string_view bannerAppID = "sample-ad-banner";
inline constexpr std::string_view IntersticialAppID = "sample-ad-interstitial";
inline constexpr std::string_view rewardedVideoAppID = "sample-ad-rewarded-video";

// The UI kit.
inline constexpr std::string_view kitAbout = "VardelLib, a small kit of interface widgets";
// Follows the developer's name, which must therefore stay declared above it.
inline constexpr std::string_view kitAuthor = developer;

// An id issued by the game service. It is copied into a player's database once, and read from there.
struct ServiceId {
    // In the leaderboards this is the name under which the catalogue lists the world, accents and
    // numeral included. A world renamed on one side only would no longer find its id.
    std::string_view key;
    // Both members have the same type, so the compiler does not notice a key and an id that have
    // changed places.
    std::string_view id;
};

// By world key. The training world has no leaderboard.
inline constexpr auto leaderboards = std::to_array<ServiceId>({
    {"Música", "sample-board-00001"},
    {"Notas Musicais II", "sample-board-00002"},
    {"Números Romanos", "sample-board-00003"},
    {"Números", "sample-board-00004"},
    {"Letras", "sample-board-00005"},
    {"Placas I", "sample-board-00006"},
    {"Placas II", "sample-board-00007"},
    {"Frutas I", "sample-board-00008"},
    {"Frutas II", "sample-board-00009"},
    {"Olimpíada I", "sample-board-00010"},
    {"Animais I", "sample-board-00011"},
    {"Insetos I", "sample-board-00012"},
    {"Paralimpíada I", "sample-board-00013"},
    {"Esporte I", "sample-board-00014"},
    {"Esporte II", "sample-board-00015"},
    {"Números II", "sample-board-00016"},
    {"Animais II", "sample-board-00017"},
    {"Animais III", "sample-board-00018"},
    {"Emotions I", "sample-board-00019"},
    {"Diversos I", "sample-board-00020"},
    {"Diversos II", "sample-board-00021"},
    {"Diversos III", "sample-board-00022"},
    {"Países I", "sample-board-00023"},
    {"Países II", "sample-board-00024"},
    {"Países III", "sample-board-00025"},
    {"Baralho", "sample-board-00026"},
    {"Fauna Marinha I", "sample-board-00027"},
    {"Fauna Marinha II", "sample-board-00028"},
    {"Fauna Marinha III", "sample-board-00029"},
    {"Realeza", "sample-board-00030"},
    {"Decoração I", "sample-board-00031"},
    {"Decoração II", "sample-board-00032"},
    {"Decoração III", "sample-board-00033"},
    {"Mulheres I", "sample-board-00034"},
    {"Mulheres II", "sample-board-00035"},
    {"Mulheres III", "sample-board-00036"},
    {"Feriado I", "sample-board-00037"},
    {"Feriado II", "sample-board-00038"},
    {"Feriado III", "sample-board-00039"},
    {"Espaço I", "sample-board-00040"},
    {"Espaço II", "sample-board-00041"},
    {"Espaço III", "sample-board-00042"},
    {"Natal I", "sample-board-00043"},
    {"Vendas I", "sample-board-00044"},
    {"Vendas II", "sample-board-00045"},
    {"Vendas III", "sample-board-00046"},
    {"Pessoas I", "sample-board-00047"},
    {"Pessoas II", "sample-board-00048"},
    {"Pessoas III", "sample-board-00049"},
    {"Pessoas IV", "sample-board-00050"},
    {"Animais IV", "sample-board-00051"},
    {"Copa do Mundo Brasil", "sample-board-00052"},
    {"Copa do Mundo Rússia", "sample-board-00053"},
    {"Copa do Mundo Catar", "sample-board-00054"},
    {"Social", "sample-board-00055"},
});

// By achievement key.
inline constexpr auto achievements = std::to_array<ServiceId>({
    {"Treino", "sample-award-00001"},
    {"Um Mundo", "sample-award-00002"},
    {"Quatro Mundos", "sample-award-00003"},
    {"Todos os Mundos", "sample-award-00004"},
    {"Jogador x Computador", "sample-award-00005"},
    {"Um Mundo Contra o Tempo", "sample-award-00006"},
});

// The lines of the credits. docs/assets.md has the same sources, with their packages.
namespace credits {

// The roles in the credits have a constant each, although several hold the same name, so one can
// be given to somebody else without touching the others.
inline constexpr std::string_view idea = developer;
inline constexpr std::string_view date = "2026";
inline constexpr std::string_view place = "Na oficina da equipe";
inline constexpr std::string_view drawings = developer;
inline constexpr std::string_view pictureSource = "github.com/googlefonts/noto-emoji";

// In an entry the text before the first "\n" is the title and the rest is its source. The source
// may break again: "Olimpíada" is followed by two lines, so only the first break separates the
// title. Titles are for display and are not world keys: "Oceano" and "Nobreza", for example, are
// not names in the catalogue. The element type is spelled out because to_array would otherwise
// make an array of plain character pointers; the count follows from the list.
inline constexpr auto pictures = std::to_array<std::string_view>({
    "Social\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Animais\nNoto Emoji, do Google (Apache 2.0)",
    "Insetos\nNoto Emoji, do Google (Apache 2.0)",
    "Oceano\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Frutas\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Esporte\nNoto Emoji, do Google (Apache 2.0)",
    "Olimpíada\nEquipe Duplavo, Noto Emoji e\nMaterial Design Icons (Apache 2.0)",
    "Paralimpíada\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Emotions\nNoto Emoji, do Google (Apache 2.0)",
    "Diversos\nNoto Emoji, do Google (Apache 2.0)",
    "Países\nflag-icons, de Panayiotis Lipiridis (MIT)",
    "Copa do Mundo Brasil\nflag-icons, de Panayiotis Lipiridis (MIT)",
    "Copa do Mundo Rússia\nflag-icons, de Panayiotis Lipiridis (MIT)",
    "Copa do Mundo Catar\nflag-icons, de Panayiotis Lipiridis (MIT)",
    "Baralho\ndesenhos da Equipe Duplavo",
    "Nobreza\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Decoração\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Mulheres\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Pessoas\nNoto Emoji, do Google (Apache 2.0)",
    "Feriado\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Natal\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Espaço\nEquipe Duplavo, Noto Emoji (Apache 2.0)\ne Fluent Emoji, da Microsoft (MIT)",
    "Vendas\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Placas I\nEquipe Duplavo e\nMaterial Design Icons (Apache 2.0)",
    "Placas II\nEquipe Duplavo e\nMaterial Design Icons (Apache 2.0)",
    "Fundos\nEquipe Duplavo e\nMaterial Design Icons (Apache 2.0)",
    "Botões\nEquipe Duplavo e\nMaterial Design Icons (Apache 2.0)",
    "Modos de jogo\nEquipe Duplavo e Noto Emoji (Apache 2.0)",
    "Idiomas\nflag-icons, de Panayiotis Lipiridis (MIT)",
    "Fonte dos textos\nRoboto (SIL Open Font License 1.1)",
    "Fonte dos títulos\nYanone Kaffeesatz (SIL Open Font License 1.1)",
    "Ícone de pausar os anúncios\nMaterial Design Icons,\nde Pictogrammers (Apache 2.0)",
    "Ícone de continuar os anúncios\nMaterial Design Icons,\nde Pictogrammers (Apache 2.0)",
    "Logotipo\ndesenhos da Equipe Duplavo",
});

// Same form as the pictures, title first. The three licences that the picture and music lines name
// only briefly have their addresses here, so a source under another licence needs an entry here as
// well.
inline constexpr auto soundSources = std::to_array<std::string_view>({
    "Banco de sons Fluid (R3) Mono GM\npacote fluidr3mono-gm-soundfont",
    "Licença MIT\nopensource.org/license/mit",
    "Licença Apache 2.0\napache.org/licenses/LICENSE-2.0",
    "SIL Open Font License 1.1\nopenfontlicense.org",
});

// The amounts are words inside the text and follow nothing by themselves. The twelve piano notes
// are the seven natural and five sharp ones that the catalogue pairs with sound files.
inline constexpr auto music = std::to_array<std::string_view>({
    "Dez músicas de fundo\ncompostas pela Equipe Duplavo",
    "Doze notas de piano e o toque do lembrete\npreparados pela Equipe Duplavo",
    "Instrumentos\nFrank Wen, Michael Cowgill e outros (MIT)",
});

inline constexpr std::string_view composer = developer;

// Bare names of one line each, without the title and source form of the lists above.
inline constexpr auto supporters =
    std::to_array<std::string_view>({"SDL", "SQLite", "{fmt}", "JSON for Modern C++", "resvg", "FluidSynth"});

}  // namespace credits

}  // namespace config
