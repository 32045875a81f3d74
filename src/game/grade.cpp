/*
 * Works out where the centres of the cards go and how far the cards shrink to fit. For a normal
 * table the room is measured in full-size cards, rows and columns are chosen, and one reduction
 * then applies to cards and spacing alike. The training keeps fixed proportions and shrinks only
 * when its top row would stick out above the area.
 */
#include "game/grade.h"

#include <array>

namespace {

constexpr float kFolga = 5;  // between cards
constexpr float kSubida = 10;

struct Forma {
    size_t ateCartas;
    size_t linhas;
    size_t colunas;
};

constexpr auto kFormas = std::to_array<Forma>({
    {4, 2, 2},
    {6, 3, 2},
    {8, 4, 2},
    {12, 4, 3},
    {15, 5, 3},
    {20, 5, 4},
    {24, 6, 4},
    {30, 6, 5},
    {35, 7, 5},
    {42, 7, 6},
    {48, 8, 6},
    {56, 8, 7},
    {63, 9, 7},
    {72, 9, 8},
});

// Cards that fit at full size take a pleasing shape. For more, what fits grows by a row and a column at a
// time.
Forma escolheForma(size_t cartas, size_t linhas, size_t colunas) {
    // The first match is the tightest shape only because kFormas is sorted by ateCartas: 10 cards
    // take {12, 4, 3}.
    const auto* forma = std::ranges::find_if(kFormas, [&](const Forma& f) { return cartas <= f.ateCartas; });
    if (cartas <= linhas * colunas && forma != kFormas.end()) return *forma;
    while (cartas > linhas * colunas) {
        ++linhas;
        ++colunas;
    }
    return {cartas, linhas, colunas};
}

}  // namespace

engine::Point Grade::casa(size_t posicao) const {
    const size_t linha = posicao / colunas;
    const size_t coluna = posicao % colunas;
    return primeira +
           engine::Point{passo.width * static_cast<float>(coluna), passo.height * static_cast<float>(linha)};
}

Grade calculaGrade(size_t cartas, engine::Rect area, engine::Size carta, float escalaDaTela) {
    const engine::Size celula = engine::Size{carta.width + kFolga, carta.height + kFolga} * escalaDaTela;
    // On a screen too flat to leave any room, the cards take one row's worth all the same.
    const float cabemLinhas = area.height() > 0 ? area.height() / celula.height : 1;
    const float cabemColunas = area.width() / celula.width;
    const Forma forma =
        escolheForma(cartas, static_cast<size_t>(cabemLinhas), static_cast<size_t>(cabemColunas));

    const auto linhas = static_cast<float>(forma.linhas);
    const auto colunas = static_cast<float>(forma.colunas);
    // The fraction lost in counting whole rows matters here: if 5.5 rows fit and 6 are needed, the
    // cards shrink to about 0.92. The 1.0 keeps them from growing.
    const float reducao = std::min({1.0F, cabemColunas / colunas, cabemLinhas / linhas});
    const float escala = reducao * escalaDaTela;
    const engine::Size passo = celula * reducao;
    // Between n centres lie n - 1 steps, so with 3 columns the first centre is one step left of
    // the middle.
    const engine::Point recuo{(colunas - 1) * passo.width / 2,
                              (linhas - 1) * passo.height / 2 + kSubida * escala};
    return {forma.linhas, forma.colunas, escala, area.center() - recuo, passo};
}

Grade gradeDoTreino(size_t cartas, engine::Point centro, engine::Rect area, float escalaDaTela) {
    constexpr engine::Size kPasso{86, 80};
    const size_t linhas = cartas / 2;
    float escala = escalaDaTela;
    // Four cards make two rows, 40 above and 40 below the centre; eight make four, from 180 above
    // to 60 below.
    float primeiraLinha = centro.y - (cartas == 4 ? 40.0F : 180.0F) * escala;
    if (primeiraLinha - kPasso.height * escala / 2 < area.top && !area.empty()) {
        escala = std::min(escala, area.height() / (kPasso.height * static_cast<float>(linhas)));
        primeiraLinha = area.top + kPasso.height * escala / 2;
    }
    return {linhas, 2, escala, {centro.x - kPasso.width * escala / 2, primeiraLinha}, kPasso * escala};
}
