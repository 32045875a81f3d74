/*
 * Checks the scores, achievements and service screens that are backed by game-services.json. Most
 * tests go through ask(), which makes a request, lets a little time pass and returns the result;
 * post and topThree build on it. A changed option takes effect only with restart(), which also
 * shows whether something was really kept on disk.
 */
#include <fmt/format.h>

#include "config.h"
#include "engine/shape.h"
#include "files.h"
#include "services/ServicesTest.h"
#include "support/FullDisk.h"

namespace {

using engine::GameServices;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

const std::string kBoard(config::leaderboards[0].id);
const std::string kFirstWorld(config::achievements[1].id);

class Games : public ServicesTest {
protected:
    // The base class has already started the services by now, so the name has to be read later
    // than that for the boards to show "ana".
    Games() { setenv("LOGNAME", "ana", 1); }

    GameServices& games() { return services->clients().games; }

    // Takes a pointer to the member function and adds the callback as its last argument. The
    // answer must not come during the call but within the next 100 ms; if there is none by then,
    // value() throws and the test fails.
    template <class Request, class... Args>
    GameServices::Result ask(Request request, const Args&... args) {
        std::optional<GameServices::Result> answer;
        (games().*request)(args..., [&](const GameServices::Result& result) { answer = result; });
        EXPECT_FALSE(answer) << "answered from inside the request";
        player->wait(100ms);
        return answer.value();
    }

    bool post(const std::string& board, std::chrono::milliseconds time) {
        return ask(&GameServices::submitScore, board, time.count()).succeeded();
    }

    std::vector<std::string> topThree(const std::string& board) {
        std::vector<std::string> rows;
        for (const auto& score : ask(&GameServices::loadTopScores, board, 3).scores) {
            rows.push_back(fmt::format("{} {} {}", score.rank, score.player, score.formatted));
        }
        return rows;
    }

