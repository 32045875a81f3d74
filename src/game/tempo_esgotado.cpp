/*
 * Stops a game whose countdown has run out and offers four ways on. telaTempoEsgotado pauses the
 * timers, covers the table and builds the options, keeping all of it in jogo.tempoEsgotado. Taking
 * an option changes the stored game or the clock, switches the others off and brings the continue
 * button. That button closes the overlay and resumes the timers; after options 3 and 4 it also has
 * the level dealt again.
 */
#include "game/tempo_esgotado.h"

#include <fmt/format.h>

#include "game/jogada.h"
#include "game/relogio.h"
#include "game/saidas.h"
#include "google/anuncios.h"

namespace {

constexpr int kSegundosDoSaque = 10;
constexpr int kSegundosDoVideo = 30;
constexpr Millis kEsperaDaRecarga = 100ms;

constexpr engine::Size kBotao{70, 25};
constexpr float kTamanhoDoRotulo = 17;

// Only for while the overlay is open.
TempoEsgotado& tela(Jogo& jogo) {
    return jogo.tempoEsgotado.value();  // NOLINT(bugprone-unchecked-optional-access): it throws
}

void acaoOp41(Jogo& jogo) {
    // This timer is made after the pause, so it is not in the list of those to resume. When it
    // fires, the level is dealt from what option 3 or 4 has stored.
    jogo.depois(kEsperaDaRecarga, [&jogo] { proximoNivel(jogo); });
    acaoContinuar(jogo);
}

// A choice rules out the others, and brings the button that acts on it.
void escolhe(Jogo& jogo, void (*aoContinuar)(Jogo&)) {
    const App& app = jogo.app;
    for (const auto& botao : tela(jogo).btOp) botao->setEnabled(false);
    // Option 1 can come here several times, and the first continue button serves for all of them.
    if (tela(jogo).btContinuar) return;
    tela(jogo).btContinuar = novoBotaoComTexto(app, *tela(jogo).painel,
                                               {.label = app.allTexto[texto::kContinuar],
                                                .at = {app._CentroX, app._CentroY + 95 * app._Escala},
                                                .size = {90, 25},
                                                .fontSize = kTamanhoDoRotulo,
                                                .fill = {0.2F, 0.8F, 0.3F},
                                                .pressedFill = cor::kAzulClaro,
                                                .onRelease = [&jogo, aoContinuar] { aoContinuar(jogo); }});
}

void mostraSaldo(Jogo& jogo) {
    const int saldo = ObtemTempoExtra(jogo.app.banco).value_or(0);
    // The front button is option 1, because kOpcoes lists it first. A balance of 25 seconds allows
    // two withdrawals; at 5 the button goes off.
    tela(jogo).btOp.front()->setEnabled(saldo >= kSegundosDoSaque);
    tela(jogo).textoOp1->setText(fmt::format("{}{}s.", jogo.app.allTexto[texto::kUsarTempoExtra], saldo));
}

// The only option that can be taken again.
void acaoOp1(Jogo& jogo) {
    // Taking from the balance and granting to the level belong together: a failure between them
    // must not cost the player the seconds or give them twice.
    transacao(jogo.app.banco, [&] {
        AdicionaTempoExtra(jogo.app.banco, -kSegundosDoSaque);
        concedeSegundos(jogo, kSegundosDoSaque);
    });
    escolhe(jogo, acaoContinuar);
    // This must follow escolhe, which has switched off every option; here the first comes back on
    // if the balance still allows it.
    mostraSaldo(jogo);
}

// A video's reward is given at once, whether or not there is a video to show.
void acaoOp2(Jogo& jogo) {
    GameADSMostra(jogo.app, AdKind::RewardedVideo);
    concedeSegundos(jogo, kSegundosDoVideo);
    escolhe(jogo, acaoContinuar);
}

void acaoOp3(Jogo& jogo) {
    GameADSMostra(jogo.app, AdKind::RewardedVideo);
    // Only the stored game changes now. The table stays as it is until the continue button has it
    // dealt again.
    AlteraJogoSalvo(jogo.app.banco, kJogador, jogo.idMundo, jogo.tipo, nivelRecomecado(jogo.nivel));
    escolhe(jogo, acaoOp41);
}

void acaoOp4(Jogo& jogo) {
    recomecaMundo(jogo.app.banco, jogo.idMundo, jogo.tipo);
    escolhe(jogo, acaoOp41);
}

// One row of the overlay. The two numbers are positions in app.allTexto, and `y` is measured
// before scaling.
struct Opcao {
    int rotulo;
    int descricao;
    float y;  // from the centre of the screen
    Color cor;
    Color contorno;
    void (*acao)(Jogo&);
};

// The withdrawal must stay first, as mostraSaldo relies on the first button and the first
// description. The rows lie 40 units apart, from -65 to 55, and the continue button takes the next
// step at 95.
constexpr auto kOpcoes = std::to_array<Opcao>({
    {texto::kOpcao1, texto::kUsarTempoExtra, -65, cor::kVerdeClaro, engine::kClear, acaoOp1},
    {texto::kOpcao2, texto::kVideoPorTempo, -25, {1, 0.8F, 0.5F}, engine::kClear, acaoOp2},
    {texto::kOpcao3, texto::kVideoERepetir, 15, Color::grey(0.85F), engine::kClear, acaoOp3},
    {texto::kOpcao4, texto::kVoltarAoNivel1, 55, Color::grey(0.62F), engine::kBlack, acaoOp4},
});

void montaOpcao(Jogo& jogo, engine::Rect quadro, const Opcao& opcao) {
    const App& app = jogo.app;
    const float escala = app._Escala;
    // The 0 is only a placeholder: button and description are both set by their left edges
    // afterwards.
    const Point linha{0, app._CentroY + opcao.y * escala};

    const auto botao = novoBotaoComTexto(app, *tela(jogo).painel,
                                         {.label = app.allTexto[opcao.rotulo],
                                          .at = linha,
                                          .size = kBotao,
                                          .fontSize = kTamanhoDoRotulo,
                                          .fill = opcao.cor,
                                          .pressedFill = cor::kAzulClaro,
                                          .outline = opcao.contorno,
                                          .onRelease = [&jogo, acao = opcao.acao] { acao(jogo); }});
    botao->setLeft(quadro.left + 15 * escala);
    tela(jogo).btOp.push_back(botao);

    const auto descricao =
        newText(*tela(jogo).painel, {.text = app.allTexto[opcao.descricao],
                                     .at = linha,
                                     .fontSize = 12 * escala,
                                     .width = quadro.width() - (kBotao.width + 24) * escala});
    descricao->setLeft(botao->bounds().right + 5 * escala);
    // Holds on to the first description alone, which mostraSaldo rewrites with the balance.
    if (!tela(jogo).textoOp1) tela(jogo).textoOp1 = descricao;
}

}  // namespace

