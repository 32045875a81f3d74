#include "game/computador.h"

#include "common/efeitos.h"
#include "game/carta.h"
#include "game/jogada.h"
#include "game/mao.h"
#include "game/relogio.h"
#include "game/sorteio.h"

namespace {

constexpr Millis kTempoDaFaixa = 2s;
constexpr int kErrosAteAcertar = 2;

// The hand gets quicker with every level, until it takes half as long.
Millis tempoDaMao(int nivel) {
    return 2s - std::min<Millis>(20ms * nivel, 1s);
}

// From the second level on the computer is never hopeless: it knows where the next pair is while it has none,
// and after two misses.
bool sabeOndeEsta(const Jogo& jogo) {
    const Oponente& oponente = jogo.oponente;
    return jogo.nivel > 1 &&
           (oponente.pontuacaoComputador.pares == 0 || oponente.errosComp >= kErrosAteAcertar);
}

void mostraItemComputador(Jogo& jogo, Posicao posicao) {
    abreCarta(jogo, jogo.cartas[posicao], [&jogo, posicao] { mostraItemTreino(jogo, posicao); });
}

void jogaComputador(Jogo& jogo);

// The next pick is made before this card has been judged. A miss then stops the hand on its way.
void zeraPosMaoComputador(Jogo& jogo, Posicao posicao) {
    apagaClique(jogo);
    mostraItemComputador(jogo, posicao);
    std::erase(jogo.oponente.itensNaMesaComp, posicao);
    jogaComputador(jogo);
}

// The candidates are in pair order, so taking the first one twice makes a pair.
void jogaComputador(Jogo& jogo) {
    const auto& candidatas = jogo.oponente.itensNaMesaComp;
    if (candidatas.empty()) return;
    const Posicao escolhida =
        candidatas[sabeOndeEsta(jogo) ? 0 : geraElemento(jogo.app.engine.random, candidatas)];
    moveMao(jogo, escolhida, tempoDaMao(jogo.nivel),
            [&jogo, escolhida] { zeraPosMaoComputador(jogo, escolhida); });
}

void paraJogaComputador(Jogo& jogo) {
    recolheMao(jogo);
}

void anunciaVez(Jogo& jogo, int chave) {
    Oponente& oponente = jogo.oponente;
    oponente.textoJogador->setText(jogo.app.allTexto[chave]);
    for (const auto& parte : ListaDeItens{oponente.backgroundTrocaJogador, oponente.textoJogador}) {
        parte->toFront();
        esmaece(*parte, kTempoDaFaixa);
    }
}

void iniJogada(Jogo& jogo) {
    // Nothing of the last turn may end up in this one's attempt.
    voltaUltimaSelecao(jogo);
    for (Carta& carta : jogo.cartas) {
        if (carta.estado == Carta::Estado::Abrindo) mostraItemAIni2(jogo, carta);
    }

    if (jogo.oponente.jogador == Lado::Computador) {
        anunciaVez(jogo, texto::kComputador);
        desligaBotoesJogo(jogo);
        jogo.oponente.itensNaMesaComp = jogo.ordemCorreta;
        jogaComputador(jogo);
    } else {
        anunciaVez(jogo, texto::kVoce);
        ligaBotoesJogo(jogo);
        paraJogaComputador(jogo);
    }
}

void removerItemDaMesa(Jogo& jogo, Posicao posicao) {
    std::erase(jogo.ordemCorreta, posicao);
}

// `sentido` is -1 for above the centre line and 1 for below it.
Ref<Text> montaPlacar(Jogo& jogo, Color cor, float sentido) {
    const App& app = jogo.app;
    auto pares = newText(jogo.mesa, {.text = "0", .fontSize = 15 * app._Escala});
    pares->moveTo({app.engine.screen().right - pares->width() - 5,
                   app._CentroY + sentido * (50 + pares->height() / 2)});

    // On a wide table the score lies over a card, which is shaded enough for white to be read on it.
    const engine::Size tamanho{2 * pares->width() + 5, pares->height() + 5};
    novaFaixaPreta(jogo.mesa, pares->position(), tamanho, 0.35F);
    newShape(jogo.mesa, {.at = pares->position(), .size = tamanho, .fill = cor})->alpha = 0.3F;
    pares->toFront();
    return pares;
}

}  // namespace

void montaOponente(Jogo& jogo) {
    montaMao(jogo);
    jogo.oponente.pontuacaoJogador.texto = montaPlacar(jogo, {0, 0, 1}, -1);
    jogo.oponente.pontuacaoComputador.texto = montaPlacar(jogo, {1, 0, 0}, 1);
}

void sorteiaQuemComeca(Jogo& jogo) {
    if (jogo.nivel > 1 && jogo.app.engine.random.between(1, 2) == 2) jogo.oponente.jogador = Lado::Computador;
}

void comecaDisputa(Jogo& jogo) {
    const App& app = jogo.app;
    Oponente& oponente = jogo.oponente;
    oponente.backgroundTrocaJogador =
        novaFaixaPreta(jogo.mesa, app.centro(), engine::Size{200, 40} * app._Escala, 0);
    oponente.textoJogador = newText(jogo.mesa, {.at = app.centro(), .fontSize = 30 * app._Escala});
    iniJogada(jogo);
}

void contaPar(Jogo& jogo) {
    Oponente& oponente = jogo.oponente;
    marcaPar(jogo, jogo.selPar[0], jogo.selPar[1], oponente.jogador);
    for (Posicao posicao : jogo.selPar) removerItemDaMesa(jogo, posicao);

    const bool doComputador = oponente.jogador == Lado::Computador;
    Placar& placar = doComputador ? oponente.pontuacaoComputador : oponente.pontuacaoJogador;
    placar.texto->setText(std::to_string(++placar.pares));
    if (doComputador) oponente.errosComp = 0;
    jogo.tempoTotal.turno = kSegundosPorTurno;
}

void contaErro(Jogo& jogo) {
    if (jogo.oponente.jogador == Lado::Computador) ++jogo.oponente.errosComp;
    mudaJogador(jogo);
}

void mudaJogador(Jogo& jogo) {
    zeraTempo(jogo);
    Lado& jogador = jogo.oponente.jogador;
    jogador = jogador == Lado::Computador ? Lado::Jogador : Lado::Computador;
    iniJogada(jogo);
}
