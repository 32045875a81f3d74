/*
 * Lays out a level from top to bottom and deals it. The order in montaMesa matters: the header's
 * lower edge bounds the area for the grid, the grid places the cards, and the labels are set by
 * the last card's lower edge. Only then may distribui move the cards away from their places. The
 * back and settings buttons must exist before, as the layout measures the one and moves the other.
 */
#include "game/mesa.h"

#include <fmt/format.h>

#include "common/navegacao.h"
#include "game/carta.h"
#include "game/computador.h"
#include "game/jogada.h"
#include "game/memorizacao.h"
#include "game/sorteio.h"

namespace {

// The whole deal takes this part of the time to memorise.
constexpr double kParteDaDistribuicao = 0.2;

// From below the middle, from below the left corner, or from the centre.
Point sorteiaEntrada(App& app) {
    const std::array<Point, 3> entradas{
        {{app._CentroX, app._Altura + 50}, {0, app._Altura + 50}, app.centro()}};
    return entradas.at(app.engine.random.index(entradas.size()));
}

// One card flies to its place, and then the next.
void efeitoMesa(Jogo& jogo, Posicao posEfeito) {
    const size_t cartas = jogo.cartas.size();
    // Ends the chain after the last card, and keeps an empty table from reaching the division
    // below.
    if (posEfeito == cartas) return;
    const Carta& carta = jogo.cartas[posEfeito];
    // The next card starts when this one lands. With 12 cards the time to memorise is 9 seconds, a
    // fifth of it is 1.8, and so each flight takes 150 ms.
    jogo.app.engine.transitions.to(*carta.corpo,
                                   {.time = Millis(tempoDeMemorizar(cartas)) * kParteDaDistribuicao / cartas,
                                    .x = carta.casa.x,
                                    .y = carta.casa.y,
                                    .alpha = 1,
                                    .onComplete = [&jogo, posEfeito] { efeitoMesa(jogo, posEfeito + 1); }});
}

void distribui(Jogo& jogo) {
    const Point entrada = sorteiaEntrada(jogo.app);
    for (Carta& carta : jogo.cartas) {
        // Only the body moves. The card's own place stays in `casa`, where efeitoMesa reads it as
        // the target.
        carta.corpo->moveTo(entrada);
        carta.corpo->alpha = 0;
    }
    efeitoMesa(jogo, 0);
}

}  // namespace

void montaMesa(Jogo& jogo) {
    App& app = jogo.app;
    aplicaTelaCheia(app);
    montaCabecalho(jogo);

    // A level has one pair more than its number: level 5 lays 6 pairs, or 12 cards. geraLista
    // throws when the world has too few, and the layout stops here.
    const auto itensTela = sorteiaCartas(app, jogo.nivel + 1);
    const engine::Rect areaLivre{app.engine.screen().left, jogo.backgroundFase->bounds().bottom,
                                 app.engine.screen().right, jogo.btVoltar->bounds().bottom};
    const Grade grade =
        calculaGrade(itensTela.size(), areaLivre, app.engine.media.pictureSize(kVerso), app._Escala);
    montaCartas(jogo, itensTela, grade, mostraItem);
    montaRotulos(jogo, grade);

    // Set before mostraCartas, which finds the resumed pairs at the front of this order. A game
    // for one player has no use for it here, and is spared the search for partners.
    if (jogo.tipo != TipoJogo::UmJogador) jogo.ordemCorreta = identificaPares(app.banco, itensTela);
    if (jogo.tipo == TipoJogo::ContraComputador) montaOponente(jogo);
    // The time to memorise starts before the deal, so the flying cards use up the first fifth of
    // it.
    mostraCartas(jogo);
    distribui(jogo);
}

void montaCabecalho(Jogo& jogo) {
    const App& app = jogo.app;
    const auto rotulo = [&](const std::string& texto, float tamanho, float topo) {
        auto novo = newText(jogo.mesa, {.text = texto,
                                        .at = app.centro(),
                                        .font = Font::systemBold(),
                                        .fontSize = tamanho * app._Escala,
                                        .align = engine::Align::Center});
        novo->setTop(topo);
        return novo;
    };
    // The strip is made first, without a size, so that the texts come after it; it gets its height
    // once the lower text has been placed.
    jogo.backgroundFase = novaFaixaPreta(jogo.mesa, app.centro(), {}, 0.5F);
    const auto textoMundoJogo = rotulo(app.allTexto[app.idLinguaMundo], 30, 0);
    jogo.textoNivelJogo =
        rotulo(fmt::format("{}{} ~ {}", app.allTexto[texto::kNivel], jogo.nivel, jogo.nivelMax), 20,
               textoMundoJogo->bounds().bottom);
    // The countdown needs the room at its left.
    if (jogo.tipo == TipoJogo::ContraOTempo) jogo.textoNivelJogo->x += 50 * app._Escala;

    jogo.backgroundFase->size = {app._Largura, jogo.textoNivelJogo->bounds().bottom};
    jogo.backgroundFase->setTop(0);
    // The button was there before the strip, which would otherwise cover it.
    jogo.btConfig->toFront();
    jogo.btConfig->y = jogo.backgroundFase->y;
}

void montaCartas(Jogo& jogo, const std::vector<std::string>& itensTela, const Grade& grade,
                 void (*aoTocar)(Jogo&, Posicao)) {
    jogo.escala = grade.escala;
    for (Posicao posicao = 0; posicao < itensTela.size(); ++posicao) {
        const Carta& carta = novaCarta(jogo, itensTela[posicao], grade.casa(posicao));
        // The handler keeps the position and not the card, and the caller chooses what a tap does,
        // so the training can pass its own function.
        carta.corpo->onTap = [&jogo, posicao, aoTocar] { aoTocar(jogo, posicao); };
    }
}

void montaRotulos(Jogo& jogo, const Grade& grade) {
    const App& app = jogo.app;
    jogo.status = newText(jogo.mesa, {.at = {app._CentroX, grade.yFinal() - 20},
                                      .font = Font::systemBold(),
                                      .fontSize = 20 * app._Escala});
    // Under small cards that height would be on the last row, where white cannot be read.
    jogo.status->setTop(std::max(jogo.status->bounds().top, jogo.cartas.back().corpo->bounds().bottom));

    jogo.backgroundFaseCompleta = novaFaixaPreta(jogo.mesa, app.centro(), {}, 0);
    jogo.textoNivelConcluido = newText(jogo.mesa, {.at = app.centro(),
                                                   .font = Font::systemBold(),
                                                   .fontSize = 30 * app._Escala,
                                                   .width = app.engine.system.info().content.width,
                                                   .align = engine::Align::Center});
}
