// The notes and the music.
#include "common/musica.h"
#include "game/GameTest.h"

namespace {

namespace fs = std::filesystem;

class Sound : public GameTest {
protected:
    // The paths in the order they were played. Tests call forgetEvents() first when they want to
    // judge a single step.
    std::vector<std::string> heard() { return player->events("sound", "path"); }
    static std::string track(int number) { return fmt::format("sounds/sdBackground{}.mp3", number); }
};

TEST_F(Sound, TheTracksPlayInOrderAndAMissingOneIsPassedOver) {
    const TempDir assets;
    // The test deletes a track, so it works on a copy and leaves the shared resources as they are.
    fs::copy(host::findResources() / "", assets.path(), fs::copy_options::recursive);
    fs::remove(assets.path() / track(7));
    options.resources = assets.path();
    launch();
    play("Social");
    player->wait(20min);

    const auto played = heard();
    ASSERT_GT(played.size(), 14);
    EXPECT_THAT(played.front(), testing::MatchesRegex("sounds/sdBackground[1-4].mp3"));
    // The opening track is one of four, yet track 2 follows whichever it was. In the place of the
    // missing track 7, track 6 is heard a second time, and then the order goes on with 8.
    EXPECT_THAT(std::span(played).subspan(1, 8),
                ElementsAre(track(2), track(3), track(4), track(5), track(6), track(6), track(8), track(9)));
    const auto all = carregaMusicas(player->engine.audio);
    // Ten numbered tracks less the missing one leave nine, and the gap does not cut off those
    // after it.
    ASSERT_THAT(all, SizeIs(9));
    EXPECT_EQ(all.back().path, track(10));
    // The copied resources are deleted when this function ends, which is before the fixture lets
    // go of its player. The player has to go first.
    player.reset();
}

TEST_F(Sound, TheButtonPlaysTheRootOfWhateverTheFirstCardNames) {
    play("Música", 17);
    EXPECT_FALSE(musicPlays());
    player->forgetEvents();
    player->tap("btPlayA.png");
    // With no card turned, the button has nothing to play.
    EXPECT_THAT(heard(), IsEmpty());

    while (player->result().empty()) {
        const size_t first = player->faceDown().front();
        const size_t second = player->partnerOf(first);
        const auto& pairs = buscaNoCatalogo("Música")->pares;
        // A pair's itemA is its symbol. Either side may be turned first, so the symbol is looked
        // up on whichever of the two cards carries it.
        const bool firstIsSymbol = std::ranges::count(pairs, player->cards[first].shows, &Par::itemA) > 0;
        std::string root = player->cards[firstIsSymbol ? first : second].shows;
        // Without its m a minor chord leaves its root: a symbol Am would give A, and so
        // sounds/A.mp3.
        std::erase(root, 'm');

        player->forgetEvents();
        player->turn({first});
        player->tap("btPlayA.png");
        player->turn({second});
        player->tap("btPlayA.png");
        // The button is pressed after each of the two cards, yet one note is heard for the pair.
        EXPECT_THAT(heard(), ElementsAre("sounds/" + root + ".mp3")) << player->cards[first].shows;
    }
    player->wait(2s);
    // The level's end does not bring the music back; the return to the menu does.
    EXPECT_FALSE(musicPlays());
    player->waitForMenu();
    EXPECT_TRUE(musicPlays());
}

TEST_F(Sound, ASoundCardShowsItsVerdictAndIsSilentWhenGameSoundsAreOff) {
    play("Notas Musicais II", 2);
    // The tone cards are listed before the match, while all of them are still face down.
    std::vector<size_t> tones = player->faceDown();
    std::erase_if(tones, [&](size_t card) { return player->cards[card].shows != Player::kTone; });
    player->matchPair();
    EXPECT_THAT(player->findAll("fundoTomB.png"), SizeIs(1));
    player->wait(5s);
    EXPECT_FALSE(musicPlays());

    // The setting is written straight to the database, so the level already running has to take it
    // up.
    AtualizaSomJogo(banco(), 0);
    player->forgetEvents();
    // Two tones do not match each other, so both get the other verdict picture. This counts on
    // matchPair() having left these two face down.
    player->turn({tones[1], tones[2]});
    EXPECT_THAT(player->findAll("fundoTomC.png"), SizeIs(2));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Sound, MusicGivesWayToANoteAndComesBack) {
    player->tap("How To Play");
    player->followGuide();
    player->waitForNextLevel();
    player->forgetEvents();
    player->followGuide();
    player->wait(2s);
    // One pause, on channel 1 alone. The guide's first level was played before the events were
    // cleared and does not count here.
    EXPECT_THAT(player->events("sound-pause", "channel"), ElementsAre("1"));
    EXPECT_TRUE(musicPlays());
}

TEST_F(Sound, MutingSwapsItsIconsAndACancelledTrackIsNotFollowedByAnother) {
    engine::Audio& audio = player->engine.audio;
    const auto on = player->engine.stage.add<Group>();
    const auto off = player->engine.stage.add<Group>();
    for (const float volume : {0.0F, 1.0F}) {
        // Called twice, it mutes and then restores: volume and icon alphas go to 0, 0, 1 and then
        // to 1, 1, 0.
        muteResumeSound(audio, *on, *off);
        EXPECT_EQ(std::tuple(audio.volume(), on->alpha, off->alpha), std::tuple(volume, volume, 1 - volume));
    }

    // Without a channel nothing is cancelled.
    cancelaMusica(audio, std::nullopt);
    EXPECT_TRUE(musicPlays());
    cancelaMusica(audio, App::sdBackgroundChannel);
    // The second leaves time for a following track to start, if the cancelled one were taken for
    // one that had ended.
    player->wait(1s);
    EXPECT_FALSE(musicPlays());
    // Stopped, not paused: the music switch cannot bring it back.
    tocaMusica(player->app);
    EXPECT_FALSE(musicPlays());
}

}  // namespace
