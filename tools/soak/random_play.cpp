// A player who taps at random. It peeks at the cards and knows the buttons, or it would never get far.
#include "engine/random.h"
#include "soak/play.h"
#include "soak/session.h"
#include "texts/carrossel.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Estado = Carta::Estado;

constexpr int kGames = 400;
constexpr int kGamesInShortRun = 12;
constexpr int kActionsPerGame = 2500;
constexpr int kFrame = 16;

constexpr Traducao kClosePanel{"Fechar", "Cerrar", "Close"};
constexpr Traducao kPutOffRating{"Voltar", "Volver", "Return"};

// Drives a session by draws from one seeded generator, so that its choices hang on the seed and on
// what the game shows. act() takes one random step, whatever is on the screen; finish() then plays
// sensibly from there, which shows that the random taps have not left the game stuck. Buttons are
// looked up by picture or label, and one that is not there makes the tap do nothing.
class RandomPlayer {
public:
    RandomPlayer(Session& session, std::uint64_t seed, Tally& tally)
        : session_(session), random_(seed), tally_(tally) {}

    // One action, and the pause after it.
    void act() {
        // Of 100 actions about 12 meddle. Of the other 88 about 62 first try to close something,
        // and play only if nothing was there to close; the remaining 26 play on under whatever is
        // open.
        if (chance(12)) {
            meddle();
        } else if (!(chance(70) && dismiss())) {
            session_.level() != nullptr ? play(*session_.level()) : useMenu();
        }
        pause();
        ++tally_["actions"];
    }

    // From wherever the game stands, sensible play must end the level and reach the menu.
    void finish() {
        session_.send("cancel");
        session_.wait(200);  // a raised error has then had its way
        constexpr int kMostSteps = 3000;
        int steps = 0;
        // A level that has left the screen counts as ended too. At 270 ms a step, 3000 steps leave
        // 810 seconds of game time.
        for (; session_.level() != nullptr && !session_.level()->completo(); ++steps) {
            require(steps < kMostSteps, "the level cannot be finished");
            if (!dismiss()) playWell(*session_.level());
            session_.wait(270);
        }
        if (steps > 0) ++tally_["levels finished from where the taps stopped"];

        // It is not enough that no level is on: the exit button must be showing too. Each step
        // closes a panel, or else answers yes, or else goes back.
        for (steps = 0; session_.level() != nullptr || !session_.find("btSair.png"); ++steps) {
            require(steps < kMostSteps, "the menu cannot be reached");
            if (!dismiss() && !session_.tap(text(texto::kSim))) session_.tap(text(texto::kVoltar));
            session_.wait(270);
        }
    }

private:
    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    // The list must not be empty, since there would be no element to give.
    template <class List>
    auto anyOf(const List& list) {
        return list[random_.index(list.size())];
    }
    const std::string& text(int key) { return session_.app().allTexto[key]; }

    // In milliseconds from now. That is where the races are.
    int justBeforeNextStep() {
        const engine::Engine& engine = session_.app().engine;
        // With nothing due the difference is zero, and the clamp gives one frame. A step due in
        // 1000 ms and a draw of 100 give 900; one due in 120 ms and a draw of 250 give -130, which
        // becomes 16.
        const Millis untilDue = engine.nextDue().value_or(engine.now()) - engine.now();
        return std::clamp(static_cast<int>(untilDue.count()) - random_.between(0, 250), kFrame, 3000);
    }

    // Mostly a frame, or a part of a card's turn.
    void pause() {
        // Only a roll of 100 brings the long pause of 8 to 10 seconds; 35 in 100 pauses last a
        // single frame.
        const int dice = random_.between(1, 100);
        session_.wait(dice <= 35   ? kFrame
                      : dice <= 70 ? random_.between(kFrame, 300)
                      : dice <= 85 ? justBeforeNextStep()
                      : dice <= 99 ? random_.between(300, 2000)
                                   : random_.between(8000, 10000));
    }

    // Anywhere but on the button that ends the program.
    Point somewhere() {
        const engine::Rect screen = session_.app().engine.screen();
        const auto across = [&](float length) {
            return static_cast<float>(random_.between(0, static_cast<int>(length)));
        };
        // The test for an empty screen keeps anyOf from drawing out of an empty list.
        const bool aimed = chance(60) && !session_.screen().empty();
        const Point at = aimed ? anyOf(session_.screen()).bounds.center()
                               : Point{across(screen.right), across(screen.bottom)};
        // The square reaches one unit to each side of the point, so a tap right beside the exit
        // button counts as a hit too.
        const bool exits = std::ranges::any_of(session_.screen(), [&](const host::Seen& seen) {
            return seen.name.ends_with("btSair.png") &&
                   seen.bounds.touches({at.x - 1, at.y - 1, at.x + 1, at.y + 1});
        });
        // Draws a whole new point, aimed or not, until one misses the button.
        return exits ? somewhere() : at;
    }

