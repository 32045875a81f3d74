// What docs/driver.md promises to scripts.
#include "drive/driver.h"

#include <SDL_image.h>

#include "config.h"
#include "engine/image.h"
#include "engine/widgets/text_field.h"
#include "programs/ProgramTest.h"

namespace {

using engine::Color;
using engine::Group;
using engine::Image;
using nlohmann::json;
using testing::IsSupersetOf;
using testing::Not;

// Its answer comes first in each run that begins with it, so answers to the commands after it
// start at index 1.
const std::string kToTheMenu = "wait 1500\n";

// The topmost object with this text, or whose picture's path ends so.
json objectIn(const json& answer, const std::string& name) {
    // The search goes on after a match because later objects lie above earlier ones. Without a
    // match the result stays null, which sees() tests for.
    json found;
    for (const json& object : answer.at("objects")) {
        if (object.value("text", "") == name || object.value("image", "").ends_with(name)) found = object;
    }
    return found;
}

// Gives "x y", ready to follow tap, press or release. On the null of an object that was not found,
// at() throws, so the test stops here.
std::string placeOf(const json& object) {
    return object.at("x").dump() + ' ' + object.at("y").dump();
}

// Tests compare the whole object, so an event with one field too many or too few does not match.
json event(const char* kind, json fields = json::object()) {
    fields["event"] = kind;
    return fields;
}

class DriverProcess : public ProgramTest {
protected:
    // Each run starts from no documents. Whatever is no JSON on standard output makes it throw.
    std::vector<json> drive(const std::string& commands, const std::string& options = "") {
        const Outcome outcome = shell(
            "rm -rf new && TZ=America/Sao_Paulo duplavo-drive --documents new/saved --now "
            "2027-03-03T11:59:59 " +
                options,
            commands);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.err, IsEmpty());
        std::vector<json> answers;
        for (const std::string& line : outcome.out) answers.push_back(json::parse(line));
        return answers;
    }

    // Spends a whole run on reading the place off the screen, for use in a later run. This holds
    // only if that run opens the same menu at the same window size.
    std::string tapInTheMenu(const std::string& name) {
        return "tap " + placeOf(objectIn(drive(kToTheMenu + "screen").back(), name)) + '\n';
    }
};

TEST_F(DriverProcess, AnAnswerComesWhileTheInputIsStillOpen) {
    // The fifo closes a loop: stats is sent only once the first answer has come back. A driver
    // that held its answers until the end of input would leave head waiting; timeout ends that
    // after 60 seconds, and the answer file stays empty.
    const Outcome outcome = shell(
        "mkfifo back && { echo 'wait 40'; timeout 60 head -n 1 back >answer; echo stats; } | "
        "duplavo-drive --documents saved >back; cat answer");
    EXPECT_THAT(outcome.out, ElementsAre(HasSubstr("\"time\":40")));
}

TEST_F(DriverProcess, ALineThatIsNotUnderstoodChangesNothing) {
    const std::string exitButton = tapInTheMenu("btSair.png");
    const std::string look = "wait 1000\nscreen\nstats\n";
    // The empty line counts as a command and gets its own answer. The tap with a surplus word
    // loses its line break first, so that the word stays on the same line, and aims at the exit
    // button, so obeying it would end the run early.
    const std::vector<std::string> mistakes{"",
                                            "dance",
                                            "\xff\xfe",
                                            "wait",
                                            "wait -1",
                                            "wait 5s",
                                            "wait nan",
                                            "wait 1e300",
                                            "tap 5",
                                            exitButton.substr(0, exitButton.size() - 1) + " twice",
                                            "system sleep",
                                            "fail now",
                                            "screen 2",
                                            "shot",
                                            "shot absent/menu.png"};
    auto answers = drive(fmt::format("{}{}\n{}", kToTheMenu, fmt::join(mistakes, "\n"), look));
    // One answer for the menu, one for each of the 15 mistakes and three for look make 19. The
    // loop below indexes into them, so a wrong count has to stop the test.
    ASSERT_THAT(answers, SizeIs(mistakes.size() + 4));

    for (const std::string& mistake : mistakes) {
        const json& answer = answers[1];
        // The message is copied from the answer, which leaves its wording free. If there were
        // none, the right side would still hold an "error" key and the two would differ. The time
        // has to stay at the 1500 of the menu.
        EXPECT_EQ(answer,
                  (json{{"error", answer.value("error", "")}, {"time", 1500}, {"events", json::array()}}))
            << mistake;
        // Erasing moves the next mistake's answer to index 1. After the last round only the
        // answers to valid commands are left, to be compared with a run that had no mistakes.
        answers.erase(answers.begin() + 1);
    }
    EXPECT_EQ(answers, drive(kToTheMenu + look));
}

