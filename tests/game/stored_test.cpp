// Play on a file that something else has changed.
#include "game/GameTest.h"

namespace {

constexpr std::string_view kWorld = "Frutas I";

using ChangedFile = GameTest;

TEST_F(ChangedFile, ALevelLeftOpenNeverSetsBackWhatAnotherCopyHasReached) {
    type = TipoJogo::ContraOTempo;
    for (const bool won : {true, false}) {
        play(kWorld, 2);
        // Another copy reaches level 9 in both tables while level 2 is still on the screen here.
        sql("UPDATE JogadorMundos SET nivel = 9; UPDATE jogoSalvo SET nivel = 9, tempoExtra = 50");
        // Winning level 2 would store 3, and leaving would save 2. Neither may replace the 9, nor
        // the extra time of 50.
        if (won) player->matchAll();
        leave();
        EXPECT_EQ(progress(kWorld), "9|0");
        EXPECT_EQ(savedGame(kWorld), "9|0|50|0|false");
    }
}

TEST_F(ChangedFile, AWorldThatHasLostItsSavedGameIsSavedAgain) {
    type = TipoJogo::ContraOTempo;
    // With its row gone, leaving the level has to insert a new one, as an update would change
    // nothing.
    sql("DELETE FROM jogoSalvo");
    play(kWorld, 5);
    player->matchPair();
    leave();
    EXPECT_EQ(savedGame(kWorld), "5|10|0|2|TRUE");
}

TEST_F(ChangedFile, AWorldWithAnUnreadableNumberOfLevelsGetsItsOwnBack) {
    for (const char* value : {"NULL", "0"}) {
        sql(fmt::format("UPDATE tbMundos SET levelMax = {}", value));
        // The number of levels is put right by a new launch: NULL and 0 both give way to the
        // world's own 23.
        launch();
        deal(kWorld);
        EXPECT_TRUE(player->sees("Level 1 ~ 23")) << value;
    }
}

TEST_F(ChangedFile, ACardThatCouldNeverBeMatchedIsNotDealt) {
    // Seventeen items of world 1 get a blob where text belongs. The level can be finished only if
    // the cards dealt come from the other items.
    sql("UPDATE tbItensMundo SET itemA = x'41' WHERE id IN (SELECT id FROM tbItensMundo WHERE idMundo = 1 "
        "LIMIT 17)");
    play("Música");
    player->matchAll();
    EXPECT_THAT(progress("Música"), StartsWith("2|"));
}

}  // namespace
