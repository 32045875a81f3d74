// How far the player has come in each world and game type, and the saved games against the clock.
//
// A world has one row of each kind for a game type: Inclui... never adds a second, Altera... never a first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/banco.h"

inline constexpr int kJogador = 1;  // the only player

enum class TipoJogo { UmJogador = 1, ContraComputador = 2, ContraOTempo = 3 };

// The defaults are those of a world not yet played.
struct JogoSalvo {
    int nivel = 1;
    int tempo = 0;                   // seconds left in that level
    int tempoExtra = 0;              // seconds carried over from earlier levels
    int cartas = 0;                  // cards already matched
    std::string carregar = "false";  // "TRUE" when the level is to be resumed; stored files rely on the case

    bool operator==(const JogoSalvo&) const = default;
};

void IncluiMundoJogador(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo, int nivel, int tempo);
void AlteraMundoJogador(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo, int nivel, int tempo);

// The level to play next. 0 for an unknown world or a closed database; no value when the row is missing.
std::optional<int> ObtemNivelMundoJogador(Banco& banco, std::string_view nome, TipoJogo tipo);

// The seconds stored with the level: for one player, the world's time so far.
std::optional<int> buscaTempo(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo);

void IncluiJogoSalvo(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo, const JogoSalvo& jogo);
void AlteraJogoSalvo(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo, const JogoSalvo& jogo);
void AlteraTempoExtraJogoSalvo(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo, int tempoExtra);

// No value also when any of the five is unreadable.
std::optional<JogoSalvo> ObtemJogoSalvo(Banco& banco, IdMundo idMundo, TipoJogo tipo);

// Back to level 1 with no time spent and, against the clock, nothing saved.
void recomecaMundo(Banco& banco, IdMundo idMundo, TipoJogo tipo);
