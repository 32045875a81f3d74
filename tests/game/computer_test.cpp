// Against the computer: turns, the computer's picks, and cards that are still turning when a turn passes.
#include <set>

#include "game/GameTest.h"

namespace {

using Estado = Carta::Estado;

// Plays against the computer and follows whose turn it is, which card its hand goes for and who
// gets the pair. Tests deal until the wanted side begins, then tap cards or let the ten-second
// turn clock run, and judge by the labels, scores and coloured marks on the screen. Where the
// screen does not tell enough they read the game's own state through jogo(). Several cases hang on
// a few hundred milliseconds, so the waits between taps are part of what is tested.
class AgainstTheComputer : public GameTest {
protected:
    AgainstTheComputer() { type = TipoJogo::ContraComputador; }

    // Deals until the lot gives this side the first turn.
    void playWithFirstTurnFor(std::string_view side, std::string_view world, int level) {
        // A deal that gives the other side the turn is left, and a new one is started from the
        // menu with the same level.
        for (play(world, level); !player->sees(side); play(world, level)) leave();
    }

    // The card that the hand is on its way to, when it gets there.
    size_t nextPick() {
        // Moves past the moment of an earlier pick, when the image is still fully visible; without
        // it a second call would give the same card again.
        player->wait(1ms);
        player->waitUntil([&] { return jogo().maoComputador.clique->alpha == 1; });
        // The fingertip is off the centre of the image, 10 to the left and 15 up. If it is over no
        // card, the result is the number of cards.
        const Point finger = player->find("maoMaquinaClique.png").bounds.center() - Point{10, 15};
        const auto isUnder = [&](const Player::Card& card) { return card.place.contains(finger); };
        return static_cast<size_t>(std::ranges::find_if(player->cards, isUnder) - player->cards.begin());
    }

