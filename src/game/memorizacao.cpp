/*
 * Opens the cards for a while, counts the seconds down and then starts play. exibeCartas sets two
 * things going for the same length of time: a timer that turns the cards down, and the countdown,
 * which calls comecaJogo when it reaches zero. The cards must be on the table beforehand, as their
 * number sets the time. Pairs resumed from a saved game are left out of the showing and opened
 * when play starts.
 */
#include "game/memorizacao.h"

#include <span>

#include "game/carta.h"
#include "game/computador.h"
#include "game/jogada.h"
#include "game/relogio.h"
#include "game/treino.h"

namespace {

constexpr size_t kMaximoDeSegundos = 20;

// A saved game stores how many cards were matched, so that many are taken from the front of the
// new deal's pair order: 4 stands for its first two pairs. The count must not exceed ordemCorreta.
std::span<const Posicao> retomadas(const Jogo& jogo) {
    return std::span(jogo.ordemCorreta).first(jogo.retomadas);
}

// All but those that a saved game had matched: they keep their "?" until play starts.
void paraCadaCartaEmJogo(Jogo& jogo, const std::function<void(Carta&)>& acao) {
    for (Posicao posicao = 0; posicao < jogo.cartas.size(); ++posicao) {
        if (std::ranges::count(retomadas(jogo), posicao) == 0) acao(jogo.cartas[posicao]);
    }
}

void voltaCartas(Jogo& jogo) {
    paraCadaCartaEmJogo(jogo, [&](Carta& carta) { mostraItemAIni(jogo, carta); });
    if (jogo.tipo != TipoJogo::ContraComputador) ligaBotoesJogo(jogo);
}

void voltaCartasTreino(Jogo& jogo) {
    for (Carta& carta : jogo.cartas) {
        mostraVerso(jogo, carta);
        // The state is set here directly, for all cards, as the training leaves out no resumed
        // pairs.
        carta.estado = Carta::Estado::Fechada;
    }
}

void comecaJogo(Jogo& jogo) {
    // The resumed pairs are opened before the clock starts, so showing them costs no time.
    for (Posicao posicao : retomadas(jogo)) mostraItemTreino(jogo, posicao);
    ligaRelogio(jogo);
    if (jogo.tipo == TipoJogo::ContraComputador) comecaDisputa(jogo);
    if (jogo.ehTreino()) comecaGuia(jogo);
}

// The "0" stays for the first second of play, unless the turn clock needs its place.
void contaInicio(Jogo& jogo, std::chrono::seconds falta) {
    if (falta < (jogo.tipo == TipoJogo::ContraComputador ? 1s : 0s)) {
        jogo.textoContaInicio.remove();
        jogo.backgroundContaInicio.remove();
    } else {
        jogo.textoContaInicio->setText(std::to_string(falta.count()));
        jogo.depois(1s, [&jogo, falta] { contaInicio(jogo, falta - 1s); });
    }
    // Play starts at exactly 0. Where the "0" stays, one more call comes with -1, which clears the
    // countdown and must not start play again.
    if (falta == 0s) comecaJogo(jogo);
}

// Leaves the countdown in the middle of the screen, for the caller to place.
void exibeCartas(Jogo& jogo, void (*aoAcabar)(Jogo&), engine::Size caixa, float alpha) {
    const App& app = jogo.app;
    paraCadaCartaEmJogo(jogo, [&](Carta& carta) { mostraFace(jogo, carta, Resposta::Normal); });

    const auto tempo = tempoDeMemorizar(jogo.cartas.size());
    jogo.depois(tempo, [&jogo, aoAcabar] { aoAcabar(jogo); });
    jogo.backgroundContaInicio = novaFaixaPreta(jogo.mesa, app.centro(), caixa * app._Escala, alpha);
    jogo.textoContaInicio =
        newText(jogo.mesa, {.at = app.centro(), .font = Font::systemBold(), .fontSize = 30 * app._Escala});
    contaInicio(jogo, tempo);
}

}  // namespace

std::chrono::seconds tempoDeMemorizar(size_t cartas) {
    // Adding 2 before dividing by 4 rounds to the nearest second, halves upwards: 6 cards give 20
    // / 4 = 5, 12 give 38 / 4 = 9. With 28 cards the 21 is cut to 20.
    return std::chrono::seconds(std::min((3 * cartas + 2) / 4, kMaximoDeSegundos));
}

void mostraCartas(Jogo& jogo) {
    // This comes before exibeCartas, which needs the count to know which cards to leave closed.
    if (jogo.tipo == TipoJogo::ContraOTempo) jogo.retomadas = leLargada(jogo).retomadas;
    exibeCartas(jogo, voltaCartas, {50, 30}, 0.4F);
    jogo.textoContaInicio->setBottom(jogo.app.topoDoBanner());
    jogo.backgroundContaInicio->y = jogo.textoContaInicio->y;
}

void mostraCartasTreino(Jogo& jogo) {
    exibeCartas(jogo, voltaCartasTreino, {50, 50}, 1);
    jogo.textoContaInicio->setTop(jogo.textoNivelJogo->bounds().bottom + 10);
    jogo.backgroundContaInicio->y = jogo.textoContaInicio->y;
}
