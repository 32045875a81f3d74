/*
 * Holds the interface texts in three languages and builds the table for one of them. montaTextos
 * works in layers that must keep their order: the plain entries, the titles copied from the
 * labels, the titles with their own wording, and last the sentence that quotes a title. Screens
 * then read the result by number through Textos::operator[], which refuses unknown keys. A change
 * of language or of world title needs a newly built table, because the chosen wording is stored as
 * plain strings.
 */
#include "texts/textos.h"

#include <array>
#include <stdexcept>

namespace {

// One number with its three translations, used both for the main list and for the titles that
// replace a copied label.
struct Entrada {
    // Must be unique within its list: montaTextos assigns by key, so a repeated one would silently
    // replace the earlier text. The main list leaves out 47 to 70 and 74, which montaTextos fills
    // in.
    int chave;
    // Given in the order pt, es, en. Where the text is a picture's file name, each language must
    // name an existing file, even if it is the same one, as with key 45.
    Traducao texto;
};

// A text that begins or ends with a blank is a piece that a screen joins to a number or another text.
constexpr auto kEntradas = std::to_array<Entrada>({
    {1,
     {"Clique no Mundo seleciona para jogar.", "Haga clic en el mundo para jugar.",
      "Click the World selected to play."}},
    {2, {"Animais I", "Animales I", "Animals I"}},
    {3, {"Animais II", "Animales II", "Animals II"}},
    {4, {"Animais III", "Animales III", "Animals III"}},
    {5, {"Países I", "Países I", "Countries I"}},
    {6, {"Países II", "Países II", "Countries II"}},
    {7, {"Países III", "Países III", "Countries III"}},
    {8, {"Emotions I", "Emotions I", "Emotions I"}},
    {9, {"Esporte I", "Deporte I", "Sport I"}},
    {10, {"Diversos I", "Varios I", "Miscellaneous I"}},
    {11, {"Diversos II", "Varios II", "Miscellaneous II"}},
    {12, {"Diversos III", "Varios III", "Miscellaneous III"}},
    {13, {"Insetos", "Insectos", "Insects"}},
    {14, {"Frutas I", "Frutas I", "Fruits I"}},
    {15, {"Frutas II", "Frutas II", "Fruits II"}},
    {16, {"Números I", "Números I", "Numbers I"}},
    {17, {"Números II", "Números II", "Numbers II"}},
    {18, {"Números Romanos", "Números Romanos", "Roman Numbers"}},
    {19, {"Letras", "Letras", "Letters"}},
    {20, {"Olimpíada", "Olimpiada", "Olympic"}},
    {21, {"Paralimpíada", "Paralimpiada", "Parallimped"}},
    {22, {"Placas I", "Placas I", "Plates I"}},
    {23, {"Placas II", "Placas II", "Plates II"}},
    {24, {"Notas musicais I", "Notas Musicales I", "Music Notes I"}},
    {25, {"Notas musicais II", "Notas Musicales II", "Music Notes II"}},
    {26, {"Modo de Jogo", "Modo de juego", "Game mode"}},
    {27, {"1 Jogador", "1 Jugador", "1 Player"}},
    {28, {"Jogador x Comp.", "Jugador x Comp.", "Player vs Comp"}},
    {29, {"Contra o Tempo", "Contra el tiempo", "Against Time"}},
    {30, {"Nível ", "Nivel ", "Level "}},
    {31, {"Conquistas", "Conquistas", "Achievements"}},
    {32, {"Como Jogar", "Como Jugar", "How To Play"}},
    {33,
     {"Olá! Você acaba de ganhar ", "Hola! Usted acaba de ganar ", "Hello! You have just earned an extra "}},
    {34,
     {"s extras para utiliza-lo no modo de jogo “Contra o Tempo”. Gostaria de dobrar o bônus assistindo um "
      "vídeo?",
      "s extras para utilizarlo en el modo de juego “Contra el Tiempo”. Quisiera doblar el bono viendo un "
      "vídeo?",
      "s to use it in the “Against Time” game mode. Would you like to double the bonus by watching a "
      "video?"}},
    {35, {"btUmJogador.png", "btUmJogador_es.png", "btUmJogador_en.png"}},
    {36, {"btJogadorXComp.png", "btJogadorXComp_es.png", "btJogadorXComp_en.png"}},
    {37, {"btContraOTempo.png", "btContraOTempo_es.png", "btContraOTempo_en.png"}},
    {38, {"Continuar o nível ", "Continuar el nivel ", "Continue the level "}},
    {39,
     {":.Atualizando Base de Dados.:\nPor favor Aguarde",
      ":.Actualización de la base de datos.:\nPor favor, espere", ":.Updating Database.:\nPlease Wait"}},
    {40, {"infoMundo.png", "infoMundo_es.png", "infoMundo_en.png"}},
    {41, {"tempoEsgotado.png", "tempoEsgotado_es.png", "tempoEsgotado_en.png"}},
    {42, {"somMusica.png", "somMusica_es.png", "somMusica_en.png"}},
    {43, {"somJogo.png", "somJogo_es.png", "somJogo_en.png"}},
    {44, {"ativaNoti.png", "ativaNoti_es.png", "ativaNoti_en.png"}},
    {45, {"gameTitleName.png", "gameTitleName.png", "gameTitleName.png"}},
    {46, {"<< Voltar", "<< Volver", "<< Back"}},
    {71, {"Treinamento", "Entrenamiento", "Training"}},
    {72, {"Computador", "Ordenador", "Computer"}},
    {73, {"Você", "Usted", "You"}},
    {75, {" - Perdeu.", " - Perdió.", " - Game Ouver."}},
    {76, {" - Concluído.", " - concluido.", " - Completed."}},
    {77, {"Tempo: ", "Tiempo: ", "Time: "}},
    {78,
     {"Assistir um vídeo e tentar novamente o Nível atual.",
      "Ver un vídeo y volver a intentar el nivel actual.", "Watch a video and retry the Current Level."}},
    {79,
     {"Assistir um vídeo para adicionar 30s de Tempo Extra.", "Ver un vídeo para añadir 30s de tiempo extra.",
      "Watch a video to add 30s of Extra Time."}},
    {80,
     {"Adicionar 10s utilizando os seus Tempos Extras. Saldo atual: ",
      "Agregar 10s utilizando sus Tiempos Extras. Saldo actual:",
      "Add 10s using your Extras. Current Balance:"}},
    {81, {"Poderia avaliar este aplicativo?", "Podría evaluar esta aplicación?", "Could you rate this app?"}},
    {82, {"Voltar ao Nível 1.", "Volver al nivel 1.", "Return to Level 1."}},
    {83, {"Tocar Nota ", "Tocar Nota ", "Play Note "}},
    {84, {"Opção 1", "Opción 1", "Option 1"}},
    {85, {"Opção 2", "Opción 2", "Option 2"}},
    {86, {"Opção 3", "Opción 3", "Option 3"}},
    {87, {"Opção 4", "Opción 4", "Option 4"}},
    {88, {"Continuar", "Continuar", "Continue"}},
    {89, {"Sim", "Sí", "Yes"}},
    {90, {"Não", "No", "No"}},
    {91, {"Baralho", "Baraje", "Deck Of Cards"}},
    {92, {"Oceano I", "Oceano I", "Ocean I"}},
    {93, {"Oceano II", "Oceano II", "Ocean II"}},
    {94, {"Oceano III", "Oceano III", "Ocean III"}},
    {95, {"Nobreza", "Nobleza", "Nobility"}},
    {96, {"Decoração I", "Decoración I", "Decoration I"}},
    {97, {"Decoração II", "Decoración II", "Decoration II"}},
    {98, {"Decoração III", "Decoración III", "Decoration III"}},
    {99, {"Mulheres I", "Mujeres I", "Women I"}},
    {100, {"Mulheres II", "Mujeres II", "Women II"}},
    {101, {"Mulheres III", "Mujeres III", "Women III"}},
    {102, {"Esporte II", "Deporte II", "Sport II"}},
    {103, {"Desenvolvido por", "Desarrollado por", "Developed by"}},
    {104, {"Classificação por Mundo", "Clasificación por Mundo", "World Classification"}},
    {105, {"Feriado I", "Feriado I", "Holiday I"}},
    {106, {"Feriado II", "Feriado II", "Holiday II"}},
    {107, {"Feriado III", "Feriado III", "Holiday III"}},
    {108, {"Espaço I", "Espacio I", "Space I"}},
    {109, {"Espaço II", "Espacio II", "Space II"}},
    {110, {"Espaço III", "Espacio III", "Space III"}},
    {112, {"Natal I", "Navidad I", "Christmas I"}},
    {113, {"Vendas I", "Ventas I", "Sales I"}},
    {114, {"Vendas II", "Ventas II", "Sales II"}},
    {115, {"Vendas III", "Ventas III", "Sales III"}},
    {116, {"Pessoas I", "Personas I", "People I"}},
    {117, {"Pessoas II", "Personas II", "People II"}},
    {118, {"Animais IV", "Animales IV", "Animals IV"}},
    {119, {"Pessoas III", "Personas III", "People III"}},
    {120, {"Pessoas IV", "Personas IV", "People IV"}},
    {121, {"Copa do Mundo\n        Brasil", "Copa del Mundo\n        Brasil", "World Cup Brazil"}},
    {122, {"Copa do Mundo\n       Rússia", "Copa del Mundo\n        Rusia", "World Cup Russia"}},
    {123, {"PausarAds.png", "PausarAds_es.png", "PausarAds_en.png"}},
    {124, {"Social", "Sociales", "Social"}},
    {125, {"Copa do Mundo\n        Catar", "Copa del Mundo\n        Catar", "World Cup Qatar"}},
});

// The oldest worlds have a title key apart from their label key; it holds the label unless listed here.
constexpr int kPrimeiroRotulo = 2;
// Each key from 2 to 25 must be in kEntradas, or the copying loop throws. The range cannot simply
// grow: label 26 would land on 71 and overwrite kTreinamento.
constexpr int kUltimoRotulo = 25;
// Maps 2 to 47 and 25 to 70, which exactly fills the gap between the keys 46 and 71.
constexpr int kDoRotuloAoTitulo = 45;
// Keys 69 and 70 belong to the labels 24 and 25. Only the Portuguese differs: the label says
// "Notas musicais I", the title "Notas Musicais I".
constexpr auto kTitulosProprios = std::to_array<Entrada>({
    {69, {"Notas Musicais I", "Notas Musicales I", "Music Notes I"}},
    {70, {"Notas Musicais II", "Notas Musicales II", "Music Notes II"}},
});

// The blanks at the joins belong to these pieces, not to the title. Around "Animals I" they give
// "World Animals I Completed."
constexpr Traducao kAntesDoTitulo{"Mundo ", "El Mundo ", "World "};
constexpr Traducao kDepoisDoTitulo{" Concluído.", " concluido.", " Completed."};

}  // namespace

