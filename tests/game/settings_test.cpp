// The settings overlay, over the menu and over a level.
#include "game/GameTest.h"

namespace {

class Settings : public GameTest {
protected:
    void open() { player->tap("btConfigA.png"); }
    void close() { player->tap("btFecharConfA.png"); }
    // The tap takes its x from the ads button and its y from the label, so it lands on the switch
    // in that label's row. This needs the switches to stand in the same column as the ads button.
    void flip(std::string_view label) {
        player->tap(
            {player->find("btContinue_ads.png").bounds.center().x, player->find(label).bounds.center().y});
    }
};

TEST_F(Settings, SwitchesActAtOnceAndOutliveTheRun) {
    open();
    player->forgetEvents();
    // A flip toggles, so the three zeros below also show that all three settings start switched
    // on.
    for (const char* label : {"somMusica_en.png", "somJogo_en.png", "ativaNoti_en.png"}) flip(label);
    EXPECT_EQ(sql("SELECT somMusica, somJogo, ativaNoti FROM Jogador"), "0|0|0");
    EXPECT_FALSE(musicPlays());
    EXPECT_THAT(player->events("reminders-cancel"), SizeIs(1));
    EXPECT_THAT(player->events("reminder"), IsEmpty());

    // The second run has to find the switches in what the first one stored.
    launch();
    EXPECT_FALSE(musicPlays());
    open();
    // Three switches are off but two pictures match, since the notification switch does not use
    // this one.
    EXPECT_THAT(player->findAll("btSomB.png"), SizeIs(2));
    flip("somMusica_en.png");
    flip("ativaNoti_en.png");
    EXPECT_TRUE(musicPlays());
    EXPECT_THAT(player->events("reminder"), SizeIs(16));
}

TEST_F(Settings, PausingAdsSaysSoOnce) {
    open();
    player->tap("btContinue_ads.png");
    // Were this tap to get through, the panel would close and the pause button tapped below could
    // not be found.
    player->tap("btFecharConfA.png");  // under the alert
    player->tap("OK");
    player->tap("btPause_ads.png");
    // One title for two taps: switching the ads back raises no second alert.
    EXPECT_THAT(player->events("alert", "title"), ElementsAre("Important Information :: Pause ADS"));
    EXPECT_FALSE(player->app.pauseAds);
}

TEST_F(Settings, AFlagLandsOnAFreshMenuAndWinsOverTheLocaleFromThenOn) {
    // A level of this world plays without the music, so hearing it after the flag shows that the
    // menu has really taken over.
    play("Música");
    open();
    player->tap("btEspanha.png");
    EXPECT_TRUE(player->sees("Notas Musicales I") && player->sees("infoMundo_es.png"));
    EXPECT_TRUE(musicPlays());

    options.locale = "pt_BR";
    launch();
    EXPECT_TRUE(player->sees("Como Jugar"));
}

TEST_F(Settings, ADoubleTapOnAFlagChangesTheLanguageAndNothingElse) {
    // Where the flag was, the fresh menu has a world's button, and then the rating's stars.
    Point flag;
    // One game started brings up the menu alone, four bring up the rating as well, so the second
    // tap is tried over both.
    for (const int gamesStarted : {1, 4}) {
        sql(fmt::format("UPDATE tbTempoJogo SET tempo = {}", gamesStarted));
        open();
        flag = player->find("btEspanha.png").bounds.center();
        player->tap(flag);
        player->wait(150ms);
        // The second tap of the pair comes 150 ms later and a few units off, as a real finger's
        // would.
        player->tap(flag + Point{3, 2});
        // An unchanged tempo and an avaliou of 0 show that the second tap reached neither a
        // world's button nor a star.
        EXPECT_EQ(sql("SELECT lingua, tempo, avaliou FROM Jogador, tbTempoJogo"),
                  fmt::format("es|{}|0", gamesStarted));
        player->wait(250ms);
    }
    // The same point, about 400 ms after the first tap, does rate the game. This proves that a
    // star was there all along and that the loop above did not pass by missing it.
    player->tap(flag);
    EXPECT_EQ(sql("SELECT avaliou FROM tbTempoJogo"), "1");
}

TEST_F(Settings, TheLevelStandsStillUnderThem) {
    deal("Social", 20);
    open();
    player->wait(1min);
    close();
    player->turn({0});
    EXPECT_TRUE(player->sees("16"));

    player->waitForPlay();
    open();
    // The card must lie clear of the panel. Otherwise the tap below would be stopped by the panel
    // and would say nothing about the level standing still.
    ASSERT_FALSE(player->find("fundoConfig1.png").bounds.touches(player->cards[0].place));
    player->tapCard(0);
    player->wait(1min);
    close();
    EXPECT_TRUE(player->sees("00:00") && player->isFaceDown(0));
    EXPECT_TRUE(player->matchPair());
}

TEST_F(Settings, ALevelThatEndsUnderThemIsStoredAtOnceAndWaitsForThemToClose) {
    for (const TipoJogo played : {TipoJogo::UmJogador, TipoJogo::ContraComputador, TipoJogo::ContraOTempo}) {
        SCOPED_TRACE(static_cast<int>(played));
        type = played;
        // Against the computer the level ends in a draw, which does not count as won: the stored
        // level stays 1, where the other two types go on to 2.
        const bool tied = type == TipoJogo::ContraComputador;
        play("Social");
        player->matchPair();
        if (tied) player->waitUntil([&] { return player->sees("Computer"); });
        for (size_t card : player->faceDown()) player->tapCard(card);
        // The panel opens straight after the last taps, before the level has dealt with its end.
        open();
        player->wait(1min);
        EXPECT_THAT(progress("Social"), StartsWith(tied ? "1|" : "2|"));

        close();
        // The result stays for 3000 ms counted from the closing of the panel: still there after
        // 2999, gone one later. The minute spent under the panel uses up none of it.
        player->wait(2999ms);
        EXPECT_EQ(player->result(), tied ? "Level 1 - Game Ouver." : "Level 1 - Completed.");
        player->wait(1ms);
        EXPECT_EQ(player->result(), "");
        leave();
    }
}

TEST_F(Settings, NoTapReachesTheMenuOrWhatThePanelHides) {
    open();
    player->tap("btDireitaA.png");
    player->tap("btRank.png");
    close();
    EXPECT_TRUE(player->sees("Social"));
    EXPECT_THAT(player->events("service-screen"), IsEmpty());

    // The guide's card listens whatever the card taps do.
    player->tap("How To Play");
    player->memorise();
    // The guide takes a tap on its card only after its hand has arrived. Without this wait the
    // cards would stay face down whether the panel stopped the tap or not.
    player->wait(7s);
    open();
    player->tap(player->cards[0].place.center() + Point{0, 35});
    close();
    EXPECT_THAT(player->faceDown(), SizeIs(4));
}

}  // namespace
