// Where the cards of a table lie.
#pragma once

#include <cstddef>

#include "engine/geometry.h"

struct Grade {
    size_t linhas = 0;
    size_t colunas = 0;
    float escala = 1;        // of the cards
    engine::Point primeira;  // the centre of the top left card
    engine::Size passo;      // from one centre to the next

    engine::Point casa(size_t posicao) const;
    // The centre of a row after the last one, empty rows included.
    float yFinal() const { return casa(linhas * colunas).y; }
};

// Cards of size `carta` lie at `escalaDaTela` when they fit in `area`, and as much smaller as they must.
Grade calculaGrade(size_t cartas, engine::Rect area, engine::Size carta, float escalaDaTela);

// The two fixed tables of the training, of four cards and of eight, about the screen's centre. On a screen
// so squat that one would reach above `area`, it is shrunk into the area instead.
Grade gradeDoTreino(size_t cartas, engine::Point centro, engine::Rect area, float escalaDaTela);
