// The training: its guide and its captions.
#include "game/GameTest.h"
#include "game/legendas.h"

namespace {

class Training : public GameTest {
protected:
    void start() {
        player->tap("How To Play");
        player->memorise();
    }
    // Captions are counted from 1 and the table from 0, so reads(4) looks for kLegendas[3], in
    // English.
    bool reads(size_t caption) { return player->sees(kLegendas.at(caption - 1).en); }
};

TEST_F(Training, FollowingTheHandFinishesBothLevelsAndUnlocksItsAchievementOnce) {
    // The second round shows that the training can be played again from its first level, and that
    // the achievement is not reported twice.
    for (int round = 0; round < 2; ++round) {
        start();
        player->followGuide();
        EXPECT_EQ(player->result(), "Level 1 - Completed.");
        EXPECT_EQ(progress(kTreinamento), "2|12");

        player->waitForNextLevel();
        EXPECT_THAT(player->cards, SizeIs(8));
        EXPECT_TRUE(reads(4));
        player->followGuide();
        EXPECT_EQ(player->result(), "World Training Completed.");
        // After the last level the stored level goes back to 1, which is where the next round
        // begins.
        EXPECT_EQ(progress(kTreinamento), "1|36");
        player->waitForMenu();
    }
    EXPECT_THAT(player->events("sound", "path"), Contains("sounds/C.mp3"));
    EXPECT_EQ(sql("SELECT registro FROM pontosConquista"), "Treino");
    EXPECT_THAT(player->events("achievement"), SizeIs(1));
    EXPECT_THAT(player->events("score"), IsEmpty());
}

TEST_F(Training, OnlyTheCardPointedAtTakesATapAndOnlyOnceTheHandIsThere) {
    start();
    player->waitForPlay();
    // Opening and closing the settings must not hand the taps back to the other cards.
    player->tap("btConfigA.png");
    player->tap("btFecharConfA.png");
    // The hand has not arrived yet, so even card 0, the one it will point at, refuses the tap.
    player->turn({0, 1, 2, 3});
    player->wait(3s);
    // Three seconds later the hand is there, but the other three cards still refuse. The check
    // below covers both rounds of taps.
    player->turn({1, 2, 3});
    EXPECT_THAT(player->faceDown(), SizeIs(4));
    player->tapCard(0);
    EXPECT_THAT(player->faceDown(), ElementsAre(1, 2, 3));
}

TEST_F(Training, CaptionsGoRoundFromTheStartOfPlay) {
    start();
    // Before play starts the arrow does nothing, so the first caption stays.
    player->tap("btLegendaDireitaA.png");
    EXPECT_TRUE(reads(1));
    player->waitForPlay();
    // Going left from the first caption leads to the last, END. Two steps right then pass the
    // first and stop at the second.
    player->tap("btLegendaEsquerdaA.png");
    EXPECT_TRUE(player->sees("END"));
    player->tap("btLegendaDireitaA.png");
    player->tap("btLegendaDireitaA.png");
    EXPECT_TRUE(reads(2));
}

TEST(Captions, TheOneTheirRoomIsMadeForIsTheLongest) {
    for (const Lingua lingua : {Lingua::pt, Lingua::es, Lingua::en}) {
        for (const Traducao& caption : kLegendas) {
            // The room for captions is measured from this one entry, so a longer caption in any
            // language would not be sure to fit. size() compares stored length, not drawn width.
            EXPECT_LE(caption[lingua].size(), kLegendas[kLegendaDosModos][lingua].size());
        }
    }
}

}  // namespace
