/*
 * Leads from the menu into a game. acaoMundo puts the chosen world into App and lets its stored
 * level decide: start at once, ask whether to continue, or only write a message. Both the answers
 * and the training end in iniJogo, which updates the database and then changes the scene. It reads
 * the world and the type from App, so these must be set before.
 */
#include "menu/partida.h"

#include <fmt/format.h>

#include "common/navegacao.h"

namespace {

void iniJogo(Menu& menu, bool continuaMundo) {
    App& app = menu.app;
    transacao(app.banco, [&] {
        AtualizaTempoAvaliacao(app.banco);
        if (!continuaMundo) recomecaMundo(app.banco, ObtemMundo(app.banco, app.opcaoMundo), app.posTipos);
    });
    trocaCena(app, kUmJogador);
}

void acaoSimContinuar(Menu& menu) {
    iniJogo(menu, true);
}

void acaoNaoContinuar(Menu& menu) {
    iniJogo(menu, false);
}

void perguntaSeContinua(Menu& menu, int nivel) {
    const App& app = menu.app;
    atualizaItensTela(menu.itensJogo, 0);
    atualizaItensTela(menu.itensMenu, 0);

    const auto textoContinuaJogo =
        newText(menu.group, {.text = fmt::format("{}{}?", app.allTexto[texto::kContinuarNivel], nivel),
                             .at = app.centro(),
                             .font = Font::systemBold(),
                             .fontSize = 30 * app._Escala,
                             .color = engine::kBlack});
    // The length depends on the language and the level, so the text is fitted to the screen.
    textoContinuaJogo->shrinkToFit(app.engine.screen().size());
    montaSimENao(menu, menu.group, app._CentroY + 40 * app._Escala, acaoSimContinuar, acaoNaoContinuar);
}

}  // namespace

void acaoMundo(Menu& menu) {
    App& app = menu.app;
    app.opcaoMundo = menu.mundo().mundo;
    app.idLinguaMundo = menu.mundo().idLingua;

    const auto nivel = ObtemNivelMundoJogador(app.banco, app.opcaoMundo, app.posTipos);
    // At level 1 there is nothing to continue, so no question is asked. Level 7 asks; with no
    // level or 0, buscaTempo decides.
    if (nivel == 1) {
        iniJogo(menu, true);
    } else if (nivel.value_or(0) != 0 ||
               buscaTempo(app.banco, kJogador, ObtemMundo(app.banco, app.opcaoMundo), app.posTipos)) {
        // Also where the row is there but its level makes no sense: answering "No" is what repairs it.
        perguntaSeContinua(menu, nivel.value_or(0));
    } else {
        app.print(fmt::format("No progress is stored for \"{}\" in this game type", app.opcaoMundo));
    }
}

void acaoComoJogar(Menu& menu) {
    App& app = menu.app;
    app.TipoAtualSelecao = TipoJogo::UmJogador;
    // Copies TipoAtualSelecao into posTipos, which iniJogo goes by; without it, the type shown
    // before would be the one restarted.
    selecionaTipo(menu);
    app.opcaoMundo = kTreinamento;
    app.idLinguaMundo = texto::kTreinamento;
    iniJogo(menu, false);
}

void montaSimENao(Menu& menu, Group& grupo, float y, void (*sim)(Menu&), void (*nao)(Menu&)) {
    const App& app = menu.app;
    // acao is copied into the button's callback, which runs after this function has returned.
    const auto resposta = [&](int rotulo, float x, Color cor, Color pressionado, void (*acao)(Menu&)) {
        novoBotaoComTexto(app, grupo,
                          {.label = app.allTexto[rotulo],
                           .at = {app._CentroX + x * app._Escala, y},
                           .size = {70, 25},
                           .fontSize = 20,
                           .fill = cor,
                           .pressedFill = pressionado,
                           .outline = cor::kContorno,
                           .onRelease = [&menu, acao] { acao(menu); }});
    };
    // The two colours are swapped, so a pressed answer looks like the other one at rest.
    resposta(texto::kSim, -60, cor::kVerdeClaro, cor::kAzulClaro, sim);
    resposta(texto::kNao, 60, cor::kAzulClaro, cor::kVerdeClaro, nao);
}
