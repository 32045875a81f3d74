/*
 * Lays out the training table and leads the player through it card by card. montaMesaTreino draws
 * the cards and stores the order in which they are to be tapped. Once comecaGuia starts the guide,
 * each round sends the hand to the card at `passo`, marks it as `indicada` on arrival, and waits
 * for its tap to begin the next round. The captions page round independently of this.
 * montaMesaTreino creates the caption that the arrows change, and montaSetasDaLegenda must run
 * before comecaGuia, which reaches through both buttons.
 */
#include "game/treino.h"

#include "common/efeitos.h"
#include "common/navegacao.h"
#include "game/jogada.h"
#include "game/legendas.h"
#include "game/mao.h"
#include "game/memorizacao.h"
#include "game/mesa.h"
#include "game/sorteio.h"

namespace {

constexpr Millis kTempoDoGuia = 3s;

void apresentaLegenda(Jogo& jogo, size_t posicao) {
    Treino& treino = jogo.treino;
    treino.posLegenda = posicao % kLegendas.size();
    treino.textoLegenda->setText(kLegendas.at(treino.posLegenda)[jogo.app.setLanguage]);
}

void proximaLegenda(Jogo& jogo) {
    apresentaLegenda(jogo, jogo.treino.posLegenda + 1);
}

void anteriorLegenda(Jogo& jogo) {
    // Adds size - 1 instead of subtracting 1, because the position is unsigned and would wrap
    // below zero. With five captions, 0 + 4 gives 4, the last one, and 3 + 4 = 7 comes back to 2.
    apresentaLegenda(jogo, jogo.treino.posLegenda + kLegendas.size() - 1);
}

// Gives the height up to which the longest caption reaches.
float montaLegenda(Jogo& jogo) {
    const App& app = jogo.app;
    const auto legenda = newText(jogo.mesa, {.text = kLegendas[kLegendaDosModos][app.setLanguage],
                                             .font = Font::systemBold(),
                                             .fontSize = app._Altura * 0.05F / 2,
                                             .width = app.engine.system.info().content.width,
                                             .padding = 8 * app._Escala,
                                             .align = engine::Align::Center});
    legenda->moveTo({app._CentroX, app.engine.screen().bottom - legenda->height() - 60 * app._Escala});
    // Measured while the longest caption is still in place, since apresentaLegenda then swaps in
    // the one to show first.
    const float topo = legenda->bounds().top;
    jogo.treino.textoLegenda = legenda;
    apresentaLegenda(jogo, jogo.nivel == 1 ? 0 : kLegendaDosModos);
    return topo;
}

void zeraPosMao(Jogo& jogo, Posicao posicao) {
    VibraImagem(*jogo.maoComputador.clique, 100ms, 5);
    jogo.treino.indicada = posicao;
}

void selecionaCartas(Jogo& jogo) {
    const Posicao posicao = jogo.ordemCorreta[jogo.treino.passo];
    moveMao(jogo, posicao, kTempoDoGuia, [&jogo, posicao] { zeraPosMao(jogo, posicao); });
}

void selecionaCartaIndicada(Jogo& jogo, Posicao posicao) {
    Treino& treino = jogo.treino;
    // `indicada` is empty while the hand is on its way, so an early tap is ignored like one on
    // another card.
    if (treino.indicada != posicao) return;
    treino.indicada.reset();
    apagaClique(jogo);
    mostraItemTreino(jogo, posicao);
    // With four cards, the fourth tap raises `passo` to 4 and the guide stops.
    if (++treino.passo < jogo.ordemCorreta.size()) selecionaCartas(jogo);
}

}  // namespace

void montaMesaTreino(Jogo& jogo) {
    App& app = jogo.app;
    aplicaTelaCheia(app);
    montaCabecalho(jogo);

    const auto itensTela = sorteiaCartas(app, 2 * jogo.nivel);
    const engine::Rect areaLivre{0, jogo.backgroundFase->bounds().bottom, app._Largura, montaLegenda(jogo)};
    const Grade grade = gradeDoTreino(itensTela.size(), app.centro(), areaLivre, app._Escala);
    montaCartas(jogo, itensTela, grade, selecionaCartaIndicada);
    jogo.ordemCorreta = identificaPares(app.banco, itensTela);
    montaMao(jogo);
    montaRotulos(jogo, grade);
    mostraCartasTreino(jogo);
}

void montaSetasDaLegenda(Jogo& jogo) {
    const App& app = jogo.app;
    const auto seta = [&](const std::string& nome, void (*acao)(Jogo&), float direita) {
        auto botao = novoBotao(app, jogo.mesa, nome, [&jogo, acao] { acao(jogo); });
        botao->setRight(direita);
        botao->setBottom(app.topoDoBanner());
        botao->setEnabled(false);
        return botao;
    };
    Treino& treino = jogo.treino;
    treino.btLegendaDireita =
        seta("btLegendaDireita", proximaLegenda, app.engine.screen().right - 20 * app._Escala);
    // Set against the left edge of the right arrow, which therefore has to exist first.
    treino.btLegendaEsquerda =
        seta("btLegendaEsquerda", anteriorLegenda, treino.btLegendaDireita->bounds().left);
}

void comecaGuia(Jogo& jogo) {
    jogo.treino.btLegendaEsquerda->setEnabled(true);
    jogo.treino.btLegendaDireita->setEnabled(true);
    selecionaCartas(jogo);
}