TEST_F(DriverProcess, TheSeedFixesTheRun) {
    const std::string commands = kToTheMenu + tapInTheMenu("Social") + "wait 3000\nscreen\n";
    const auto run = drive(commands);
    // Leaving the option out has to equal seed 1.
    EXPECT_EQ(run, drive(commands, "--seed 1"));
    EXPECT_NE(run.back(), drive(commands, "--seed 2").back());
}

TEST_F(DriverProcess, TheAnswerThatTellsOfTheExitIsTheLast) {
    const auto answers = drive(kToTheMenu + tapInTheMenu("btSair.png") + "wait 499\nwait 5000\nstats\n");
    ASSERT_THAT(answers, SizeIs(4));
    // The exit comes 500 ms after the tap: 1500 + 499 is 1999, and the long wait breaks off at
    // 2000 instead of 6999. The stats after it gets no answer, so five commands give four.
    EXPECT_EQ(answers[3], (json{{"time", 2000}, {"events", {event("exit")}}}));
}

TEST_F(DriverProcess, OptionsDescribeTheDevice) {
    const std::string commands = kToTheMenu + "wait 11000\nscreen\nshot menu.png\n";
    const auto events = [](const json& answer) { return answer.at("events").get<std::vector<json>>(); };
    const auto reminderAt = [](const char* utc) {
        // Events without a "utc" field yield an empty string here and so match no time.
        return Contains(testing::Truly([=](const json& e) { return e.value("utc", "") == utc; }));
    };
    const json banner = event("ad-show", {{"kind", "banner"}});
    const auto loadsScores =
        Contains(testing::Truly([](const json& e) { return e.at("event") == "scores-load"; }));

    // Answer 0 belongs to the menu, 1 to the long wait, 2 to the screen and 3 to the shot.
    const auto plain = drive(commands);
    EXPECT_THAT(events(plain[0]), Contains(event("system-ui", {{"mode", "immersiveSticky"}})));
    EXPECT_THAT(events(plain[0]), loadsScores);
    // Noon passes in the second that the menu takes to open.
    EXPECT_THAT(events(plain[0]), Not(reminderAt("2027-03-03T15:00:00")));
    // The clock is given in local time, and São Paulo is three hours behind UTC: 23:00 is eight in
    // the evening there, and noon is 15:00.
    EXPECT_THAT(events(plain[0]), reminderAt("2027-03-03T23:00:00"));
    EXPECT_THAT(events(plain[1]), IsSupersetOf({event("ad-init"), event("ad-load", {{"kind", "banner"}})}));
    EXPECT_THAT(events(plain[1]), Not(Contains(banner)));

    const auto other =
        drive(commands, "--size 400x800 --locale pt_BR --platform-version 4.1 --offline --demo-ads");
    EXPECT_THAT(events(other[0]), Contains(event("system-ui", {{"mode", "lowProfile"}})));
    EXPECT_THAT(events(other[0]), Not(loadsScores));
    EXPECT_THAT(events(other[1]), Contains(banner));
    // The label is looked up in Portuguese, which shows that the locale took effect; 200 is half
    // of the width of 400.
    EXPECT_EQ(objectIn(other[2], "Conquistas").at("x"), 200);
    const host::Surface shot(IMG_Load((directory.path() / "menu.png").c_str()));
    ASSERT_TRUE(shot);
    // The picture has two pixels to each unit of the window, so 400x800 becomes 800x1600.
    EXPECT_EQ(std::pair(shot->w, shot->h), std::pair(800, 1600));

    EXPECT_THAT(drive("wait 0", "--platform iOS").at(0).dump(), Not(HasSubstr("system-ui")));
}

