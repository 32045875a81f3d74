#include "game/fim.h"

#include <fmt/format.h>

#include "game/conquistas.h"
#include "game/relogio.h"
#include "game/saidas.h"
#include "game/tempo_esgotado.h"
#include "google/anuncios.h"
#include "google/envios.h"

namespace {

constexpr Millis kTempoDoResultado = 3s;

// Against the computer a tie is a loss. The other game types have no losing end.
bool venceu(const Jogo& jogo) {
    return jogo.tipo != TipoJogo::ContraComputador ||
           jogo.oponente.pontuacaoJogador.pares > jogo.oponente.pontuacaoComputador.pares;
}

// What is left of a level's seconds is carried into the next; the last level has nowhere to carry it.
void gravaContraOTempo(Jogo& jogo, bool ultimo) {
    Banco& banco = jogo.app.banco;
    const Contagem& sobra = jogo.tempoTotal.contagem;
    const int proximo = ultimo ? jogo.nivel : jogo.nivel + 1;
    transacao(banco, [&] {
        AlteraMundoJogador(banco, kJogador, jogo.idMundo, jogo.tipo, proximo, 0);
        AtualizaTempoExtraIncluido(banco, sobra.banco);
        if (ultimo) return;
        AlteraJogoSalvo(banco, kJogador, jogo.idMundo, jogo.tipo,
                        {.nivel = proximo, .tempoExtra = sobra.acumulado + sobra.nivel});
    });
}

// A finished world stays at its last level, to be played again; the training goes back to its first.
void gravaVitoria(Jogo& jogo, bool ultimo) {
    App& app = jogo.app;
    const int segundos = geraTempoFinalNivel(jogo);
    const auto grava = [&](int nivel) {
        AlteraMundoJogador(app.banco, kJogador, jogo.idMundo, jogo.tipo, nivel, segundos);
    };
    if (jogo.tipo == TipoJogo::ContraOTempo)
        alteraTempos(app.engine.timers, jogo.listaTempos, AcaoTempo::Pausar);
    if (jogo.ultrapassado()) return;
    if (jogo.tipo == TipoJogo::ContraOTempo) {
        gravaContraOTempo(jogo, ultimo);
    } else if (!ultimo) {
        grava(jogo.nivel + 1);
    } else if (jogo.ehTreino()) {
        grava(1);
    } else if (jogo.tipo == TipoJogo::ContraComputador) {
        grava(jogo.nivel);
    } else if (const auto placar = BuscaCodigoPlacar(app.banco, jogo.idMundo)) {
        // The stored time stays that of the earlier levels, so that a better last level can beat this total.
        PostarTempo(app, *placar, segundos, jogo.idMundo);
    }
}

void mostraResultado(Jogo& jogo, Via via, bool ultimo) {
    const App& app = jogo.app;
    Text& resultado = *jogo.textoNivelConcluido;
    if (ultimo && venceu(jogo)) {
        resultado.setText(app.allTexto[texto::kMundoConcluido]);
        resultado.y = app._CentroY;
    } else {
        const int desfecho = venceu(jogo) ? texto::kNivelConcluido : texto::kNivelPerdido;
        resultado.setText(
            fmt::format("{}{}{}", app.allTexto[texto::kNivel], jogo.nivel, app.allTexto[desfecho]));
        // In the training the bottom of the screen is the captions'.
        if (via == Via::SemToque && jogo.tipo != TipoJogo::ContraComputador) {
            resultado.setTop(jogo.backgroundFase->bounds().bottom + 10);
        } else {
            resultado.setBottom(app.topoDoBanner());
        }
    }

    Shape& faixa = *jogo.backgroundFaseCompleta;
    faixa.size = resultado.bounds().size();
    faixa.y = resultado.y;
    faixa.alpha = 1;
    faixa.toFront();
    resultado.toFront();
}

}  // namespace

void terminaNivel(Jogo& jogo, Via via) {
    // Cards that were turning when the time ran out still count.
    if (jogo.tempoEsgotado) acaoContinuar(jogo);

    const bool ultimo = jogo.nivel >= jogo.nivelMax;
    mostraResultado(jogo, via, ultimo);
    if (venceu(jogo)) {
        gravaVitoria(jogo, ultimo);
        ultimo ? AtualizaConquista(jogo.app) : propagandaDeFimDeNivel(jogo.app, jogo.nivel);
    }
    const engine::TimerId saida =
        jogo.depois(kTempoDoResultado, [&jogo, ultimo] { ultimo ? Voltar(jogo) : proximoNivel(jogo); });
    // Whoever has opened the settings may be away, and the next level must not start without them.
    if (jogo.sobConfig) {
        jogo.app.engine.timers.pause(saida);
        jogo.sobConfig->push_back(saida);
    }
}
