// The game's use of the game services and the ad network.
#include <set>

#include "config.h"
#include "game/GameTest.h"
#include "game/conquistas.h"
#include "google/anuncios.h"
#include "google/classificacao.h"
#include "google/envios.h"
#include "texts/carrossel.h"

namespace {

// Answers only when, and as, a test tells it to.
struct ScriptedGames : engine::GameServices {
    bool connected = true;
    // A newer request replaces the older listener under the same key. Tests that need an old one
    // must copy it first.
    std::map<std::string, Listener> asked;  // the latest request of each kind; of each board, by its id

    // Nothing is kept here, because the test about the client's start calls the callback itself.
    void init(Listener /*listener*/) override {}
    void signIn(Listener listener) override { asked["sign-in"] = listener; }
    bool isConnected() const override { return connected; }
    void askIsConnected(Listener listener) override { asked["connection"] = listener; }
    void loadBoards(Listener listener) override { asked["boards"] = listener; }
    void loadTopScores(const std::string& board, int /*limit*/, Listener listener) override {
        asked[board] = listener;
    }
    void submitScore(const std::string& /*board*/, std::int64_t /*score*/, Listener listener) override {
        asked["submit"] = listener;
    }
    void unlock(const std::string& /*id*/, Listener listener) override { asked["unlock"] = listener; }
    void showLeaderboards(Listener /*listener*/) override {}
    void showAchievements(Listener listener) override { asked["achievements"] = listener; }
};

class Online : public GameTest {
protected:
    ScriptedGames games;

