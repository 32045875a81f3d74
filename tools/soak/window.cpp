/*
 * Plays one level in the real window while no audio driver can be opened. The window's loop calls
 * step() at each wake, which acts on what is showing: it picks a world in the menu, taps the pairs
 * in the level, and asks for the exit once the level is complete. Then the log and the saved file
 * are checked.
 */
#include "soak/window.h"

#include "files.h"
#include "game/jogo.h"
#include "game/sorteio.h"
#include "host/desktop/desktop.h"
#include "menu/menu.h"
#include "soak/play.h"
#include "startup.h"

namespace soak {
namespace {

// Its cards play notes.
constexpr const char* kWorld = "Notas Musicais II";

void tap(engine::Engine& engine, Point at) {
    engine.input.press(at);
    engine.input.release(at);
}

// Called whenever the window's loop wakes.
void step(App& app) {
    engine::Engine& engine = app.engine;
    if (const Menu* menu = engine.scenes.state<Menu>(); menu != nullptr && !menu->btMundos.empty()) {
        tap(engine, menu->btMundos.front()->position());
    } else if (const Jogo* jogo = engine.scenes.state<Jogo>(); jogo != nullptr && jogo->completo()) {
        engine.system.requestExit();
    } else if (jogo != nullptr && engine.transitions.count() == 0) {
        // Reached only when nothing is in transition, so the taps do not fall on cards still
        // turning.
        std::vector<std::string> contents;
        for (const Carta& card : jogo->cartas) contents.push_back(card.conteudo);
        for (const Posicao place : identificaPares(app.banco, contents))
            tap(engine, jogo->cartas[place].casa);
    }
}

}  // namespace

void playWithoutAudioDevice(const std::filesystem::path& directory, Tally& tally) {
    // SDL chooses its audio driver by this variable, so it must be set before the desktop is made.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const host::Options options{.documents = directory};
    host::Desktop desktop(options);
    host::LocalServices services(desktop.engine, options, [](const nlohmann::json&) {});
    App app{desktop.engine, services.clients()};
    app.MundoAtualSelecao = kWorld;
    iniciaApp(app);
    // Returns after step() has asked for the exit, so the log is read when the play is over.
    desktop.run([&] { step(app); });

    const std::string console = files::read(directory / "log").value_or("");
    require(console.find("no audio device") != std::string::npos, "the game does not say why it is silent");
    require(console.find("Erro: ") == std::string::npos, "there was an error");
    // Winning level 1 stores 2 as the level reached.
    require(SavedFile(directory).level(kWorld, TipoJogo::UmJogador) == 2, "the level is not stored");
    ++tally["the game works without an audio device"];
}

}  // namespace soak
