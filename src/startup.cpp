/*
 * Sets the game up and keeps it running after errors. iniciaApp defines the two scenes, loads
 * music, notes and texts, and installs the handlers last; the opening screen waits for the Start
 * event. The error handler posts a delayed recupera, and the two share a pending flag and a count
 * of failed recoveries in App.
 */
#include "startup.h"

#include <algorithm>
#include <cctype>

#include "common/musica.h"
#include "common/navegacao.h"
#include "game/cena.h"
#include "game/notas.h"
#include "google/anuncios.h"
#include "menu/cena.h"

namespace {

constexpr Millis kEsperaDaRecuperacao = 100ms;
// A menu that cannot be built this many times in a row never will be.
constexpr int kTentativasDeRecuperacao = 3;

// Lower-cases the code first, because linguaDoCodigo compares exactly: "PT" becomes "pt" and gives
// Portuguese.
Lingua linguaDoAparelho(const App& app) {
    std::string codigo = app.engine.system.info().language;
    std::ranges::transform(codigo, codigo.begin(), [](unsigned char letra) { return std::tolower(letra); });
    return linguaDoCodigo(codigo);
}

bool systemEvents(App& app, engine::SystemEvent evento) {
    if (evento == engine::SystemEvent::Start) {
        armaPropaganda(app);
        iniADSeGoogle();
        iniTelaAbertura(app);
    } else if (evento == engine::SystemEvent::Resume) {
        aplicaTelaCheia(app);
    }
    return true;
}

void recupera(App& app) {
    // Cleared before the rebuild, so that an error reported from here on can post another try.
    app.recuperando = false;
    ++app.recuperacoesFalhas;  // stands if the next line throws
    VoltarTudoBug(app);
    app.recuperacoesFalhas = 0;
}

bool myUnhandledErrorListener(App& app, const engine::Error& erro) {
    if (!erro.message.empty()) {
        app.print("Erro: " + erro.message);
        app.print("StackTrace: " + erro.trace);
    }
    // The count returns to 0 only after a rebuild that did not throw. After three that threw in a
    // row it is 3, and no further try is posted.
    if (app.recuperacoesFalhas >= kTentativasDeRecuperacao) return false;
    // Not a timer: the time-out overlay would hold one back.
    if (!std::exchange(app.recuperando, true))
        app.engine.post(kEsperaDaRecuperacao, [&app] { recupera(app); });
    return true;
}

}  // namespace

void iniciaApp(App& app) {
    engine::Engine& engine = app.engine;
    engine.scenes.define(kTelaAbertura, app, criaTelaAbertura);
    engine.scenes.define(kUmJogador, app, criaUmJogador);
    engine.background = engine::kWhite;

    preparaMusica(app);
    app.sdNotas = carregaNotas(engine.audio);

    app.setLanguage = linguaDoAparelho(app);
    atualizaTexto(app);

    engine.onSystemEvent = [&app](engine::SystemEvent evento) { return systemEvents(app, evento); };
    engine.input.onKey = [](const engine::Key&) { return false; };  // every key keeps its usual meaning
    engine.onError = [&app](const engine::Error& erro) { return myUnhandledErrorListener(app, erro); };
}