// The same commands without the process around them, so that each may depend on the answer before.
class DriverCommands : public testing::Test {
protected:
    // Members are built in this order: the directory has to exist before the driver takes its
    // path, and the engine is a reference into the driver.
    TempDir documents;
    Driver driver{{.documents = documents.path()}, std::chrono::system_clock::now()};
    engine::Engine& engine = driver.host.engine;

    // By then the services have answered all that the menu asks them.
    void SetUp() override { send("wait 20000"); }

    // Returns the events alone and expects the command to be understood. Tests that need other
    // fields, or want the objects on screen, call driver.answer themselves.
    std::vector<json> send(const std::string& command) {
        const json answer = driver.answer(command);
        EXPECT_FALSE(answer.contains("error")) << answer;
        return answer.at("events");
    }
    json find(const std::string& name) { return objectIn(driver.answer("screen"), name); }
    bool sees(const std::string& name) { return !find(name).is_null(); }
    std::vector<json> tap(const std::string& name) { return send("tap " + placeOf(find(name))); }
};

TEST_F(DriverCommands, ATouchGoesStepByStep) {
    const std::string settings = placeOf(find("btConfigA.png"));
    // Either interruption takes the touch away, so the release after it must not count as a tap.
    // The second round leaves the game suspended, hence the resume after the loop.
    for (const std::string interruption : {"cancel", "system suspend"}) {
        send("press " + settings);
        EXPECT_TRUE(sees("btConfigB.png"));
        send(interruption);
        send("release " + settings);
        EXPECT_FALSE(sees("fundoConfig1.png"));
    }
    send("system resume");

    // A drag scrolls its button out of the scroll view's window.
    send("press " + placeOf(find("Achievements")));
    send("move 180 0");
    send("release 180 0");
    EXPECT_FALSE(sees("Achievements"));

    send("press " + settings);
    send("release " + settings);
    EXPECT_TRUE(sees("fundoConfig1.png"));
}

TEST_F(DriverCommands, TheGameStandsStillWhileSuspended) {
    const json before = driver.answer("screen");
    send("system suspend");
    EXPECT_THAT(send("wait 600000"), IsEmpty());
    EXPECT_THAT(send("system resume"), ElementsAre(event("system-ui", {{"mode", "immersiveSticky"}})));
    const json after = driver.answer("screen");
    EXPECT_EQ(after.at("objects"), before.at("objects"));
    // The clock runs on although the game does not: 20000 from SetUp and 600000 spent suspended.
    EXPECT_EQ(after.at("time"), 620000);
}

