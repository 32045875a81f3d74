#include "menu/fundo.h"

#include <fmt/format.h>

namespace {

// Tiles keep their size on any screen: a larger one gets more of them.
constexpr engine::Size kPasso{48, 45};
constexpr int kParesDeLadrilhos = 5;

struct Ladrilho {
    Point centro;
    char lado;  // 'A' or 'B': which of the pair
};

using Padrao = std::vector<Ladrilho>;

int quantosCabem(float medida, float passo) {
    return static_cast<int>(std::lround(medida / passo));
}

float altura(int linhas) {
    return kPasso.height * static_cast<float>(linhas);
}

// A centred row whose tiles alternate, starting at `primeiro` in `lados`.
void poeLinha(Padrao& padrao, const App& app, float y, int ladrilhos, std::string_view lados,
              int primeiro = 0) {
    for (int i = 0; i < ladrilhos; ++i) {
        const float x = app._CentroX + kPasso.width * static_cast<float>(2 * i + 1 - ladrilhos) / 2;
        padrao.push_back({{x, y}, lados[static_cast<size_t>(primeiro + i) % lados.size()]});
    }
}

// Rows that grow by two tiles for `crescem` rows, and then shrink again.
Padrao losango(const App& app, float topo, int linhas, int crescem, int ladrilhos, std::string_view lados) {
    Padrao padrao;
    for (int linha = 0; linha < linhas; ++linha) {
        poeLinha(padrao, app, topo + altura(linha), ladrilhos, lados);
        ladrilhos += linha < crescem ? 2 : -2;
    }
    return padrao;
}

float topoDoLosango(const App& app, int linhas) {
    return -app.oy + (altura(linhas) >= app._Altura ? kPasso.height / 2 : 0);
}

// A diamond of both tiles.
Padrao fundo1(const App& app) {
    const int linhas = quantosCabem(app._Altura, kPasso.height);
    return losango(app, topoDoLosango(app, linhas), linhas + 1, linhas / 2, 2, "AB");
}

// A checkerboard.
Padrao fundo2(const App& app) {
    const int linhas = quantosCabem(app._Altura, kPasso.height);
    Padrao padrao;
    for (int linha = 0; linha < linhas; ++linha) {
        const float y = app._CentroY - altura(linhas - 1) / 2 + altura(linha);
        poeLinha(padrao, app, y, quantosCabem(app._Largura, kPasso.width), "AB", linha);
    }
    return padrao;
}

// A checkerboard with every other tile left out.
Padrao fundo3(const App& app) {
    Padrao padrao = fundo2(app);
    std::erase_if(padrao, [](Ladrilho ladrilho) { return ladrilho.lado == 'B'; });
    return padrao;
}

// A diamond of one tile. It needs an odd number of rows to come to a point at both ends.
Padrao fundo4(const App& app) {
    const int cabem = quantosCabem(app._Altura, kPasso.height);
    const int linhas = cabem % 2 == 0 ? cabem + 1 : cabem;
    return losango(app, topoDoLosango(app, linhas) - altura(linhas - cabem) / 2, linhas, linhas / 2, 1, "A");
}

std::string imagemDoLadrilho(int par, char lado) {
    return fmt::format("img/scenes/parte{}{}.png", par, lado);
}

void removeGrupo(Menu& menu) {
    menu.background.remove();
}

}  // namespace

void fundo(Menu& menu) {
    engine::Random& acaso = menu.app.engine.random;
    const int sorte = acaso.between(1, 100);
    const auto padrao =
        std::array{fundo1, fundo2, fundo3, fundo4}.at(static_cast<size_t>(std::min(sorte / 25, 3)));
    const int par = acaso.between(1, kParesDeLadrilhos);
    const float rotacao = acaso.between(1, 5) <= 2 ? 0 : 45;

    removeGrupo(menu);
    menu.background = menu.group.add<Group>();
    menu.background->toBack();
    for (const auto& [centro, lado] : padrao(menu.app)) {
        Image& ladrilho = *menu.background->add<Image>(imagemDoLadrilho(par, lado), centro);
        ladrilho.rotation = rotacao;
        ladrilho.toBack();
    }
}

void carregaLadrilhos(const App& app) {
    for (int par = 1; par <= kParesDeLadrilhos; ++par) {
        for (const char lado : {'A', 'B'}) app.engine.media.pictureSize(imagemDoLadrilho(par, lado));
    }
}
