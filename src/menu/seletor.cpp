/*
 * Builds the two carousels of the selector, worlds above and game types below, and turns them. The
 * items of a carousel share one place with only the chosen one visible, so a turn changes an index
 * and the alphas, not positions. An arrow leads to mudaMundo or mudaTipo, which store the choice
 * in App and then refresh the texts that depend on it. selecaoMundos places the info picture and
 * the types by the bounds of the worlds' buttons.
 */
#include "menu/seletor.h"

#include <fmt/format.h>

#include "common/navegacao.h"
#include "google/anuncios.h"
#include "google/classificacao.h"
#include "menu/partida.h"
#include "menu/ranking.h"

namespace {

constexpr int kAnterior = -1;
constexpr int kProximo = 1;

// Both carousels go round.
size_t vizinho(size_t posicao, int sentido, size_t total) {
    // Going back adds total - 1 because size_t has no negative values: of 3, position 0 leads back
    // to (0 + 2) % 3 = 2, and 2 leads forward to 0.
    return (posicao + (sentido == kProximo ? 1 : total - 1)) % total;
}

void escreveNivel(Menu& menu) {
    App& app = menu.app;
    const std::string_view mundo = menu.mundo().mundo;
    const auto nivel = ObtemNivelMundoJogador(app.banco, mundo, app.posTipos);
    const auto maximo = ObtemMaxNivelMundo(app.banco, ObtemIdMundos(app.banco, mundo));
    // The text stays blank unless both the level and the maximum are known.
    menu.NivelFase->setText(
        nivel && maximo ? fmt::format("{}{}/{}", app.allTexto[texto::kNivel], *nivel, *maximo) : "");
}

void mudaMundo(Menu& menu, int sentido) {
    App& app = menu.app;
    menu.posMundos = vizinho(menu.posMundos, sentido, kCarrossel.size());
    selecionaJogo(menu);
    app.MundoAtualSelecao = menu.mundo().mundo;

    const IdMundo id = ObtemIdMundos(app.banco, menu.mundo().mundo);
    // Scores already in App are not asked for again. Until some are there, atualizaRank shows the
    // bare places.
    if (id && !app.listaClassificacao.contains(*id)) carregaClassificacaoMundo(app, id);
    atualizaRank(menu);
    escreveNivel(menu);
}

void mudaTipo(Menu& menu, int sentido) {
    App& app = menu.app;
    // TipoJogo counts from 1, the carousel from 0: type 3 is position 2, whose next is 0, which is
    // type 1.
    const size_t posicao = vizinho(static_cast<size_t>(app.posTipos) - 1, sentido, menu.tipos.size());
    app.TipoAtualSelecao = static_cast<TipoJogo>(posicao + 1);
    // Brings posTipos up to date, which the level text and the test below read. The ranking is
    // kept per world and needs no refresh here.
    selecionaTipo(menu);
    escreveNivel(menu);

    if (app.posTipos == TipoJogo::ContraOTempo) {
        menu.novoItem->alpha = 0;
        // Has to be stored as well, or atualizaItensMenu would bring the badge back.
        AtualizaOlhouNovidade(app.banco, "TRUE");
    }
}

void anteriorMundo(Menu& menu) {
    mudaMundo(menu, kAnterior);
}

void proximoMundo(Menu& menu) {
    mudaMundo(menu, kProximo);
}

void anteriorTipo(Menu& menu) {
    mudaTipo(menu, kAnterior);
}

void proximoTipo(Menu& menu) {
    mudaTipo(menu, kProximo);
}

Button& novaSeta(Menu& menu, const std::string& nome, Point onde, void (*acao)(Menu&)) {
    Button& seta = *registraBotao(menu, menu.itensJogo,
                                  novoBotao(menu.app, menu.group, nome, [&menu, acao] { acao(menu); }));
    seta.moveTo(onde);
    return seta;
}

// Gives the place of the worlds' buttons.
engine::Rect montaMundos(Menu& menu) {
    const App& app = menu.app;
    const Point centro{app._CentroX, app._CentroY - 75};
    const engine::Size tamanho{app._Largura / 2, app._Altura * 0.08F};
    for (const MundoDoMenu& mundo : kCarrossel) {
        // The button is not in the list yet, so the list's present size is the index it will get.
        // With no match, posMundos keeps its value.
        if (app.MundoAtualSelecao == mundo.mundo) menu.posMundos = menu.btMundos.size();
        const auto botao = newLabelButton(menu.group, {.label = app.allTexto[mundo.rotulo],
                                                       .at = centro,
                                                       .size = tamanho,
                                                       .font = {kFonteDeTitulos},
                                                       .fontSize = tamanho.height / 2,
                                                       .fill = cor::kAzulClaro,
                                                       .pressedFill = cor::kVerdeClaro,
                                                       .outline = cor::kContorno,
                                                       .onRelease = [&menu] { acaoMundo(menu); }});
        menu.btMundos.push_back(registraBotao(menu, menu.itensJogo, botao));
    }
    selecionaJogo(menu);

    novaSeta(menu, "btEsquerda", {app._Largura / 8 - app.ox, centro.y}, anteriorMundo);
    novaSeta(menu, "btDireita", {app._Largura * 7 / 8 - app.ox, centro.y}, proximoMundo);
    return menu.btMundos.front()->bounds();
}

void montaTipos(Menu& menu, float topo) {
    const App& app = menu.app;
    // In the order of TipoJogo, as selecionaTipo shows the picture at posTipos - 1.
    const std::array chaves{texto::kImgUmJogador, texto::kImgContraComputador, texto::kImgContraOTempo};
    std::ranges::transform(chaves, menu.tipos.begin(), [&](int chave) {
        auto imagem = novaImagem(app, menu.group, "buttons/" + app.allTexto[chave], app.centro());
        imagem->setTop(topo);
        menu.itensJogo.emplace_back(imagem);
        return imagem;
    });
    selecionaTipo(menu);

    const engine::Rect quadro = menu.tipos.front()->bounds();
    const float folga = 10 * app._Escala;
    // novaSeta's move to the centre gives the height; setRight and setLeft then put the arrows
    // beside the picture.
    novaSeta(menu, "btEsquerdaTipo", quadro.center(), anteriorTipo).setRight(quadro.left - folga);
    novaSeta(menu, "btDireitaTipo", quadro.center(), proximoTipo).setLeft(quadro.right + folga);

    menu.NivelFase = newText(menu.group, {.at = app.centro(),
                                          .font = Font::systemBold(),
                                          .fontSize = 11 * app._Escala,
                                          .color = Color::grey(0.5F)});
    menu.NivelFase->setBottom(quadro.bottom - 8 * app._Escala);
    menu.itensJogo.emplace_back(menu.NivelFase);
    escreveNivel(menu);
}

}  // namespace

void selecaoMundos(Menu& menu) {
    App& app = menu.app;
    aplicaTelaCheia(app);

    const auto infoMundo =
        novaImagem(app, menu.group, "others/" + app.allTexto[texto::kImgInfoMundo], app.centro());
    menu.itensJogo.emplace_back(infoMundo);
    const engine::Rect mundos = montaMundos(menu);
    // Made before the buttons but placed after them, because it stands on their upper edge.
    infoMundo->setBottom(mundos.top);
    montaTipos(menu, mundos.bottom);

    if (app.adMobCarregado && !app.adModShow) GameADSMostra(app, AdKind::Banner);
}
