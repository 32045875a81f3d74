// The clocks of the three game types: the world's rising time, the turn's ten seconds, and the countdown.
#pragma once

#include "game/jogo.h"

inline constexpr int kSegundosPorTurno = 10;

// Set the clock up and draw it: the first for one player, the second for the other two game types.
void iniTempoTotalNivel(Jogo& jogo);
void iniTempoTotal(Jogo& jogo);

// How the stored game against the clock starts this level.
Largada leLargada(const Jogo& jogo);

// Starts the tick.
void ligaRelogio(Jogo& jogo);

// Stops it for good, and gives the seconds that a level end stores.
int geraTempoFinalNivel(Jogo& jogo);

// A full turn.
void zeraTempo(Jogo& jogo);

// Brings seconds from outside into a countdown that has run out.
void concedeSegundos(Jogo& jogo, int segundos);