    // The client has to be in place before `launch()`, which starts the player that uses it. Tests
    // call this before they look anything up in `asked`.
    void useScriptedClient() {
        clients.games = &games;
        launch();
    }
    std::string board(std::string_view world) { return BuscaCodigoPlacar(banco(), id(world)).value(); }
    // Deals the world at its last level, so playing to the end takes a single level.
    void finish(std::string_view world) {
        deal(world, buscaNoCatalogo(world)->levelMax);
        playToTheEnd();
    }
    size_t interstitials() {
        return static_cast<size_t>(std::ranges::count(player->events("ad-show", "kind"), "interstitial"));
    }
};

TEST_F(Online, ThePreloadReadsEachBoardOnceAndOnlyWhenConnected) {
    player->wait(1min);
    const auto boards = player->events("scores-load", "board");
    ASSERT_THAT(boards, SizeIs(53));
    // As many different boards as requests means that none was read twice.
    EXPECT_THAT(std::set(boards.begin(), boards.end()), SizeIs(53));
    EXPECT_EQ(boards.front(), board("Social"));
    EXPECT_EQ(boards.back(), board("Copa do Mundo Catar"));

    options.offline = true;
    launch();
    finish("Baralho");
    EXPECT_THAT(printed(), Not(Contains(StartsWith("carregaClassificacao"))));
    EXPECT_THAT(player->events("score"), IsEmpty());
    EXPECT_THAT(player->events("achievement"), IsEmpty());
    // Offline, nothing is sent to the services, yet the points towards the achievements are still
    // kept in the database.
    EXPECT_EQ(sql("SELECT count(*) FROM pontosConquista"), "3");
}

TEST_F(Online, OnlyAGoodResultChangesTheRankingAndOneThatComesDuringALevelWaitsForTheMenu) {
    useScriptedClient();
    player->tap("btDireitaA.png");
    // A copy, so it can still be called after `asked` has been cleared or holds a newer request.
    const auto answer = games.asked.at(board("Animais I"));
    const std::vector<engine::GameServices::Score> two{{"00:00:50", 1, "first"}, {"00:00:50", 1, "tied"}};
    // One result is marked as failed and the other carries no flag at all. Just an explicit false
    // counts as good. Their time of one second would come first in the ranking if either were
    // accepted.
    const auto sendBadResults = [&] {
        const std::vector<engine::GameServices::Score> other{{"00:00:01", 1, "wrong"}};
        answer({.isError = true, .scores = other});
        answer({.scores = other});
    };
    sendBadResults();
    EXPECT_TRUE(player->sees("1º") && player->sees("spinner"));

    // An empty board is an answer too, and ends the waiting for the rest of the run.
    answer({.isError = false});
    EXPECT_FALSE(player->sees("spinner"));
    play("Animais I");
    leave();
    EXPECT_FALSE(player->sees("spinner"));

    play("Animais I");
    // This good result arrives during the level and is held back. The two bad ones and the empty
    // one that follow must not push it out before the menu returns.
    answer({.isError = false, .scores = two});
    sendBadResults();
    answer({.isError = false});
    leave();
    // Equal times share a place and the next place is skipped: 1, 1, 3.
    EXPECT_TRUE(player->sees("1º - first") && player->sees("1º - tied") && player->sees("3º"));

    // Going left asks for "Social", which has had no answer yet. Going back asks for nothing,
    // because "Animais I" has already been answered.
    games.asked.clear();
    player->tap("btEsquerdaA.png");
    EXPECT_TRUE(player->sees("1º"));
    player->tap("btDireitaA.png");
    EXPECT_THAT(games.asked, ElementsAre(testing::Key(board("Social"))));
}

TEST_F(Online, AnOddNameStaysOnItsLineAndClearOfItsTime) {
    useScriptedClient();
    player->tap("btDireitaA.png");
    // A name far too wide, one with line breaks and a zero byte, and one that is not valid UTF-8.
    // The explicit length of 6 keeps the zero byte, at which the string would otherwise end.
    for (const std::string& name :
         {std::string(5000, 'W'), std::string("a\nb\r\0c", 6), std::string(90, '\xff')}) {
        games.asked.at(board("Animais I"))({.isError = false, .scores = {{"12:34:56", 1, name}}});
        // Kept in a variable because `row` points into it.
        const auto screen = player->screen();
        const auto row =
            std::ranges::find_if(screen, [](const auto& seen) { return seen.name.starts_with("1º - "); });
        ASSERT_NE(row, screen.end());
        EXPECT_LT(row->bounds.right, player->find("12:34:56").bounds.left);
        // A height below 25 means that the name did not wrap onto a second line. The drawing
        // afterwards just has to get through the odd bytes.
        EXPECT_LT(row->bounds.height(), 25);
        player->host.draw();
    }
}

TEST_F(Online, ErrorsArePrintedAndOnlyATimeThatWasTakenReloadsItsBoard) {
    useScriptedClient();
    // Finishing the world leaves a submit and an unlock request waiting, and the tap below adds
    // the one for the achievements.
    finish("Baralho");
    player->tap("Achievements");
    // Forgets the earlier request, so that finding the board again later proves a reload.
    games.asked.erase(board("Baralho"));
    player->forgetEvents();
    for (const char* request : {"submit", "unlock", "achievements"}) {
        games.asked.at(request)({.isError = true, .errorCode = 7, .errorMessage = "down"});
        // A result without a flag prints nothing and reloads nothing, so each request accounts for
        // one line in the output below.
        games.asked.at(request)({});
    }
    EXPECT_TRUE(
        ReturnShowLeaderboards(player->app, {.isError = true, .errorCode = 8, .errorMessage = "shut"}));
    EXPECT_TRUE(ReturnShowLeaderboards(player->app, {.isError = false}));  // true whenever the flag is there
    EXPECT_FALSE(ReturnShowLeaderboards(player->app, {}));
    EXPECT_THAT(printed(), ElementsAre(" 7 - down", "Error Code: 7 - down", " 7 - down", " 8 - shut"));
    EXPECT_FALSE(games.asked.contains(board("Baralho")));
    // Just an explicit success of the submit makes the board load again, since the ranking may now
    // have changed.
    games.asked.at("submit")({.isError = false});
    EXPECT_TRUE(games.asked.contains(board("Baralho")));
}

TEST_F(Online, AClientThatReportsItsStartPreloadsOnceAndSignsInFirstIfItMust) {
    for (const bool connected : {false, true}) {
        games.asked.clear();
        games.connected = connected;
        useScriptedClient();
        // A failed start prints its code and leaves the preload unspent, so the good start that
        // follows can still trigger it.
        GpgsInitCallback(player->app, {.isError = true, .errorCode = 4});
        EXPECT_EQ(printed().back(), "4");

        GpgsInitCallback(player->app, {.isError = false});
        // Without a connection the preload has to wait for the sign-in to be answered; with one,
        // no sign-in is asked for.
        ASSERT_EQ(games.asked.contains("sign-in"), !connected);
        if (!connected) games.asked.at("sign-in")({.isConnected = true});
        player->wait(200ms);
        EXPECT_TRUE(games.asked.contains("boards") && games.asked.contains(board("Social")));
    }
    // A second good start in the same run must not preload again, so the line is still printed
    // once.
    GpgsInitCallback(player->app, {.isError = false});
    EXPECT_EQ(std::ranges::count(printed(), "carregaClassificacaoIni"), 1);
}

TEST_F(Online, ThePlayersNameAndTheBoardsAreTakenFromGoodResultsOnly) {
    player->forgetEvents();
    // The good result comes first, so a failed one that was taken by mistake would overwrite the
    // name. It prints the two loading lines and nothing more.
    for (const auto& [failed, name] : {std::pair{false, "good"}, {true, "bad"}}) {
        const Resultado result{.isError = failed, .playerName = name, .boards = {name}};
        LoadLocalPlayerCallback(player->app, result);
        resultPlacares(player->app, result);
    }
    EXPECT_EQ(player->app.playerName, "good");
    EXPECT_THAT(printed(), ElementsAre("Carregando jogador - Ini", "Carregando jogador - Fim", "  good", "",
                                       "Carregando jogador - Ini", "Carregando jogador - Fim"));
}

TEST_F(Online, TheServicesScreensOpenOnAndroidOnly) {
    for (const bool android : {true, false}) {
        options.platform = android ? "Android" : "iPhone OS";
        launch();
        player->forgetEvents();
        // The setup returns true on both platforms, so its result does not tell whether the
        // services are used. On the other platform the buttons open nothing and nothing is
        // printed.
        EXPECT_TRUE(GameNetworkSetup(player->app));
        for (const auto& [button, text] :
             {std::pair{"btRank.png", "Leaderboards"}, {"Achievements", "0 of 6 unlocked"}}) {
            player->tap(button);
            ASSERT_EQ(player->sees(text), android);
            if (android) player->tap("Close");
        }
        EXPECT_EQ(fmt::to_string(fmt::join(printed(), "; ")),
                  android ? "Carregando gameNetwork - Ini; ShowLeaderboards" : "");
    }
}

TEST_F(Online, EachAchievementUnlocksWithTheWorldThatReachesItsGoal) {
    std::vector<std::string> unlocked;
    for (const TipoJogo played : {TipoJogo::UmJogador, TipoJogo::ContraComputador, TipoJogo::ContraOTempo}) {
        // The ninth world goes one past the largest goal seen here, so an achievement that
        // unlocked again after reaching it would add an entry to the list.
        for (size_t worlds = 1; worlds <= 9; ++worlds) {
            player->app.posTipos = played;
            player->app.opcaoMundo = kCarrossel.at(worlds).mundo;
            player->forgetEvents();
            AtualizaConquista(player->app);
            AtualizaConquista(player->app);  // a world counts once
            for (const std::string& code : player->events("achievement", "id")) {
                // Turns the id that was sent back into its key, so the list reads as "Quatro
                // Mundos at 4": unlocked by the fourth different world.
                const auto* achievement =
                    std::ranges::find(config::achievements, code, &config::ServiceId::id);
                unlocked.push_back(fmt::format("{} at {}", achievement->key, worlds));
            }
        }
    }
    EXPECT_THAT(unlocked, ElementsAre("Um Mundo at 1", "Quatro Mundos at 4", "Todos os Mundos at 8",
                                      "Jogador x Computador at 8", "Um Mundo Contra o Tempo at 1"));
    EXPECT_EQ(sql("SELECT count(*) FROM pontosConquista"), "22");
}

TEST_F(Online, TheAdClientStartsAfterTenSecondsAndAFailedLoadIsNotRetried) {
    player->wait(9999ms);
    EXPECT_THAT(player->events("ad-init"), IsEmpty());
    // Ample time for a second attempt, so one load of each kind shows that a failure is not tried
    // again.
    player->wait(1min);
    EXPECT_THAT(player->events("ad-load", "kind"), ElementsAre("banner", "interstitial", "rewardedVideo"));
    EXPECT_THAT(player->events("ad-show"), IsEmpty());
}

TEST_F(Online, AnInterstitialNeedsThreeMinutesAndEitherATenthLevelOrFiveScenes) {
    struct Case {
        Millis age;
        int level;
        int scenesBefore;
        bool paused;
        size_t shown;
    };
    options.demoAds = true;
    // The level itself counts as a scene, so 4 before it make five. With 3 the count is too low,
    // and with 7 it becomes 8, so having passed five is not enough. Level 10 needs no count, but
    // two minutes of age or a pause stop it all the same.
    for (const Case c :
         {Case{2min, 10, 4, false, 0}, Case{3min, 10, 0, false, 1}, Case{3min, 9, 3, false, 0},
          Case{3min, 9, 4, false, 1}, Case{3min, 9, 7, false, 0}, Case{3min, 10, 4, true, 0}}) {
        launch();
        player->wait(c.age);
        // Set after the wait, so it replaces whatever the launch has already counted.
        player->app.numAcoes = c.scenesBefore;
        player->app.pauseAds = c.paused;
        play("Social", c.level);
        player->matchAll();
        EXPECT_EQ(interstitials(), c.shown)
            << c.age.count() << " ms, level " << c.level << ", " << c.scenesBefore;
    }
}

TEST_F(Online, EverySceneShowsTheBannerAndAnInterstitialStartsTheirCountAfresh) {
    options.demoAds = true;
    launch();
    player->wait(1min);
    player->forgetEvents();
    deal("Social");
    std::vector<int> levelsWithAnAd;
    for (int level = 1; level <= 9; ++level) {
        // Each level alone takes long enough for the time limit to be met, so the count of scenes
        // decides.
        player->wait(3min);
        player->matchAll();
        if (player->sees("Interstitial")) {
            levelsWithAnAd.push_back(level);
            player->tap("Close");
            // The one that was shown is spent, and nothing asks for the next before it is due.
            player->app.services.ads.load(AdKind::Interstitial, "unit");
        }
        player->waitForNextLevel();
    }
    leave();
    EXPECT_THAT(levelsWithAnAd, ElementsAre(4, 9));  // the menu was the first of the five scenes
    // Nine levels and the tenth that follows them, plus the menu on leaving.
    EXPECT_EQ(std::ranges::count(player->events("ad-show", "kind"), "banner"), 10 + 1);
}

TEST_F(Online, TheGameStandsStillBehindAFullScreenAd) {
    options.demoAds = true;
    type = TipoJogo::ContraOTempo;
    launch();
    player->wait(3min);
    play("Social", 10);
    player->matchAll();
    // The host's clock goes on behind the ad while the game's own time stands still.
    const Millis shown = player->host.elapsed();
    player->wait(5min);
    EXPECT_EQ(player->host.elapsed(), shown + 5min);

    player->tap("Close");
    // The full three seconds before the next level are still to run after closing, so none of the
    // five minutes was taken from them.
    player->wait(2999ms);
    EXPECT_EQ(player->result(), "Level 10 - Completed.");
    player->wait(1ms);
    EXPECT_TRUE(player->sees("Level 11 ~ 24"));
}

TEST_F(Online, ARequestSpendsThePermissionForThreeMinutesEvenWithNothingToShow) {
    // The events are cleared just before the request, so a load found afterwards means that this
    // request was let through.
    const auto passesAfter = [&](Millis time) {
        player->wait(time);
        player->forgetEvents();
        GameADSMostra(player->app, AdKind::Interstitial);
        return !player->events("ad-load").empty();
    };
    // With the logo's second this is 179,999 ms, one short of three minutes. A refused request
    // does not start the time afresh, or the next one, a millisecond later, would fail too.
    EXPECT_FALSE(passesAfter(178'999ms));  // the logo has taken a second
    EXPECT_TRUE(passesAfter(1ms));
    EXPECT_FALSE(passesAfter(179'999ms));
    EXPECT_TRUE(passesAfter(1ms));
}

}  // namespace