    void meddle() {
        const int dice = random_.between(1, 100);
        if (dice <= 40) {
            session_.touch("tap", somewhere());
        } else if (dice <= 60) {
            drag();
        } else if (dice <= 85) {
            session_.tap("btConfigA.png");
        } else if (dice <= 92) {
            session_.send("system suspend");
            // One suspension in five lasts a day, the others five seconds.
            session_.wait(chance(20) ? 24 * 3600 * 1000 : 5000);
            session_.send("system resume");
            ++tally_["suspends"];
        } else if (dice <= 97) {
            session_.tap(anyOf(std::array{"btPlayA.png", "btLegendaDireitaA.png", "btLegendaEsquerdaA.png"}));
        } else if (dice <= 99) {
            session_.tap(text(texto::kVoltar));
        } else {
            // The one command after which Session::send lets an error line pass.
            session_.send("fail");
            ++tally_["errors raised"];
        }
    }

    // The finger may stay down while the screen changes under it.
    void drag() {
        // Follows the finger, so that the release comes where the last move ended. With no moves
        // drawn, the release follows the press at once.
        Point at = somewhere();
        session_.touch("press", at);
        for (int moves = random_.between(0, 3); moves > 0; --moves) {
            pause();
            if (chance(70)) session_.touch("move", at = somewhere());
        }
        chance(85) ? session_.touch("release", at) : session_.send("cancel");
        ++tally_["drags"];
    }

    // Closes the topmost thing that is in the way of play, if there is any.
    bool dismiss() {
        // The language can change in the middle of a game, so each label is tried in all three.
        // The search stops at the first tap that finds its target, so one call closes one thing at
        // most.
        const auto inAnyLanguage = [&](const Traducao& label) {
            return std::ranges::any_of(std::array{Lingua::pt, Lingua::es, Lingua::en},
                                       [&](Lingua language) { return session_.tap(label[language]); });
        };
        return session_.tap("OK") || inAnyLanguage(kClosePanel) || inAnyLanguage(kPutOffRating) ||
               session_.tap("btFecharConfA.png");
    }

    void useSettings() {
        // The flag may be that of the language in use, or not be on the screen, so a switch is
        // counted by its effect and not by the tap.
        const Lingua before = session_.app().setLanguage;
        session_.tap(chance(10) ? anyOf(std::array{"btBrasil.png", "btEspanha.png", "btEstadosUnidos.png"})
                                : anyOf(std::array{"btSomA.png", "btSomB.png", "btNotiA.png", "btNotiB.png",
                                                   "btContinue_ads.png", "btPause_ads.png"}));
        if (session_.app().setLanguage != before) ++tally_["language switches"];
    }

    void useMenu() {
        if (session_.find("btFecharConfA.png")) return useSettings();
        // If the drawn answer is not on the screen, no question is taken to be open, and the menu
        // itself is used.
        if (session_.tap(text(chance(85) ? texto::kSim : texto::kNao))) return;
        const auto arrow = session_.find("btDireitaA.png");
        if (!arrow) return;

        const Point centre = session_.app().centro();
        const int dice = random_.between(1, 100);
        if (dice <= 30) {
            // The arrow lends its height: the tap lands level with it, in the middle of the
            // screen.
            session_.touch("tap", {centre.x, arrow->y});
        } else if (dice <= 60) {
            // The left arrow is listed twice, and so gets two taps in three.
            session_.tap(anyOf(std::array{"btEsquerdaA.png", "btEsquerdaA.png", "btDireitaA.png"}));
        } else if (dice <= 94) {
            session_.tap("btDireitaTipoA.png");
        } else if (const auto panel = session_.find("1º")) {
            // Drags the panel upwards, by 40 and then to 120 above where it was taken. The help
            // below is opened only when this panel is not there.
            session_.touch("press", *panel);
            session_.touch("move", *panel - Point{0, 40});
            session_.touch("release", *panel - Point{0, 120});
        } else {
            session_.tap(text(texto::kComoJogar));
        }
    }

    void play(const Jogo& jogo) {
        if (session_.find("btFecharConfA.png") && chance(50)) return useSettings();
        if (jogo.tempoEsgotado && chance(60)) {
            // Continuing is listed twice, and so is drawn twice in six.
            const int option = anyOf(std::array{texto::kOpcao1, texto::kOpcao2, texto::kOpcao3,
                                                texto::kOpcao4, texto::kContinuar, texto::kContinuar});
            if (session_.tap(text(option))) ++tally_["taps on the time-out's buttons"];
        } else if (jogo.tipo == TipoJogo::ContraOTempo && chance(2)) {
            session_.tap(text(texto::kVoltar));  // which leaves a game to be resumed
        } else if (chance(jogo.contAcertos + 2 == jogo.cartas.size() ? 15 : 2)) {
            // Likelier, 15 in 100 instead of 2, when contAcertos is two short of the number of
            // cards, as with 10 of 12: the end of the level and the end of the time can then meet.
            playAtTheLastMoment(jogo);
        } else if (chance(skill_)) {
            playWell(jogo);
        } else {
            tapCard(anyOf(jogo.cartas));
        }
    }