TEST_F(DriverCommands, ObjectsAreListedAsTheyShowOnTheScreen) {
    // Counted before anything is added, because the menu has objects, timers and transitions of
    // its own.
    const json live = driver.answer("stats").at("live");
    const auto group = engine.overlay.add<Group>();
    group->moveTo({100, 200});
    group->setScale(2);
    group->alpha = 0.5F;
    newShape(*group, {.at = {5, 0}, .size = {10, 20}, .fill = Color{1, 0, 0}})->alpha = 0.5F;
    newShape(*group, {.size = {10, 20}, .radius = 3});
    // Nothing of this shape can be seen, so the screen leaves it out, yet stats counts it.
    newShape(*group, {.size = {10, 20}})->alpha = 0;
    newShape(*group, {.corners = {{0, 0}, {8, 0}, {0, 8}}});
    group->add<Image>("img/scenes/fundo6B.png");
    newText(*group, {.text = "Olá", .color = {0, 0, 1}});
    engine.timers.after(1s, [] {});
    // No time passes before the screen is read, so the group's alpha is still 0.5 there.
    engine.transitions.to(*group, {.time = 1s, .alpha = 1});

    const std::vector<json> all = driver.answer("screen").at("objects");
    // The overlay lies above the menu, so the five visible additions come last.
    const std::vector<json> top(all.end() - 5, all.end());
    // The group's place and scale are worked in: x is 100 + 2 * 5, the size doubles to 20 by 40,
    // and the alphas multiply, 0.5 * 0.5.
    EXPECT_EQ(top[0], R"({"shape": "rect", "color": [1, 0, 0], "x": 110, "y": 200, "w": 20, "h": 40,
                          "alpha": 0.25})"_json);
    EXPECT_EQ(top[1].at("shape"), "rounded");
    EXPECT_EQ(top[2].at("shape"), "polygon");
    EXPECT_EQ(top[3], R"({"image": "img/scenes/fundo6B.png", "x": 100, "y": 200, "w": 160, "h": 150,
                          "alpha": 0.5})"_json);
    EXPECT_EQ(top[4].at("text"), "Olá");
    EXPECT_EQ(top[4].at("color"), json({0, 0, 1}));

    const json now = driver.answer("stats").at("live");
    // Seven objects are the group itself and its six children, the invisible one included.
    for (const auto& [kind, added] : {std::pair{"objects", 7}, {"timers", 1}, {"transitions", 1}}) {
        EXPECT_EQ(now.at(kind), live.at(kind).get<int>() + added) << kind;
    }
}

TEST_F(DriverCommands, TypingGoesToTheFocusedField) {
    // Nothing has the focus yet, so this is accepted without effect. Had the field received it
    // later, its text would not equal "São Paulo".
    send("type lost");
    engine.overlay.add<engine::TextField>(engine::TextFieldOptions{.at = {180, 300}, .size = {200, 30}});
    send("tap 180 300");
    send("type São Paulo");
    EXPECT_TRUE(sees("São Paulo"));
}

TEST_F(DriverCommands, WhatLeavesTheGameBecomesAnEvent) {
    tap("btConfigA.png");
    EXPECT_THAT(tap("btNotiA.png"), ElementsAre(event("reminders-cancel")));
    const json alert = tap("btContinue_ads.png").at(0);
    EXPECT_EQ(alert.at("event"), "alert");
    send("wait 5000");
    EXPECT_TRUE(sees(alert.at("title")) && sees(alert.at("text")));
    tap("OK");
    EXPECT_FALSE(sees(alert.at("title")));

    EXPECT_THAT(send("fail"), Contains(event("print", {{"text", "Erro: raised by the driver"}})));
    send("wait 200");
    send("press 180 520");
    send("release 180 420");
    tap("btAvaliar.png");
    send("wait 10");
    tap("btEstrelas1.png");
    const json page = send("wait 10").at(0);
    EXPECT_EQ(page.at("event"), "url");
    EXPECT_THAT(page.at("address"), testing::StartsWith(std::string(config::feedbackFormAddress)));
}

TEST_F(DriverCommands, ASoundLastsAsLongAsItsFile) {
    const auto note = engine.audio.load("sounds/C#.mp3", engine::Sound::Kind::Effect).value();
    const int music = App::sdBackgroundChannel;
    engine.audio.pause(music);
    // The music resumes from the callback of the note, so the resume event marks the end of the
    // sound.
    engine.audio.play(note, 5, [&](bool) { engine.audio.resume(music); });
    // The engine was called directly, so what it did is reported with the answer to the next
    // command. The note has to outlast these 500 ms and end within the 2500 that follow.
    EXPECT_THAT(send("wait 500"), ElementsAre(event("sound-pause", {{"channel", music}}),
                                              event("sound", {{"path", note.path}, {"channel", 5}})));
    EXPECT_THAT(send("wait 2500"), ElementsAre(event("sound-resume", {{"channel", music}})));
}

}  // namespace
