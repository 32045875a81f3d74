/*
 * Runs one clock label in three ways: rising seconds, a turn's countdown, and a level's countdown
 * with extra seconds. One of the two set-up functions must create the label before ligaRelogio,
 * which shows it and starts the tick. From then on atualizaTempoTotal counts once a second by game
 * type, and may pass the turn on or open the time-out overlay. The tick's handle is kept in
 * tempoJogo so that the level's end can cancel it.
 */
#include "game/relogio.h"

#include <fmt/format.h>

#include "game/computador.h"
#include "game/tempo_esgotado.h"

namespace {

constexpr float kTamanho = 20;
constexpr float kLarguraDaContagem = 150;
constexpr float kMargem = 3;

void escreveTempoDoMundo(Jogo& jogo) {
    const int segundos = jogo.tempoTotal.mundo;
    // 125 seconds read "02:05". From 100 minutes on, the first field simply grows wider.
    jogo.textoTempoTotal->setText(fmt::format("{:02}:{:02}", segundos / 60, segundos % 60));
}

void escreveTurno(Jogo& jogo) {
    jogo.textoTempoTotal->setText(fmt::format("{:02}", jogo.tempoTotal.turno));
}

// The extra seconds have two digits only once the clock runs.
void escreveContagem(Jogo& jogo, int digitosDoExtra) {
    const App& app = jogo.app;
    const Contagem& contagem = jogo.tempoTotal.contagem;
    // The inner braces take the width from the second argument: 5 extra seconds read "+5" with one
    // digit and "+05" with two. With no extra the part is left out.
    const std::string extra =
        contagem.extra() > 0 ? fmt::format("+{:0{}}", contagem.extra(), digitosDoExtra) : "";
    const std::string linha = fmt::format("{}{:02}{}s", app.allTexto[texto::kTempo], contagem.nivel, extra);

    // Hundreds of seconds are written smaller, since a second line would not fit the header.
    const float cabe =
        (kLarguraDaContagem - 2 * kMargem - 1) / app.engine.media.textWidth(Font::systemBold(), linha);
    jogo.textoTempoTotal->setText(linha, std::min(kTamanho, cabe) * app._Escala);
}

void iniTurno(Jogo& jogo) {
    const App& app = jogo.app;
    const Point onde{app._CentroX, jogo.btVoltar->y};
    jogo.backgroundTempo = novaFaixaPreta(jogo.mesa, onde, engine::Size{25, 25} * app._Escala, 0);
    jogo.textoTempoTotal = newText(jogo.mesa, {.at = onde, .fontSize = kTamanho * app._Escala});
    // Label and strip are made invisible, and ligaRelogio brings them up when play starts.
    jogo.textoTempoTotal->alpha = 0;
    zeraTempo(jogo);

    // Under a full table the verdict would be written across the count.
    const engine::Rect caixa = jogo.backgroundTempo->bounds();
    if (caixa.touches(jogo.status->bounds())) jogo.status->setTop(caixa.bottom);
}

void iniContagem(Jogo& jogo) {
    App& app = jogo.app;
    // A file that has lost the world's row would drop every save without a word.
    IncluiJogoSalvo(app.banco, kJogador, jogo.idMundo, jogo.tipo, {.nivel = jogo.nivel});
    // The reference is to the game's own field, so the correction below reaches the running clock.
    Contagem& contagem = jogo.tempoTotal.contagem = leLargada(jogo).contagem;
    // A game stored with no time left would run out as soon as it began. The level is started
    // afresh instead, in the database as well as here, because leLargada reads the stored game
    // again later.
    if (contagem.esgotada()) {
        AlteraJogoSalvo(app.banco, kJogador, jogo.idMundo, jogo.tipo, nivelRecomecado(jogo.nivel));
        contagem.nivel = segundosDoNivel(jogo.nivel);
    }
    jogo.textoTempoTotal = newText(jogo.mesa, {.at = jogo.textoNivelJogo->position(),
                                               .font = Font::systemBold(),
                                               .color = {1, 0, 0},
                                               .width = kLarguraDaContagem * app._Escala,
                                               .padding = kMargem * app._Escala});
    jogo.textoTempoTotal->setLeft(app.engine.screen().left);
    escreveContagem(jogo, 1);
}

void esgota(Jogo& jogo) {
    Banco& banco = jogo.app.banco;
    // The two stored amounts of extra time are cleared in one transaction, so that neither can
    // survive without the other.
    transacao(banco, [&] {
        AtualizaTempoExtraIncluido(banco, 0);
        AlteraTempoExtraJogoSalvo(banco, kJogador, jogo.idMundo, jogo.tipo, 0);
    });
    telaTempoEsgotado(jogo);
}

void atualizaTempoTotal(Jogo& jogo) {
    Relogio& relogio = jogo.tempoTotal;
    switch (jogo.tipo) {
        case TipoJogo::UmJogador:
            ++relogio.mundo;
            escreveTempoDoMundo(jogo);
            break;
        case TipoJogo::ContraComputador:
            if (--relogio.turno == 0) mudaJogador(jogo);
            // Written after mudaJogador, so that the label shows the value the change of player
            // leaves and not the 0.
            escreveTurno(jogo);
            break;
        case TipoJogo::ContraOTempo:
            gastaSegundo(relogio.contagem);
            // Written before the test, so that the label already shows the spent time when the
            // overlay opens over it.
            escreveContagem(jogo, 2);
            if (relogio.contagem.esgotada()) esgota(jogo);
            break;
    }
}

}  // namespace

