// One player against the rising clock: the table, the attempts, and the way through a world.
#include "game/GameTest.h"

namespace {

using OnePlayer = GameTest;

constexpr Color kGreen{0, 1, 0};
constexpr Color kRed{1, 0, 0};

TEST_F(OnePlayer, PlaysAWholeWorldAndFindsItsTimeInTheRankingAfterARestart) {
    deal("Baralho");
    EXPECT_EQ(playToTheEnd(), "World Deck Of Cards Completed.");

    // Of the total, only the last level's three seconds are not kept.
    const int stored = buscaTempo(banco(), kJogador, id("Baralho"), type).value();
    // The level stays at 11, the last one, while the time is the sum of the levels before it.
    EXPECT_EQ(progress("Baralho"), fmt::format("11|{}", stored));
    // The score is sent in milliseconds and includes the last level: a stored 30 would give (30 +
    // 3) * 1000 = 33000.
    EXPECT_THAT(player->events("score", "value"), ElementsAre(std::to_string((stored + 3) * 1000)));
    // Puts the whole time into the seconds field, which is right while the total stays below a
    // minute.
    const std::string time = fmt::format("00:00:{:02}", stored + 3);
    EXPECT_TRUE(player->sees("Level 11/11"));
    EXPECT_TRUE(player->sees(time));

    launch();
    player->choose("Baralho", type);
    player->wait(1s);
    EXPECT_TRUE(player->sees(time));
    EXPECT_FALSE(player->sees("spinner"));
}

TEST_F(OnePlayer, CardsAreDealtShownAndTurnedDownOnTime) {
    player->choose("Letras", type);
    player->tap("Letters");
    const Millis start = player->engine.now();
    // Dealing four cards takes 600 ms. The later steps use times counted from `start`, so what the
    // taps in between take does not shift them.
    player->memorise();
    EXPECT_NEAR((player->engine.now() - start).count(), 600, 0.01);
    ASSERT_THAT(player->cards, SizeIs(4));
    EXPECT_TRUE(player->sees("Level 1 ~ 15") && player->sees("3") && player->sees("00:00"));

    player->turn({0});  // too early
    player->engine.advanceTo(start + 3s);
    EXPECT_TRUE(player->sees("0"));
    // The countdown is over at 3 s, but the cards are still turning at 3.519 s and ignore the tap,
    // as they did during the countdown.
    player->wait(519ms);
    player->turn({0});  // still turning down
    EXPECT_THAT(player->faceDown(), SizeIs(4));

    player->engine.advanceTo(start + 4s);
    EXPECT_FALSE(player->sees("0"));
    // One second on the clock at 4 s means that it starts when the countdown ends and not when the
    // cards have finished turning.
    EXPECT_TRUE(player->sees("00:01"));
}

TEST_F(OnePlayer, AMissIsRedForASecondAndAPairStaysGreen) {
    play("Letras", 2);
    const std::string first = player->cards[0].shows;
    player->miss();
    EXPECT_TRUE(player->sees("Par errado"));
    EXPECT_EQ(player->find(first).color, kRed);
    player->wait(999ms);
    EXPECT_TRUE(player->sees(first));
    // The miss ends after exactly one second, and the cards then need the length of a turn to be
    // face down again.
    player->wait(1ms + Player::kTurn);
    EXPECT_FALSE(player->sees("Par errado"));
    EXPECT_THAT(player->faceDown(), SizeIs(6));

    player->matchPair();
    EXPECT_TRUE(player->sees("Certo"));
    // A tap on a card that is already matched must change nothing. The 5 s are far longer than a
    // miss lasts, so a timer left behind would show: 6 - 2 = 4 cards stay down.
    player->turn({0});
    player->wait(5s);
    EXPECT_EQ(player->find(first).color, kGreen);
    EXPECT_THAT(player->faceDown(), SizeIs(4));
}

TEST_F(OnePlayer, AThirdCardEndsTheMissAtOnceAndOutlastsItsTimer) {
    play("Letras", 2);
    player->miss();
    const size_t third = player->faceDown().front();
    // Six cards, two of them up after the miss. The third tap sends those two back at once and
    // turns its own card, which leaves five down.
    player->turn({third});
    player->wait(Player::kTurn);
    EXPECT_THAT(player->faceDown(), SizeIs(5));

    // Runs past the second that the miss would have lasted. If its timer were still alive, it
    // would turn the third card down and the partner would find no match.
    player->wait(2s);
    player->turn({player->partnerOf(third)});
    EXPECT_TRUE(player->sees("Certo"));
}

TEST_F(OnePlayer, ACardTappedTwiceIsNotItsOwnPair) {
    play("Social");
    player->tapCard(0);
    player->wait(20ms);
    // Card 0 is tapped again 20 ms into its turn, and once more afterwards. None of these may
    // count as the second card, so 4 - 1 = 3 stay down.
    player->turn({0, 0});
    player->turn({0});
    EXPECT_FALSE(player->sees("Certo"));
    EXPECT_THAT(player->faceDown(), SizeIs(3));
}

TEST_F(OnePlayer, TheClockCarriesTheWorldsTimeAndLeavingStoresNothing) {
    // Starts from 125 s already spent in this world, shown as 02:05; 55 s later it is 180 s, or
    // 03:00.
    play("Frutas II", 3, 125);
    EXPECT_TRUE(player->sees("02:05"));
    player->wait(55s);
    EXPECT_TRUE(player->sees("03:00"));
    leave();
    // The 55 s are lost on leaving. The second attempt begins at 125 again, and finishing it in
    // one second stores 126 along with the next level.
    EXPECT_EQ(progress("Frutas II"), "3|125");

    player->enter();
    player->waitForPlay();
    player->matchAll();
    EXPECT_EQ(player->result(), "Level 3 - Completed.");
    EXPECT_EQ(progress("Frutas II"), "4|126");
    // The finished level stays for three seconds, so it is still shown one millisecond before the
    // change.
    player->wait(2999ms);
    EXPECT_TRUE(player->sees("02:06") && player->sees("Level 3 ~ 23"));
    player->waitForNextLevel();
    EXPECT_THAT(player->cards, SizeIs(10));
}

TEST_F(OnePlayer, ACardOverTheBackButtonTakesTheTapFaceDownOrUp) {
    options.size = {600, 800};
    launch();
    play("Animais III", 11);
    // The test means something just when card 20 really lies over the button, which depends on the
    // screen size set above. The assertion stops it if the layout ever moves them apart.
    const engine::Rect overlap = player->cards[20].place.intersected(jogo().btVoltar->bounds());
    ASSERT_FALSE(overlap.empty());
    for (int taps = 0; taps < 2; ++taps) {
        player->tap(overlap.center());
        player->wait(Player::kTurn);
        // The first tap turns one of the 24 cards up. The second hits a card that is already up,
        // which must swallow it too, or the level would be left.
        EXPECT_THAT(player->faceDown(), SizeIs(23));
    }
}

TEST_F(OnePlayer, MarginsAroundTheContentCountAsScreen) {
    // Where things are in the menu and in a level, from the screen's top left corner, and the colour that
    // is drawn there, at two pixels to the unit.
    const auto layout = [&](engine::Size content, Point origin) {
        options.size = content;
        options.screenOrigin = origin;
        launch();
        std::vector<std::string> places;
        const auto note = [&](std::initializer_list<const char*> names) {
            // Drawn anew at each call, since the screen changes between the menu, the level and
            // its result.
            const host::Bitmap drawn = player->host.draw();
            for (const char* name : names) {
                // Taking the origin away gives the distance from the screen's corner, which is
                // also what the bitmap is indexed by after doubling.
                const Point at = player->find(name).bounds.center() - origin;
                const host::Pixel pixel =
                    drawn.row(static_cast<int>(2 * at.y))[static_cast<size_t>(2 * at.x)];
                places.push_back(
                    fmt::format("{} {:.1f},{:.1f} {},{},{}", name, at.x, at.y, pixel.r, pixel.g, pixel.b));
            }
        };
        note({"btEsquerdaA.png", "btDireitaA.png", "btConfigA.png", "btSair.png", "gameTitle.png",
              "gameTitleName.png", "Achievements"});
        type = TipoJogo::ContraComputador;
        play("Social");
        note({"<< Back", "0", "10"});
        player->matchAll();
        note({"Level 1 - Completed."});
        return places;
    };
    const auto plain = layout({420, 760}, {});
    // Margins of 30 and 60 on both sides make 360 + 60 = 420 and 640 + 120 = 760, so both layouts
    // cover the same screen and must agree in place and colour.
    EXPECT_EQ(layout({360, 640}, {-30, -60}), plain);
}

TEST_F(OnePlayer, ALevelThatCannotBeDealtLandsOnTheMenuWhereNoRepairsIt) {
    expectsErrors = true;
    // Beyond the last level, zero, negative, and text in a numeric column. The inner quotes belong
    // to the SQL.
    for (const char* level : {"99", "0", "-5", "'text'"}) {
        SCOPED_TRACE(level);
        sql(fmt::format("UPDATE JogadorMundos SET nivel = {}", level));
        player->forgetEvents();
        player->tap("Social");
        // Continuing from the bad level must end on the menu with one error. Starting without
        // continuing then gives the four cards of level 1, and the next round can spoil the value
        // again.
        player->tap("Yes");
        player->waitForMenu();
        EXPECT_THAT(errors(), ElementsAre(HasSubstr("\"Social\" cannot be dealt")));

        player->enter(/*continuing=*/false);
        EXPECT_THAT(player->cards, SizeIs(4));
        leave();
    }
}

}  // namespace