    // Lets the turn or the countdown run almost out, so that cards are still turning when it does.
    void playAtTheLastMoment(const Jogo& jogo) {
        const Contagem& countdown = jogo.tempoTotal.contagem;
        // Zero means that no time is running, and so there is no last moment to wait for.
        const int seconds = jogo.tempoTotal.turno + countdown.nivel + countdown.extra();
        if (!jogo.toquesLigados || seconds == 0) return;
        // Stops one second short: with 30 seconds left it waits 29,000 ms, and the next wait goes
        // close to the step that is due then.
        session_.wait(1000 * (seconds - 1));
        session_.wait(justBeforeNextStep());
        // The level can leave the screen during the waits or after the first tap, so it is asked
        // for anew each time and not taken from `jogo`.
        for (int taps = random_.between(1, 2); taps > 0 && session_.level() != nullptr; --taps)
            playWell(*session_.level());
    }

    // The best next tap, if there is any.
    void playWell(const Jogo& jogo) {
        if (jogo.tempoEsgotado) {
            if (!session_.tap(text(texto::kContinuar))) session_.tap(text(texto::kOpcao2));
            return;
        }
        if (jogo.ehTreino()) {
            // In training only the indicated card is tapped; while none is indicated, nothing is.
            if (jogo.treino.indicada) tapCard(jogo.cartas[*jogo.treino.indicada]);
            return;
        }
        // A card that is still opening counts as open, so its partner can be tapped before the
        // turn is over.
        const auto first = std::ranges::find_if(jogo.cartas, [](const Carta& card) {
            return card.estado == Estado::Aberta || card.estado == Estado::Abrindo;
        });
        // With no card open, the first closed one will do. Otherwise it must pair with the open
        // one; the test for the end comes first, as `first` may not be read there. If no closed
        // card fits, there is no tap.
        const auto next = std::ranges::find_if(jogo.cartas, [&](const Carta& card) {
            return card.estado == Estado::Fechada &&
                   (first == jogo.cartas.end() || existePar(jogo.app.banco, first->conteudo, card.conteudo));
        });
        if (next != jogo.cartas.end()) tapCard(*next);
    }

    void tapCard(const Carta& card) { session_.touch("tap", card.casa); }

    Session& session_;
    engine::Random random_;
    Tally& tally_;
    // Must stay below random_: members are initialised in the order of their declaration, and this
    // one draws from it.
    int skill_ = random_.between(20, 95);  // in how many taps of a hundred it plays well
};

// Mostly small tables, which end often; some last levels, and so the computer at its quickest.
void spreadProgress(const SavedFile& file, engine::Random& random) {
    file.sql("UPDATE Jogador SET lingua = ''");
    for (const MundoDoMenu& entry : kCarrossel) {
        const int last = buscaNoCatalogo(entry.mundo)->levelMax;
        // Of ten worlds about eight get a level from 1 to 4, one gets any of its levels, and one
        // its last.
        const int dice = random.between(1, 10);
        file.setLevel(entry.mundo, dice <= 8   ? random.between(1, 4)
                                   : dice == 9 ? random.between(1, last)
                                               : last);
    }
}

// One job: 2500 actions on one saved file, in a single session. After each 500 the level is
// finished, the menu reached and the file checked, and the next 500 go on from there.
void playAtRandom(unsigned seed, const fs::path& directory, Tally& tally) {
    engine::Random random(seed);
    host::Options phone = somePhone(directory / "documents", seed);
    phone.demoAds = random.between(1, 3) == 1;
    phone.offline = random.between(1, 5) == 1;
    const SavedFile file = freshFile(phone.documents);
    spreadProgress(file, random);

    // The session copies the documents as it starts, so the progress must be in the file by now,
    // or a replay would begin from another state.
    Session session(phone, directory, tally);
    RandomPlayer player(session, seed, tally);
    for (int action = 1; action <= kActionsPerGame; ++action) {
        player.act();
        if (action % (kActionsPerGame / 5) != 0) continue;
        player.finish();
        file.requireSound();
        // With two arguments min() compares within a row, so a row with either column below zero
        // is listed, and the message shows it.
        requireEqual("the bank's debt",
                     file.sql("SELECT * FROM tbTempoExtra WHERE min(tempo, tempoExtra) < 0"), "");
    }
}

}  // namespace

Suite randomPlay(unsigned seed) {
    // These names must equal the tally's keys letter for letter: "drags", for one, is counted in
    // drag().
    Suite suite{.mustReach = {"levels ended, training", "levels resumed with pairs", "levels with a time-out",
                              "levels with a card turning at a time-out",
                              "levels with a card turning under the settings",
                              "levels with the computer under the settings", "language switches", "drags",
                              "suspends", "errors raised", "levels finished from where the taps stopped"}};
    for (const TipoJogo type : kTypes) suite.mustReach.push_back("levels ended, " + nameOf(type));
    for (int game = 0; game < kGames; ++game) {
        // Keeps the draws of different seeds apart: seed 1 gives 400 to 799, and seed 2 gives 800
        // to 1199.
        const unsigned draw = seed * kGames + game;
        suite.jobs.push_back(
            {fmt::format("game {:03}", game), game < kGamesInShortRun, std::bind_front(playAtRandom, draw)});
    }
    return suite;
}

}  // namespace soak