void telaTempoEsgotado(Jogo& jogo) {
    App& app = jogo.app;
    const auto painel = jogo.group.add<Group>();
    painel->absorbTouches();
    // The state must be set before the options are built, as they reach the panel through tela,
    // which throws while it is empty. The list of paused timers is kept so that exactly those are
    // resumed.
    jogo.tempoEsgotado = {.painel = painel, .pausados = app.engine.timers.pauseAll()};

    const auto quadro = novaImagem(app, *painel, "others/" + app.allTexto[texto::kImgTempoEsgotado],
                                   {app._CentroX, app._CentroY - 20 * app._Escala});
    for (const Opcao& opcao : kOpcoes) montaOpcao(jogo, quadro->bounds(), opcao);
    mostraSaldo(jogo);

    desligaBotoesJogo(jogo);
    jogo.btConfig->setEnabled(false);
    voltaUltimaSelecao(jogo);
}

void acaoContinuar(Jogo& jogo) {
    tela(jogo).painel.remove();
    ligaBotoesJogo(jogo);
    jogo.btConfig->setEnabled(true);
    alteraTempos(jogo.app.engine.timers, tela(jogo).pausados, AcaoTempo::Retomar);
    // Cleared last, since the lines above still read the panel and the paused timers from it.
    jogo.tempoEsgotado.reset();
}
