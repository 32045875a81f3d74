// The ranking box: the three best times of the world on show.
#pragma once

#include "menu/menu.h"

// At the top of `conteudo`. Gives the height at which it ends.
float montaRanking(Menu& menu, Group& conteudo);

void atualizaRank(Menu& menu);