    // Both cards of a won pair are marked, so a pair counts two: blue for the player, red for the
    // computer.
    long marks(Color color) {
        return std::ranges::count_if(player->findAll("rect"), [&](const host::Seen& seen) {
            return seen.color == color && seen.alpha == 0.2F;
        });
    }
    // The player's, which is the upper one, and the computer's: all that is written at the right edge.
    std::string scores() {
        // Sorted by top edge, so the first entry is the upper score and the last the lower. With
        // just one text there, both sides would read the same.
        std::map<float, std::string> written;
        for (const host::Seen& seen : player->screen()) {
            if (seen.kind == host::Seen::Kind::Text && seen.bounds.left > 330)
                written[seen.bounds.top] = seen.name;
        }
        return written.begin()->second + ':' + written.rbegin()->second;
    }
    // Not a mere question: where taps are taken, the last face-down card is left turning.
    bool takesTaps() {
        const size_t card = player->faceDown().back();
        player->tapCard(card);
        player->wait(1ms);
        return !player->isFaceDown(card);
    }
};

TEST_F(AgainstTheComputer, AWorldIsPlayedToItsEnd) {
    deal("Natal I");
    EXPECT_EQ(playToTheEnd(), "World Christmas I Completed.");
    EXPECT_EQ(progress("Natal I"), "11|10");
    EXPECT_EQ(sql("SELECT registro FROM pontosConquista"), "Jogador x Computador");
    EXPECT_THAT(player->events("score"), IsEmpty());
}

TEST_F(AgainstTheComputer, APairKeepsTheTurnAndATieIsALoss) {
    play("Social");
    EXPECT_TRUE(player->sees("You"));
    for (const host::Seen& seen : player->screen()) {
        if (seen.kind == host::Seen::Kind::Text && seen.bounds.touches(player->find("10").bounds)) {
            EXPECT_EQ(seen.name, "10") << "is written over the turn clock";
        }
    }
    player->wait(8s);
    player->matchPair();
    player->wait(740ms);
    // The pair started the ten seconds again; the old turn had less than two left.
    EXPECT_TRUE(player->sees("09"));
    EXPECT_EQ(scores(), "1:0");

    player->wait(9s);
    EXPECT_TRUE(player->sees("Computer"));
    EXPECT_FALSE(takesTaps());
    player->waitUntil([&] { return !player->result().empty(); });
    // One pair each on four cards: a draw counts as lost.
    EXPECT_EQ(player->result(), "Level 1 - Game Ouver.");
    EXPECT_EQ(scores(), "1:1");
    EXPECT_EQ(marks({0, 0, 1}), 2);
    EXPECT_EQ(marks({1, 0, 0}), 2);
    EXPECT_FALSE(player->sees("Certo"));

    player->waitForNextLevel();
    EXPECT_EQ(progress("Social"), "1|0");
    // Four cards mean level 1 is dealt once more.
    EXPECT_THAT(player->cards, SizeIs(4));
}

TEST_F(AgainstTheComputer, ALostLastLevelCompletesNothing) {
    play("Natal I", 11);
    // The player never taps, so the computer has to clear the table in its own turns, which takes
    // far longer than a short wait.
    player->waitUntil([&] { return !player->result().empty(); }, 1h);
    EXPECT_EQ(player->result(), "Level 11 - Game Ouver.");
    player->waitForMenu();
    EXPECT_EQ(progress("Natal I"), "11|0");
    EXPECT_EQ(sql("SELECT count(*) FROM pontosConquista"), "0");
}

TEST_F(AgainstTheComputer, AMissGivesItAFullTurnInWhichItOnlyGuessesOnLevelOne) {
    std::set<size_t> firstPicks;
    for (int deals = 0; deals < 10; ++deals) {
        play("Social");
        player->wait(4s);
        player->miss();
        // The computer gets ten seconds, not what the player had left after waiting four.
        EXPECT_TRUE(player->sees("Computer") && player->sees("10"));
        firstPicks.insert(nextPick());
        leave();
    }
    // Were all four cards equally likely, ten first picks alike would come about once in 262,144
    // runs.
    EXPECT_GT(firstPicks.size(), 1);
}

TEST_F(AgainstTheComputer, ItKnowsAPairWhileItHasNoneAndAgainAfterTwoMisses) {
    playWithFirstTurnFor("Computer", "Países III", 25);
    const Millis start = player->engine.now();
    EXPECT_EQ(nextPick(), 0);
    EXPECT_NEAR((player->engine.now() - start).count(), 1500 - 520, 0.01);
    EXPECT_EQ(nextPick(), player->partnerOf(0));

    // On so large a table, a guess is a miss.
    for (const long pairs : {1, 1, 2}) {
        player->waitUntil([&] { return player->sees("Par errado"); });
        EXPECT_EQ(marks({1, 0, 0}), 2 * pairs);
        EXPECT_TRUE(player->sees("You"));
        // Lets the message disappear, or the next round would find this one again.
        player->wait(2s);
    }
}

TEST_F(AgainstTheComputer, CardsOfATurnThatHasPassedGoBackUnjudged) {
    playWithFirstTurnFor("You", "Social", 5);
    player->turn({0});
    player->wait(9900ms - 520ms - Player::kTurn);
    player->tapCard(player->partnerOf(0));  // a tenth of a second before the clock runs out
    player->wait(1s);
    // The two cards match, but the turn passed before the second was up, so neither scores. Level
    // 5 has twelve cards, and all are face down.
    EXPECT_THAT(player->faceDown(), SizeIs(12));

    // The same for a third card that is tapped just behind a miss.
    leave();
    playWithFirstTurnFor("You", "Social", 5);
    const size_t stranger = player->strangerTo(0);
    player->tapCard(0);
    player->tapCard(stranger);
    player->wait(100ms);
    // Would make a pair with card 0, but the second card has already decided this turn.
    player->tapCard(player->partnerOf(0));
    player->wait(1500ms);
    EXPECT_THAT(player->faceDown(), SizeIs(12));
    EXPECT_THAT(jogo().selPar, IsEmpty());
}

TEST_F(AgainstTheComputer, APickOnACardStillUpFromThePlayersMissIsJudgedOnce) {
    struct Case {
        int level;
        bool underSettings;
    };
    // The hand arrives as the turn-back starts, while it runs, and while the settings hold it.
    for (const Case c : {Case{50, false}, Case{45, false}, Case{45, true}}) {
        SCOPED_TRACE(fmt::format("level {}, settings {}", c.level, c.underSettings));
        playWithFirstTurnFor("You", "Países III", c.level);
        const size_t stranger = player->strangerTo(0);
        player->turn({0, stranger});
        if (c.underSettings) player->tap("btConfigA.png");

        // Stops here on any other card, since the rest is about card 0 being picked while it is
        // still up.
        ASSERT_EQ(nextPick(), 0);
        player->wait(600ms);
        EXPECT_EQ(jogo().cartas[0].estado, Estado::Aberta);
        // The turn-back must let go of card 0, now the computer's pick, and still close the
        // stranger. Card 0 stands in the selection once and without the player's other card.
        EXPECT_THAT(jogo().selPar, ElementsAre(0));
        EXPECT_TRUE(player->isFaceDown(stranger));

        if (c.underSettings) player->tap("btFecharConfA.png");
        player->wait(1s);
        // One pair for the computer, so the pick was neither lost nor counted twice.
        EXPECT_EQ(marks({1, 0, 0}), 2);
        EXPECT_THAT(player->findAll(player->cards[0].shows), SizeIs(2));
        leave();
    }
}

TEST_F(AgainstTheComputer, ClosingTheSettingsGivesTheTapsToWhoeverHasTheTurnByThen) {
    playWithFirstTurnFor("You", "Países III", 25);
    player->tapCard(1);
    player->tapCard(player->strangerTo(1));
    player->tap("btConfigA.png");
    player->wait(500ms);  // the miss completes under the overlay
    player->tap("btFecharConfA.png");
    // The turn passed to the computer while the settings were open, so closing them must not hand
    // the taps back to the player.
    EXPECT_FALSE(takesTaps());

    player->tap("btConfigA.png");
    player->waitUntil([&] { return player->sees("You"); });
    const auto screen = player->screen();
    const auto place = [&](std::string_view name) {
        return std::ranges::find(screen, name, &host::Seen::name);
    };
    // The screen lists what is drawn from back to front: the new turn label has to stay beneath
    // the settings.
    EXPECT_LT(place("You"), place("img/scenes/fundoConfig1.png"));
    player->tap("btFecharConfA.png");
    EXPECT_TRUE(takesTaps());
}

}  // namespace