// Looks up without inserting. The map's own operator[] would add an empty text for a wrong key and
// hide the mistake; here the exception names the key. The returned reference lives as long as the
// entry does, and shows the new text if the entry is reassigned.
const std::string& Textos::operator[](int chave) const {
    const auto entrada = entradas.find(chave);
    if (entrada == entradas.end()) throw std::out_of_range("no text has the key " + std::to_string(chave));
    return entrada->second;
}

// The title key must already have a text when the last step runs. With 47 and Lingua::en, key 74
// becomes "World Animals I Completed."; with 1, used until a world is chosen, the sentence quotes
// the prompt instead. Passing 74 itself or 111 throws std::out_of_range, and no table is returned.
Textos montaTextos(Lingua lingua, int idLinguaMundo) {
    Textos textos;
    // Picks one language and makes strings that the table owns. In this loop `texto` is the
    // translation and hides the namespace of the same name.
    for (const auto& [chave, texto] : kEntradas) textos.entradas[chave] = texto[lingua];
    for (int rotulo = kPrimeiroRotulo; rotulo <= kUltimoRotulo; ++rotulo) {
        // Reads a label while adding a title to the same map. This is sound because a std::map
        // keeps references to its elements valid when it grows.
        textos.entradas[rotulo + kDoRotuloAoTitulo] = textos[rotulo];
    }
    // Has to follow the loop above, which has just written the labels 24 and 25 to 69 and 70. In
    // the other order the copies would replace these titles.
    for (const auto& [chave, texto] : kTitulosProprios) textos.entradas[chave] = texto[lingua];
    // Comes last because the title may be one that the steps above have only just added. It is
    // inserted as it stands: key 121 in Portuguese brings its line break and blanks into the
    // middle of the sentence.
    textos.entradas[texto::kMundoConcluido] =
        kAntesDoTitulo[lingua] + textos[idLinguaMundo] + kDepoisDoTitulo[lingua];
    return textos;
}
