// Laying out a level: the header, the cards, the labels under them, and the deal.
#pragma once

#include "game/grade.h"
#include "game/jogo.h"

// The table of every world but the training. It ends by starting the time to memorise.
void montaMesa(Jogo& jogo);

// The steps that the training's table shares.
void montaCabecalho(Jogo& jogo);
void montaCartas(Jogo& jogo, const std::vector<std::string>& itensTela, const Grade& grade,
                 void (*aoTocar)(Jogo&, Posicao));
void montaRotulos(Jogo& jogo, const Grade& grade);
