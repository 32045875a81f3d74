/*
 * Takes an attempt at a pair from the turned card to the verdict. A tap turns the card and has it
 * judged once it is open; turns without a tap join at the judging. selPar carries the attempt: one
 * card waits for its partner, while two stay there, judged, until the next card or the timer
 * clears them.
 */
#include "game/jogada.h"

#include "game/carta.h"
#include "game/computador.h"
#include "game/fim.h"
#include "game/notas.h"

namespace {

using Estado = Carta::Estado;

constexpr Millis kTempoDoErro = 1s;

void ligaTom(Jogo& jogo, bool ligado) {
    if (jogo.btEmiteTom) jogo.btEmiteTom->setEnabled(ligado);
}

void anuncia(Jogo& jogo, const std::string& resultado, bool visivel) {
    jogo.status->setText(resultado);
    jogo.status->alpha = visivel ? 1 : 0;
}

void marcaTentativa(Jogo& jogo, Estado estado, Resposta resposta) {
    for (Posicao posicao : jogo.selPar) {
        jogo.cartas[posicao].estado = estado;
        mostraFace(jogo, jogo.cartas[posicao], resposta);
    }
}

// Turns a missed pair down. One of the two that the computer has picked meanwhile is no longer part of it.
void mostraItemA(Jogo& jogo) {
    for (Posicao posicao : jogo.selPar) {
        if (jogo.cartas[posicao].estado == Estado::Errada) mostraItemAIni2(jogo, jogo.cartas[posicao]);
    }
}

// Clears the judged attempt: a second after a miss, or when the next one begins.
void voltaCarta(Jogo& jogo) {
    // Otherwise the timer of a miss could fire during the next attempt and clear its first card.
    jogo.app.engine.timers.cancel(jogo.timeVoltaCarta);
    mostraItemA(jogo);
    jogo.selPar.clear();
    jogo.status->setText("");
    ligaTom(jogo, false);
}

void erra(Jogo& jogo) {
    marcaTentativa(jogo, Estado::Errada, Resposta::Errado);
    jogo.timeVoltaCarta = jogo.depois(kTempoDoErro, [&jogo] { voltaCarta(jogo); });
    anuncia(jogo, "Par errado", true);
    // Comes last because it starts the other side's turn at once. selPar still holds two cards, so
    // voltaUltimaSelecao leaves the missed pair showing.
    if (jogo.tipo == TipoJogo::ContraComputador) contaErro(jogo);
}

void acerta(Jogo& jogo, Via via) {
    marcaTentativa(jogo, Estado::Casada, Resposta::Certo);
    jogo.contAcertos += 2;
    anuncia(jogo, "Certo", via == Via::Toque);
    ligaTom(jogo, false);
    // Reads both places from selPar, so they must still be there, and has to precede terminaNivel,
    // which compares the scores.
    if (jogo.tipo == TipoJogo::ContraComputador) contaPar(jogo);
    if (jogo.completo()) terminaNivel(jogo, via);
}

void julga(Jogo& jogo, Posicao posicao, Via via) {
    Carta& carta = jogo.cartas[posicao];
    carta.estado = Estado::Aberta;
    mostraFace(jogo, carta, Resposta::Normal);
    if (tipoDe(carta.conteudo) == TipoDeCarta::Som) playNota(jogo.app, carta.conteudo);

    // Anything but one waiting card means a fresh attempt: after 3 and 7 are judged, picking 9
    // clears them and selPar becomes {9}.
    if (jogo.selPar.size() != 1) voltaCarta(jogo);
    jogo.selPar.push_back(posicao);
    if (jogo.selPar.size() == 1) {
        ligaTom(jogo, true);
    } else if (existePar(jogo.app.banco, jogo.cartas[jogo.selPar.front()].conteudo, carta.conteudo)) {
        acerta(jogo, via);
    } else {
        erra(jogo);
    }
}

void mostraItemFim(Jogo& jogo, Posicao posicao) {
    julga(jogo, posicao, Via::Toque);
}

}  // namespace

void mostraItem(Jogo& jogo, Posicao posicao) {
    Carta& carta = jogo.cartas[posicao];
    // The state check also keeps a card from being paired with itself.
    if (!jogo.toquesLigados || carta.estado != Estado::Fechada) return;
    abreCarta(jogo, carta, [&jogo, posicao] { mostraItemFim(jogo, posicao); });
}

// Expects the card to be open already, as it checks neither its state nor toquesLigados.
void mostraItemTreino(Jogo& jogo, Posicao posicao) {
    julga(jogo, posicao, Via::SemToque);
}

void voltaUltimaSelecao(Jogo& jogo) {
    if (jogo.selPar.size() != 1) return;
    mostraItemAIni2(jogo, jogo.cartas[jogo.selPar.front()]);
    jogo.selPar.clear();
    ligaTom(jogo, false);
}
