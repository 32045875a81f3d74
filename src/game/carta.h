// One card: its back, its face and its text, and the turn from one side to the other.
#pragma once

#include "game/jogo.h"

inline constexpr Millis viraCarta = 130ms;  // each half of a turn
inline constexpr const char* kVerso = "img/scenes/fundo6B.png";

enum class TipoDeCarta { Som, Imagem, Texto };
TipoDeCarta tipoDe(const std::string& conteudo);

// The font size for a card's text, by its length in bytes.
float tamFont(const std::string& texto);

// Adds a card that shows its face under a "?".
Carta& novaCarta(Jogo& jogo, const std::string& conteudo, Point casa);

// How a face looks: plain, or as part of a pair or of a miss.
enum class Resposta { Normal, Certo, Errado };

// Both at once, without a turn.
void mostraFace(const Jogo& jogo, Carta& carta, Resposta resposta);
void mostraVerso(const Jogo& jogo, Carta& carta);

// A turn takes over from any that is running on the card, whose ending is then never called.
void abreCarta(const Jogo& jogo, Carta& carta, const Callback& aoAbrir);
// Face down: slowly, at the end of the time to memorise; and at the usual pace.
void mostraItemAIni(const Jogo& jogo, Carta& carta);
void mostraItemAIni2(const Jogo& jogo, Carta& carta);

// Tints a pair in the colour of the side that found it.
void marcaPar(Jogo& jogo, Posicao a, Posicao b, Lado lado);