    std::filesystem::path file = documents.path() / "game-services.json";
};

TEST_F(Games, ABoardGivesItsOwnBestTimesAlsoAfterARestart) {
    // Posted out of order on purpose. The 90000 seconds are fourth best and drop out of the top
    // three, and 3725 seconds read 01:02:05, as 3600 + 2 * 60 + 5.
    for (const auto time : {3725s, 83s, 90000s, 600s}) ASSERT_TRUE(post(kBoard, time));
    // The board's name is only a key, so one that looks like a path works like the others.
    ASSERT_TRUE(post("../another", 1s));
    EXPECT_THAT(player->events("score", "value"),
                ElementsAre("3725000", "83000", "90000000", "600000", "1000"));

    restart();
    EXPECT_THAT(topThree(kBoard), ElementsAre("1 ana 00:01:23", "2 ana 00:10:00", "3 ana 01:02:05"));
    EXPECT_THAT(topThree("../another"), ElementsAre("1 ana 00:00:01"));
    EXPECT_THAT(topThree("unplayed"), IsEmpty());
    EXPECT_THAT(player->events("scores-load", "board"), ElementsAre(kBoard, "../another", "unplayed"));
}

TEST_F(Games, ADamagedFileIsSetAsideAndTheBoardsStartAfresh) {
    int count = 0;
    // An empty file, JSON that breaks off, JSON of the wrong kind, and the right outline with text
    // where a time belongs. Each round overwrites the file while the services run, so they have to
    // read it anew.
    for (const char* damage : {"", "{\"times\": {", "[]", R"({"times": {"a": ["x"]}, "unlocked": {}})"}) {
        ASSERT_TRUE(files::replace(file, damage));
        EXPECT_TRUE(post(kBoard, 5s));
        EXPECT_THAT(topThree(kBoard), ElementsAre("1 ana 00:00:05"));
        // The number rises with each damaged file, so an earlier one is not overwritten.
        const std::string kept = fmt::format("{}.damaged-{}", file.string(), ++count);
        EXPECT_EQ(files::read(kept), damage);
        EXPECT_THAT(player->events("print", "text"), Contains(testing::EndsWith(kept)));
    }
}

TEST_F(Games, AFileThatCannotBeReadIsReportedOnceAndLeftAlone) {
    ASSERT_TRUE(post(kBoard, 9s));
    whileUnreadable(file, [&] {
        EXPECT_TRUE(ask(&GameServices::loadTopScores, kBoard, 3).failed());
        // Writing would be possible here, as the file may be replaced, but it would lose the 9
        // seconds that could not be read. The post has to fail instead.
        EXPECT_FALSE(post(kBoard, 5s));
    });
    // Two requests failed, yet the message appears once.
    EXPECT_THAT(player->events("print", "text"), ElementsAre("cannot read " + file.string()));
    EXPECT_THAT(topThree(kBoard), ElementsAre("1 ana 00:00:09"));
}

TEST_F(Games, WhatCannotBeKeptIsAnErrorAndChangesNothing) {
    ASSERT_TRUE(post(kBoard, 9s));
    const auto before = files::read(file);

    EXPECT_FALSE(post(kBoard, -1s));
    EXPECT_TRUE(ask(&GameServices::unlock, "").failed());
    {
        // Lasts to the end of the block, so the checks after it read under ordinary conditions.
        const FullDisk full(8);
        EXPECT_FALSE(post(kBoard, 5s));
        EXPECT_TRUE(ask(&GameServices::unlock, kFirstWorld).failed());
    }
    // Compares the whole content, so even a half-finished write would show.
    EXPECT_EQ(files::read(file), before);
    EXPECT_THAT(topThree(kBoard), ElementsAre("1 ana 00:00:09"));
}

TEST_F(Games, OfflineNothingIsGivenOrTaken) {
    EXPECT_TRUE(ask(&GameServices::askIsConnected).isConnected);
    EXPECT_TRUE(ask(&GameServices::signIn).succeeded());
    options.offline = true;
    restart();

    EXPECT_FALSE(games().isConnected());
    EXPECT_FALSE(ask(&GameServices::askIsConnected).isConnected);
    EXPECT_TRUE(ask(&GameServices::signIn).failed());
    EXPECT_TRUE(ask(&GameServices::loadBoards).failed());
    EXPECT_TRUE(ask(&GameServices::loadTopScores, kBoard, 3).failed());
    EXPECT_FALSE(post(kBoard, 5s));
    // Nothing was posted before going offline, and signing in writes no file, so none may exist.
    EXPECT_FALSE(exists(file));

    games().showLeaderboards({});
    EXPECT_TRUE(player->sees("You are not connected to the game services."));
}

TEST_F(Games, AnAchievementKeepsTheDayOfItsFirstUnlock) {
    // The start is 11:00 UTC on 14 March, which is already the 15th far enough east, so the day is
    // taken from the player's local time.
    const std::tm today = player->engine.localTime();
    games().unlock(kFirstWorld, {});
    player->wait(48h);
    // Two days later the unlock succeeds again, but a date renewed by it would be two days off
    // below.
    EXPECT_TRUE(ask(&GameServices::unlock, kFirstWorld).succeeded());

    restart();
    games().showAchievements({});
    EXPECT_TRUE(player->sees("1 of 6 unlocked"));
    const auto date = player->find(fmt::format("Unlocked on 2025-03-{}", today.tm_mday));
    EXPECT_NEAR(date.bounds.top, player->find("One World").bounds.bottom, 5);
    EXPECT_THAT(player->events("service-screen", "screen"), ElementsAre("achievements"));
}

TEST_F(Games, TheLeaderboardsScrollOverTheGameAndCloseWithoutATrace) {
    // Board i holds a time of i seconds, so each row can be told by its time: 00:00:00 is on the
    // first board and 00:00:11 on the last.
    for (int i = 0; i < 12; ++i) post(fmt::format("board {:02}", i), 1s * i);
    int taps = 0;
    // Lies under the screen and counts the taps that get through to the game.
    engine::newShape(player->engine.stage, {.size = {2000, 2000}})->onTap = [&] { ++taps; };

    games().showLeaderboards({});
    // Asking twice must not stack two screens: the single Close below has to leave the overlay
    // empty.
    games().showLeaderboards({});
    player->tap({5, 5});
    EXPECT_FALSE(player->sees("00:00:11"));
    // Dragging upwards by more than the window's height brings the last board in and pushes the
    // first one out.
    player->drag(player->find("00:00:03").bounds.center(), {180, -1000});
    EXPECT_TRUE(player->sees("00:00:11"));
    EXPECT_FALSE(player->sees("00:00:00"));

    player->tap("Close");
    EXPECT_EQ(player->engine.overlay.countDescendants(), 0);
    EXPECT_EQ(taps, 0);
}

TEST_F(Games, ALongNameStopsShortOfItsTimeAndTheScreenFitsAnyWindow) {
    const std::string name(80, 'W');
    setenv("LOGNAME", name.c_str(), 1);
    post(kBoard, 5s);
    for (const engine::Size size : {engine::Size{200, 400}, {360, 640}, {1024, 600}}) {
        options.size = size;
        restart();
        games().showLeaderboards({});
        EXPECT_LT(player->find(name).bounds.right, player->find("00:00:05").bounds.left);
        // The small margin absorbs rounding in the float coordinates; a union equal to the screen
        // means that nothing sticks out.
        const engine::Rect screen = player->engine.screen().grown(0.01F);
        for (const host::Seen& seen : player->screen())
            EXPECT_EQ(screen.united(seen.bounds), screen) << seen.name;
    }
}

TEST_F(Games, TheServicesSpeakTheLocaleUntilToldOfThePlayersLanguage) {
    options.locale = "pt_BR";
    restart();
    post(std::string(
             std::ranges::find(config::leaderboards, "Copa do Mundo Catar", &config::ServiceId::key)->id),
         5s);
    games().showLeaderboards({});
    player->tap("Fechar");

    // From here the player's language wins over the locale, for screens opened afterwards and
    // without a restart.
    services->setLanguageSource([] { return Lingua::es; });
    games().showLeaderboards({});
    EXPECT_TRUE(player->sees("Copa del Mundo Catar"));
    services->clients().store.showPage({.androidPackage = "com.example.game"});
    EXPECT_TRUE(player->sees("Página en la tienda"));
    EXPECT_THAT(player->screen(), Contains(Field(&host::Seen::name, testing::EndsWith("com.example.game"))));
    EXPECT_THAT(player->events("store", "package"), ElementsAre("com.example.game"));
    EXPECT_THAT(player->events("alert"), IsEmpty());
}

}  // namespace