void iniTempoTotalNivel(Jogo& jogo) {
    App& app = jogo.app;
    // The count goes on from the world's stored total. A missing or negative value starts it at 0.
    jogo.tempoTotal.mundo = std::max(buscaTempo(app.banco, kJogador, jogo.idMundo, jogo.tipo).value_or(0), 0);
    jogo.textoTempoTotal =
        newText(jogo.mesa, {.at = {app.engine.screen().left + 30 * app._Escala, jogo.textoNivelJogo->y},
                            .fontSize = kTamanho * app._Escala});
    // The left edge is held, so a longer time grows to the right.
    jogo.textoTempoTotal->anchor.x = 0;
    escreveTempoDoMundo(jogo);
}

void iniTempoTotal(Jogo& jogo) {
    jogo.tipo == TipoJogo::ContraComputador ? iniTurno(jogo) : iniContagem(jogo);
}

Largada leLargada(const Jogo& jogo) {
    // Reads the database afresh at each call, so it must follow any change to the stored game. The
    // cards must be laid already, since their number enters the reckoning.
    Banco& banco = jogo.app.banco;
    return largada(ObtemJogoSalvo(banco, jogo.idMundo, jogo.tipo).value_or(JogoSalvo{}),
                   ObtemTempoExtraIncluido(banco).value_or(0), jogo.nivel, jogo.cartas.size());
}

void ligaRelogio(Jogo& jogo) {
    // Only the turn clock has a strip behind it; the others leave this empty.
    if (jogo.backgroundTempo) jogo.backgroundTempo->alpha = 0.3F;
    jogo.textoTempoTotal->alpha = 1;
    jogo.tempoJogo = jogo.aCadaSegundo([&jogo] { atualizaTempoTotal(jogo); });
}

int geraTempoFinalNivel(Jogo& jogo) {
    jogo.app.engine.timers.cancel(jogo.tempoJogo);
    return jogo.tipo == TipoJogo::ContraComputador ? jogo.tempoTotal.turno : jogo.tempoTotal.mundo;
}

void zeraTempo(Jogo& jogo) {
    jogo.tempoTotal.turno = kSegundosPorTurno;
    escreveTurno(jogo);
}

void concedeSegundos(Jogo& jogo, int segundos) {
    AdicionaTempoExtraIncluido(jogo.app.banco, segundos);
    // The running count must get the seconds too: on leaving the level, Voltar writes this field
    // over the stored amount, and a grant made only in the database would be lost.
    jogo.tempoTotal.contagem.banco += segundos;
    escreveContagem(jogo, 1);
}
