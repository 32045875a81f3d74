/*
 * Sets up a level for one player, whether in training, alone or against the computer.
 * criaUmJogador() refreshes the texts, lays background, buttons and table, settles the music, and
 * then starts the clock and, against the computer, draws who begins. The settings button is given
 * seguraNivel(), which halts the level's timers and touches and returns the function that sets
 * them going again.
 */
#include "game/cena.h"

#include "common/configuracao.h"
#include "common/musica.h"
#include "common/navegacao.h"
#include "game/computador.h"
#include "game/fundos.h"
#include "game/mesa.h"
#include "game/notas.h"
#include "game/relogio.h"
#include "game/saidas.h"
#include "game/treino.h"
#include "google/anuncios.h"

namespace {

// Under the settings the level's timers stand still, but cards finish turning and the computer plays on.
Callback seguraNivel(Jogo& jogo) {
    engine::Timers& timers = jogo.app.engine.timers;
    // The copy lives inside the game, as the function returned below refers to it until it resets
    // sobConfig.
    ListaDeTempos& pausados = jogo.sobConfig.emplace(jogo.listaTempos);
    // Timers that were already paused are left out, or closing the settings would start them too.
    std::erase_if(pausados, [&](engine::TimerId tempo) { return !timers.isRunning(tempo); });
    alteraTempos(timers, pausados, AcaoTempo::Pausar);

    // Has to be read before the touches are switched off, so that they come back only if they were
    // on.
    const bool tinhaToques = jogo.toquesLigados;
    desligaBotoesJogo(jogo);
    return [&jogo, &timers, &pausados, tinhaToques] {
        // A miss may have passed the turn meanwhile.
        if (tinhaToques && jogo.oponente.jogador == Lado::Jogador) ligaBotoesJogo(jogo);
        // Must precede the reset, which destroys the list that pausados refers to.
        alteraTempos(timers, pausados, AcaoTempo::Retomar);
        jogo.sobConfig.reset();
    };
}

void montaBotoes(Jogo& jogo) {
    App& app = jogo.app;
    jogo.btConfig = novoBotaoConfig(app, jogo.mesa, [&jogo] {
        // jogo.btConfig is read when the button is tapped, by which time the assignment around
        // this has been made.
        telaConfig(jogo.app, {jogo.group, jogo.btConfig, [&jogo] { return seguraNivel(jogo); },
                              [&jogo] { Voltar(jogo); }});
    });
    jogo.btVoltar = novoBotaoComTexto(app, jogo.mesa,
                                      {.label = app.allTexto[texto::kVoltar],
                                       .size = {70, 20},
                                       .fontSize = 12,
                                       .fill = Color::grey(0.8F),
                                       .pressedFill = Color::grey(0.6F),
                                       .onRelease = [&jogo] { Voltar(jogo); }});
    jogo.btVoltar->setLeft(app.engine.screen().left + 10);
    jogo.btVoltar->setBottom(app.topoDoBanner() - 20);
}

void montaTocarNota(Jogo& jogo) {
    const App& app = jogo.app;
    const float direita = app.engine.screen().right;
    jogo.btEmiteTom = novoBotao(app, jogo.mesa, "btPlay", [&jogo] { emiteTom(jogo); });
    jogo.btEmiteTom->setRight(direita - 20 * app._Escala);
    jogo.btEmiteTom->setBottom(app.topoDoBanner());
    // Starts out disabled, so no note can be asked for until it is enabled elsewhere.
    jogo.btEmiteTom->setEnabled(false);

    // The button's position serves for the height; setRight() below then replaces the horizontal
    // part.
    const auto textoTocarNota = newText(jogo.mesa, {.text = app.allTexto[texto::kTocarNota],
                                                    .at = jogo.btEmiteTom->position(),
                                                    .font = Font::systemBold(),
                                                    .fontSize = 15 * app._Escala});
    textoTocarNota->setRight(direita - 50 * app._Escala);
}

}  // namespace

void criaUmJogador(Jogo& jogo) {
    App& app = jogo.app;
    aplicaTelaCheia(app);
    atualizaTexto(app);  // one of its texts names the world in play
    montaFundo(jogo);
    // Needs the refreshed app.allTexto, from which the back button takes its label.
    montaBotoes(jogo);

    carregaMundoSelecionado(app.banco, app.opcaoMundo);
    if (jogo.ehTreino()) {
        montaMesaTreino(jogo);
        montaSetasDaLegenda(jogo);
    } else {
        montaMesa(jogo);
    }
    // The names are compared whole, accents included. "Notas Musicais II" also goes without music
    // but gets no play button.
    if (app.opcaoMundo == "Música") montaTocarNota(jogo);

    // Music would cover the notes.
    app.liberaMusica = app.opcaoMundo != "Música" && app.opcaoMundo != "Notas Musicais II";
    if (!app.liberaMusica) paraMusica(app);

    // Only the plain one-player type uses the level's own clock; any other type takes the general
    // one.
    jogo.tipo == TipoJogo::UmJogador ? iniTempoTotalNivel(jogo) : iniTempoTotal(jogo);
    if (jogo.tipo == TipoJogo::ContraComputador) sorteiaQuemComeca(jogo);

    if (app.adMobCarregado) GameADSMostra(app, AdKind::Banner);
    interacao(app);
}
