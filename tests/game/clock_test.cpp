// Against the clock: the three pools, the saved game, and the time-out overlay.
#include "game/GameTest.h"

namespace {

// Plays timed levels and checks what the clock shows against what the database file holds. Time
// comes from three pools: the level's own seconds, seconds carried in the saved game, and bank
// seconds put into play. Tests seed the saved game and the bank, deal, let time pass or match
// cards, then read both sides again. A level of this world gives twice its number in seconds, so
// level 3 starts at 06. A new deal starts from the menu, which is why loops end with leave().
constexpr std::string_view kWorld = "Frutas I";
constexpr std::string_view kOverlay = "tempoEsgotado_en.png";

class AgainstTheClock : public GameTest {
protected:
    AgainstTheClock() { type = TipoJogo::ContraOTempo; }

    // Both writes must come before the deal, which reads them. The deal also sets the player's
    // progress to the saved level, so the two agree.
    void dealSaved(const JogoSalvo& saved, int bankSecondsInPlay = 0) {
        AlteraJogoSalvo(banco(), kJogador, id(kWorld), type, saved);
        AtualizaTempoExtraIncluido(banco(), bankSecondsInPlay);
        deal(kWorld, saved.nivel);
    }
    // Leaves the overlay open with one pair matched, so a level that goes on afterwards has that
    // pair behind it.
    void runOutOfTime(int level) {
        dealSaved({.nivel = level});
        player->waitForPlay();
        player->matchPair();
        player->waitUntil([&] { return player->sees(kOverlay); });
    }
    // Needs a clock on the screen, since the search result is used without a check for the end.
    std::string clock() {
        const auto screen = player->screen();
        return std::ranges::find_if(screen, [](const auto& seen) { return seen.name.starts_with("Time: "); })
            ->name;
    }
};

TEST_F(AgainstTheClock, AWorldIsPlayedToItsEndAndItsLastLevelSavesNothing) {
    deal("Notas Musicais II");
    EXPECT_EQ(playToTheEnd(), "World Music Notes II Completed.");
    EXPECT_EQ(progress("Notas Musicais II"), "11|0");
    // This is the row that winning level 10 left: level 11 next, with two digits of carried
    // seconds. Winning level 11 did not touch it.
    EXPECT_THAT(savedGame("Notas Musicais II"), testing::MatchesRegex(R"(11\|0\|[1-9][0-9]\|0\|false)"));
    EXPECT_THAT(player->events("achievement"), SizeIs(1));
}

TEST_F(AgainstTheClock, LevelSecondsGoFirstThenCarriedOnesThenTheBanks) {
    dealSaved({.nivel = 1, .tempoExtra = 2}, 3);
    // The figure after the plus is the two carried seconds and the bank's three together.
    EXPECT_EQ(clock(), "Time: 02+5s");
    player->waitForPlay();
    player->wait(1s);
    EXPECT_EQ(clock(), "Time: 01+05s");
    player->wait(2s);
    leave();
    // Three seconds used up the level's two and one of the carried two; the bank's three are
    // untouched.
    EXPECT_EQ(savedGame(kWorld), "1|0|1|0|TRUE");
    EXPECT_EQ(bank(), "40|3");  // with the day's bonus

    player->enter();
    player->waitForPlay();
    // One carried second and three from the bank are all that is left, so the fourth second ends
    // the level.
    player->wait(4s);
    EXPECT_TRUE(player->sees(kOverlay));
    EXPECT_EQ(clock(), "Time: 00s");
    EXPECT_EQ(savedGame(kWorld), "1|0|0|0|TRUE");
    EXPECT_EQ(bank(), "40|0");
}

TEST_F(AgainstTheClock, LeftoverSecondsCarryIntoTheNextLevel) {
    dealSaved({.nivel = 4, .tempoExtra = 5}, 7);
    player->waitForPlay();
    player->wait(4s);
    player->matchAll();  // takes one more second
    // Level 4 gives 8 seconds and 5 were used; the 3 left join the 5 carried ones. The bank's 7
    // stay in their own table.
    EXPECT_EQ(savedGame(kWorld), "5|0|8|0|false");
    EXPECT_EQ(progress(kWorld), "5|0");
    EXPECT_EQ(bank(), "30|7");

    player->tap("btConfigA.png");
    player->tap("btFecharConfA.png");
    player->wait(2s);
    // Still the clock of the level just won, 3 left and 5 + 7 extra: closing the settings must not
    // set it going again.
    EXPECT_EQ(clock(), "Time: 03+12s");
    leave();
    EXPECT_EQ(savedGame(kWorld), "5|0|8|0|false");
    player->enter();
    EXPECT_EQ(clock(), "Time: 10+15s");
}

TEST_F(AgainstTheClock, ALevelStartsAsItsSavedGameAllows) {
    // clock and stored are checked right after the deal, matched once play has begun.
    struct Case {
        JogoSalvo saved;
        std::string clock;
        size_t matched;
        std::string stored;
    };
    // The fields are level, seconds, carried seconds, matched cards and whether to resume. Level 3
    // has 8 cards and 6 seconds. It starts afresh without "TRUE", with all 8 cards matched, or
    // with no seconds left, and the last of these also rewrites the row. Carried seconds below
    // zero count as none, 3 matched cards give one whole pair, and -2 give no pair.
    const std::vector<Case> cases{
        {JogoSalvo{3, 5, 3, 4, "TRUE"}, "Time: 05+3s", 4, "3|5|3|4|TRUE"},
        {JogoSalvo{3, 5, 3, 4, "false"}, "Time: 06+3s", 0, "3|5|3|4|false"},
        {JogoSalvo{3, 5, 0, 8, "TRUE"}, "Time: 06s", 0, "3|5|0|8|TRUE"},
        {JogoSalvo{3, 0, 0, 4, "TRUE"}, "Time: 06s", 0, "3|6|0|0|TRUE"},
        {JogoSalvo{3, 5, -9, 3, "TRUE"}, "Time: 05s", 2, "3|5|-9|3|TRUE"},
        {JogoSalvo{3, 5, 0, -2, "TRUE"}, "Time: 05s", 0, "3|5|0|-2|TRUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        dealSaved(c.saved);
        EXPECT_EQ(clock(), c.clock);
        EXPECT_EQ(savedGame(kWorld), c.stored);
        player->waitForPlay();
        EXPECT_THAT(player->faceDown(), SizeIs(8 - c.matched));
        player->matchAll();
        leave();
    }
}

TEST_F(AgainstTheClock, LeavingAResumedLevelBeforePlayStartsKeepsItsPairs) {
    dealSaved({4, 7, 3, 4, "TRUE"}, 10);
    leave();
    EXPECT_EQ(savedGame(kWorld), "4|7|3|4|TRUE");

    player->enter();
    player->tap("btConfigA.png");
    player->tap("btBrasil.png");
    // Nothing is written before play starts, whether the player goes back or taps through the
    // settings, so the two matched pairs survive.
    EXPECT_EQ(savedGame(kWorld), "4|7|3|4|TRUE");
    EXPECT_EQ(bank(), "40|10");
}

TEST_F(AgainstTheClock, TheBankGivesTenSecondsAtATimeWhileItHasThem) {
    for (const int left : {9, 0}) {
        // Set anew in each round, because the day's bonus and the round before have changed the
        // balance.
        sql(fmt::format("UPDATE tbTempoExtra SET tempo = {}", 20 + left));
        runOutOfTime(2);
        EXPECT_FALSE(player->sees("Continue"));
        // From 29, two taps leave 9 and the third finds less than ten, so it changes nothing.
        // Option 2 is refused too once Option 1 has been used.
        for (int taps = 0; taps < 3; ++taps) player->tap("Option 1");
        player->tap("Option 2");
        EXPECT_TRUE(player->sees(fmt::format("Add 10s using your Extras. Current Balance:{}s.", left)));
        EXPECT_EQ(clock(), "Time: 00+20s");
        EXPECT_EQ(bank(), fmt::format("{}|20", left));

        // The clock stands still under the overlay until Continue is tapped.
        player->wait(1min);
        player->tap("Continue");
        player->wait(1s);
        EXPECT_EQ(clock(), "Time: 00+19s");
        player->matchAll();
        EXPECT_EQ(bank(), fmt::format("{}|19", left));
        player->tap("btConfigA.png");
        EXPECT_TRUE(player->sees("fundoConfig1.png"));
        leave();
    }
}

TEST_F(AgainstTheClock, EachOtherOptionWritesItsOwnAndGoesOnItsWay) {
    struct Case {
        std::string option;
        std::string progress;
        std::string saved;
        std::string inPlay;
        std::string clock;
        long videos;
    };
    // Option 2 puts 30 bank seconds into play, Option 3 gives level 5 its own 10 seconds again,
    // and Option 4 goes back to level 1 with its 2. The first two load a video.
    const std::vector<Case> cases{{"Option 2", "5|0", "5|0|0|0|false", "30", "Time: 00+30s", 1},
                                  {"Option 3", "5|0", "5|10|0|0|TRUE", "0", "Time: 10s", 1},
                                  {"Option 4", "1|0", "1|0|0|0|false", "0", "Time: 02s", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        runOutOfTime(5);
        player->forgetEvents();
        player->tap(c.option);
        // A second choice must change nothing, as the checks below show.
        player->tap("Option 1");
        EXPECT_EQ(std::ranges::count(player->events("ad-load", "kind"), "rewardedVideo"), c.videos);
        EXPECT_EQ(progress(kWorld), c.progress);
        EXPECT_EQ(savedGame(kWorld), c.saved);
        EXPECT_EQ(sql("SELECT tempoExtra FROM tbTempoExtra"), c.inPlay);
        player->tap("Continue");
        player->wait(100ms);
        EXPECT_EQ(clock(), c.clock);
        leave();
    }
}

TEST_F(AgainstTheClock, TheWritesOfOneEventStandOrFallTogether) {
    // Makes SQLite abort updates of one column, named as "column ON table". There is one such
    // trigger at a time, so a new call lifts the earlier refusal.
    const auto refuse = [&](std::string_view what) {
        sql(
            fmt::format("DROP TRIGGER IF EXISTS refuse; CREATE TRIGGER refuse BEFORE UPDATE OF {} "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                        what));
    };
    runOutOfTime(3);
    refuse("tempoExtra ON tbTempoExtra");
    player->tap("Option 1");
    // The ten seconds taken from the balance came back when adding them to the seconds in play was
    // refused.
    EXPECT_EQ(bank(), "30|0");

    refuse("nivel ON jogoSalvo");
    player->tap("Continue");
    player->matchAll();
    EXPECT_EQ(progress(kWorld), "3|0");
    EXPECT_EQ(bank(), "30|0");
    leave();

    // Time up, the way back to level 1, and leaving.
    dealSaved({.nivel = 3}, 1);
    // Comes after dealSaved, whose own write to this column would be refused as well.
    refuse("tempoExtra ON jogoSalvo");
    player->waitUntil([&] { return player->sees(kOverlay); });
    player->tap("Option 4");
    leave();
    EXPECT_EQ(progress(kWorld), "3|0");
    // The bank's second was played, but its write fell together with the refused one to the saved
    // game.
    EXPECT_EQ(bank(), "40|1");
}

TEST_F(AgainstTheClock, ALastPairThatCompletesUnderTheOverlayWinsTheLevel) {
    play(kWorld);
    player->matchPair();
    player->waitUntil([&] { return clock() == "Time: 01s"; });
    // A tenth of a second is left, so time runs out while the last two cards are still turning.
    player->wait(900ms);
    for (size_t card : player->faceDown()) player->tapCard(card);
    player->wait(100ms);
    ASSERT_TRUE(player->sees(kOverlay));

    player->wait(2s);
    EXPECT_FALSE(player->sees(kOverlay));
    EXPECT_EQ(player->result(), "Level 1 - Completed.");
    player->waitForNextLevel();
    // Level 2 begins with its own four seconds: a win at zero carries nothing over.
    EXPECT_EQ(clock(), "Time: 04s");
}

TEST_F(AgainstTheClock, TheOverlayTurnsALoneCardBackAndHoldsTheApplicationsTimersUntilItIsLeft) {
    for (const bool byError : {false, true}) {
        // A new launch for each way out, so that "ad-init" is counted from nothing.
        launch();
        dealSaved({});
        player->waitForPlay();
        player->turn({0});
        player->wait(1min);
        EXPECT_THAT(player->faceDown(), SizeIs(4));
        player->tap("btConfigA.png");
        EXPECT_FALSE(player->sees("fundoConfig1.png"));
        EXPECT_THAT(player->events("ad-init"), IsEmpty());

        byError ? raiseError() : player->tap("<< Back");
        player->wait(5200ms);
        EXPECT_THAT(player->events("ad-init"), SizeIs(1));
        // Going back saves the game for resuming; an error leaves the row as dealSaved wrote it.
        EXPECT_EQ(savedGame(kWorld), byError ? "1|0|0|0|false" : "1|0|0|0|TRUE");
    }
}

TEST_F(AgainstTheClock, AnsweringNoStartsTheWorldOver) {
    dealSaved({4, 7, 3, 4, "TRUE"});
    leave();
    player->tap("Fruits I");
    EXPECT_TRUE(player->sees("Continue the level 4?"));
    // The question hides the menu behind it.
    EXPECT_FALSE(player->sees("Fruits I") || player->sees("Achievements"));
    player->tap("No");
    EXPECT_EQ(progress(kWorld), "1|0");
    EXPECT_EQ(savedGame(kWorld), "1|0|0|0|false");
}

}  // namespace
