// duplavo-staged SCENE DOCUMENTS: the game in its real window and loop, led quickly to a scene that is to be
// measured. The probe reports frames only from there on.
#include <fmt/format.h>

#include <deque>
#include <map>

#include "game/carta.h"
#include "game/memorizacao.h"
#include "host/desktop/desktop.h"
#include "host/services/local_services.h"
#include "menu/fundo.h"
#include "probe.h"
#include "startup.h"
#include "tables.h"

namespace {

// A frame is drawn after each step, so each must change the screen.
using Steps = std::deque<Callback>;

Callback measuredFrom(Callback step) {
    return [step = std::move(step)] {
        probe::setReporting(true);
        step();
    };
}

Steps largestLevel(App& app) {
    chooseLastLevel(app, kLargestWorld, TipoJogo::UmJogador);
    return {measuredFrom([&app] { dealChosenLevel(app); })};
}

// The largest table, from this long after its cards begin to turn face down.
Steps afterMemorising(App& app, Millis later) {
    chooseLastLevel(app, kLargestWorld, TipoJogo::UmJogador);
    const auto began = std::make_shared<Millis>();
    return {[&app, began] {
                *began = app.engine.now();
                dealChosenLevel(app);
            },
            measuredFrom([&app, began, later] {
                const size_t cards = app.engine.scenes.state<Jogo>()->cartas.size();
                app.engine.advanceTo(*began + tempoDeMemorizar(cards) + later);
            })};
}

Steps turningCards(App& app) {
    return afterMemorising(app, 1ms);
}

Steps stillTable(App& app) {
    return afterMemorising(app, 2s);
}

// The fullest table of each world, face up and face down, with the menu in between.
Steps everyWorld(App& app) {
    Steps steps;
    for (const MundoDoMenu& world : kCarrossel) {
        steps.emplace_back([&app, &world] {
            chooseLastLevel(app, world, TipoJogo::UmJogador);
            dealChosenLevel(app);
        });
        steps.emplace_back([&app] { app.engine.advance(20s); });
        steps.emplace_back([&app] { voltaAoMenu(app); });
    }
    steps.back() = measuredFrom(steps.back());
    return steps;
}

// A change for each frame, and more of them than are watched. The first use of a tile is among them.
Steps menuBackgrounds(App& app) {
    return Steps(200, measuredFrom([&app] { fundo(*app.engine.scenes.state<Menu>()); }));
}

void wander(Group& card, App& app) {
    const auto upTo = [&](float most) {
        return static_cast<float>(app.engine.random.between(0, static_cast<int>(most)));
    };
    app.engine.transitions.to(card, {.time = Millis(500 + upTo(1000)),
                                     .x = upTo(app._Largura),
                                     .y = upTo(app._Altura),
                                     .onComplete = [&card, &app] { wander(card, app); }});
}

// The largest table with more of its cards added, and all of them flying about.
Steps movingObjects(App& app) {
    constexpr size_t kObjects = 400;
    chooseLastLevel(app, kLargestWorld, TipoJogo::UmJogador);
    return {[&app] { dealChosenLevel(app); }, measuredFrom([&app] {
                Jogo& jogo = *app.engine.scenes.state<Jogo>();
                for (size_t i = 0; jogo.cartas.size() < kObjects; ++i) {
                    const Carta model = jogo.cartas[i];
                    mostraFace(jogo, novaCarta(jogo, model.conteudo, model.casa), Resposta::Normal);
                }
                for (const Carta& carta : jogo.cartas) wander(*carta.corpo, app);
            })};
}

const std::map<std::string_view, Steps (*)(App&)> kScenes{
    {"largest-level", largestLevel},       {"turning-cards", turningCards},
    {"still-table", stillTable},           {"every-world", everyWorld},
    {"menu-backgrounds", menuBackgrounds}, {"moving-objects", movingObjects}};

void play(Steps (*scene)(App&), const host::Options& options) {
    host::Desktop desktop(options);
    host::LocalServices services(desktop.engine, options, [](const nlohmann::json&) {});
    App app{desktop.engine, services.clients()};
    iniciaApp(app);
    app.engine.onError = {};  // the way back to the menu would be measured in the scene's place

    Steps steps{[&] {
        app.engine.advance(kMenuReady);
        std::ranges::move(scene(app), std::back_inserter(steps));
    }};
    int framesAtLastStep = 0;
    desktop.run([&] {
        if (steps.empty()) return;
        if (std::exchange(framesAtLastStep, probe::framesShown()) != probe::framesShown()) {
            steps.front()();
            steps.pop_front();
        }
        app.engine.post(10ms, [] {});  // or the loop would sleep on a still screen
    });
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3 || !kScenes.contains(argv[1])) throw std::invalid_argument("expected SCENE DOCUMENTS");
    probe::setReporting(false);
    play(kScenes.at(argv[1]), {.documents = argv[2]});
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "duplavo-staged: {}\n", error.what());
    return 1;
}
