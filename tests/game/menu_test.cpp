// The menu: its opening, the carousels, the daily check, the rating and the credits.
#include "common/navegacao.h"
#include "game/GameTest.h"
#include "lib/VardelDialog.h"
#include "menu/avaliacao.h"
#include "menu/ofertas.h"

namespace {

// The cases compare the menu with itself before and after an action, through `names()`. `menu()`
// dereferences the scene's state, so call it while the menu exists, and again after the menu has
// been rebuilt.
class TheMenu : public GameTest {
protected:
    Menu& menu() { return *player->engine.scenes.state<Menu>(); }
    // Counts as one game for the tests below, though nothing is played. It needs "Social" to be
    // the world on show.
    void startAndLeave() {
        player->tap("Social");
        player->tap("<< Back");
    }
    // The drag of 100 units comes before the tap. The test of few stars makes the same drag by
    // itself, so that its list of names is taken with the menu already moved.
    void tapRateButton() {
        player->drag({180, 500}, {180, 400});
        player->tap("btAvaliar.png");
    }
    // Alpha is part of each entry, so a menu that came back half faded would not compare equal.
    // The background tiles are left out because they change every three seconds and would make two
    // lists differ through time alone.
    std::vector<std::string> names() {
        std::vector<std::string> all;
        for (const auto& seen : player->screen()) {
            if (seen.name.find("/parte") == std::string::npos)
                all.push_back(fmt::format("{} {}", seen.name, seen.alpha));
        }
        return all;
    }
};

TEST(Launch, TheLogoRisesOverANoticeInTheLocalesLanguageAndThenTheDatabaseOpens) {
    // The first two locales are spelt in different ways, one with an encoding and one with swapped
    // case and a hyphen, and must still be recognised. French has no text of its own here and gets
    // the English one.
    for (const auto& [locale, notice] :
         {std::pair{"pt_PT.UTF-8", ":.Atualizando Base de Dados.:\nPor favor Aguarde"},
          {"ES-mx", ":.Actualización de la base de datos.:\nPor favor, espere"},
          {"fr_FR", ":.Updating Database.:\nPlease Wait"}}) {
        const TempDir documents;
        Player player({.documents = documents.path(), .locale = locale}, localDate(2027, 3, 3));
        // The notice must be there at 999 ms and gone at 1000, which fixes the logo's length at
        // one second. The database file may not exist before that.
        player.wait(999ms);
        EXPECT_TRUE(player.sees(notice)) << locale;
        EXPECT_FALSE(std::filesystem::exists(documents.path() / "Duplavo.db"));
        player.wait(1ms);
        EXPECT_FALSE(player.sees(notice));
        EXPECT_TRUE(player.sees("2.4.2v"));
        EXPECT_FALSE(player.engine.input.key({"Escape"})) << "every key is left to the platform";
    }
}

TEST_F(TheMenu, AndroidsBarsAreHiddenAsItsVersionAllows) {
    struct Case {
        std::string platform;
        std::string version;
        std::vector<std::string> modes;
    };
    // The line between the two modes runs between 4.3 and 4.4.2. "10" has to be compared as a
    // number, because as text it would sort before "4.3". "Q" is no number at all and still gets
    // the newer mode.
    const std::vector<Case> cases{{"Android", "4.4.2", {"immersiveSticky"}},
                                  {"Android", "4.3", {"lowProfile"}},
                                  {"Android", "10", {"immersiveSticky"}},
                                  {"Android", "Q", {"immersiveSticky"}},
                                  {"iPhone OS", "17", {}}};
    for (const Case& c : cases) {
        options.platform = c.platform;
        options.platformVersion = c.version;
        launch();
        // Drops what the launch itself recorded, so that just the modes set by Resume are
        // compared.
        player->forgetEvents();
        player->engine.send(engine::SystemEvent::Resume);
        EXPECT_EQ(player->events("system-ui", "mode"), c.modes) << c.version;
    }
}

TEST_F(TheMenu, TheCarouselsGoRoundAndAreRememberedForTheRun) {
    EXPECT_TRUE(player->sees("novo.png"));
    // One step left from "Social" wraps round to "Music Notes II", and the step right further down
    // wraps back again.
    player->tap("btEsquerdaA.png");
    player->tap("btEsquerdaTipoA.png");
    player->tap("Music Notes II");
    leave();
    EXPECT_TRUE(player->sees("Music Notes II") && player->sees("btContraOTempo_en.png") &&
                player->sees("Level 1/11"));
    player->tap("btDireitaA.png");
    EXPECT_TRUE(player->sees("Social") && player->sees("Level 1/24"));

    launch();
    // The type was left on another choice, so seeing this button shows that a relaunch starts from
    // one player again. The badge seen at the first launch is gone.
    EXPECT_TRUE(player->sees("btUmJogador_en.png"));
    EXPECT_FALSE(player->sees("novo.png"));
}

TEST_F(TheMenu, ItsTilesLieBehindAllElseAndChangeEveryThreeSeconds) {
    const auto tiles = [&] {
        std::vector<std::pair<std::string, engine::Rect>> behind;
        for (const auto& seen : player->screen()) {
            // Stopping at the first other name keeps just the tiles at the very back. A tile lying
            // above anything else would be missing from the count below, so the count also checks
            // the order.
            if (!seen.name.starts_with("img/scenes/parte")) break;
            behind.emplace_back(seen.name, seen.bounds);
        }
        return behind;
    };
    for (int changes = 0; changes < 5; ++changes) {
        const auto before = tiles();
        EXPECT_THAT(before.size(), testing::AnyOf(128, 112, 56, 113));  // the four patterns
        // A round takes exactly 2999 + 1 ms, which keeps the loop in step with the changes.
        // Another wait inside it would break that.
        player->wait(2999ms);
        EXPECT_TRUE(tiles() == before);
        player->wait(1ms);
        EXPECT_FALSE(tiles() == before);
    }
}

TEST_F(TheMenu, TheBankGrowsOnceForEachNewDay) {
    EXPECT_EQ(sql("SELECT data FROM tbUltimoAcesso"), "1");
    EXPECT_EQ(bank(), "30|0");
    startAndLeave();
    startAndLeave();
    // Year, month and day are joined without padding, so 3 March 2027 reads 202733. The second
    // start on the same day adds nothing: the bank goes from 30 to 40 once.
    EXPECT_EQ(sql("SELECT data, hora FROM tbUltimoAcesso"), "202733|1001");
    EXPECT_EQ(bank(), "40|0");

    date = localDate(2027, 12, 25);
    launch();
    EXPECT_EQ(bank(), "50|0");
}

TEST_F(TheMenu, ItAsksForARatingEveryThirdGameUntilItHasOne) {
    player->wait(1s);
    for (const char* answer : {"Return", "btEstrelas4.png"}) {
        // The question may not show before the third game is over. "Return" closes it without a
        // rating, so three more games bring it back, and the four stars then lead to the store.
        for (int games = 0; games < 3; ++games) {
            ASSERT_FALSE(player->sees("Your Rating"));
            startAndLeave();
        }
        player->tap(answer);
    }
    player->wait(10ms);
    EXPECT_THAT(player->events("store", "package"), ElementsAre("com.example.duplavo"));

    launch();
    startAndLeave();
    EXPECT_FALSE(player->sees("Your Rating"));
}

TEST_F(TheMenu, FewStarsOpenTheFormAndLeaveTheMenuAsItWas) {
    // The version holds characters that would break the address if sent raw. The space becomes
    // %20, é its two UTF-8 bytes %C3%A9, & becomes %26 and = becomes %3D.
    AtualizaVersao(banco(), "2 é&x=1");
    // A spinner that vanished between the two lists of names would make them differ.
    player->waitUntil([&] { return !player->sees("spinner"); });
    startAndLeave();
    player->drag({180, 500}, {180, 400});
    const auto before = names();

    // The second tap must not open a second form, hence the exact count of one below.
    player->tap("btAvaliar.png");
    player->tap("btAvaliar.png");
    player->wait(10ms);
    EXPECT_THAT(player->findAll("Your Rating"), SizeIs(1));
    EXPECT_FALSE(player->sees("Social"));
    player->tap("btEstrelas3.png");
    player->wait(10ms);
    EXPECT_THAT(player->events("url", "address"),
                ElementsAre(testing::EndsWith("?version=2%20%C3%A9%26x%3D1&name=&email=&device=&comment=")));
    EXPECT_EQ(names(), before);
}

TEST_F(TheMenu, ABackButtonWithoutAGroupComesAsItsThreeParts) {
    const auto [box, chevron, label] = criaBotaoVoltarCor(player->app, engine::kBlack, {50, 100});
    // The given point is the middle of the left edge: the box is 70 wide and 24 high, so it runs
    // from 100 - 12 = 88 to 112.
    EXPECT_EQ(box->screenBounds(), (engine::Rect{50, 88, 120, 112}));
    EXPECT_EQ(chevron->position(), (Point{60, 100}));
    EXPECT_EQ(label->screenBounds(), player->find("Return").bounds);
}

TEST_F(TheMenu, TheTwoQuestionsActOnTheirAnswers) {
    const auto before = names();
    verVideo(menu());
    player->tap("Yes");
    EXPECT_EQ(bank(), "40|0");
    avaliacao(menu());
    player->tap("No");
    EXPECT_EQ(names(), before);
    avaliacao(menu());
    player->tap("Yes");
    EXPECT_EQ(sql("SELECT avaliou FROM tbTempoJogo"), "1");

    date = localDate(2027, 3, 6);  // a Saturday
    launch();
    verVideo(menu());
    player->tap("Yes");
    // The bank stood at 40 after the first answer. The relaunch on another day and Saturday's
    // video together add the other 40.
    EXPECT_EQ(bank(), "80|0");
}

TEST_F(TheMenu, ADialogOutlivesItAndIsStillTheOneThatIsOpen) {
    int answers = 0;
    const auto ask = [&] {
        return vardel::Dialog::createYesNo(menu().app.kit, player->engine, "Title", "Sure?",
                                           [&] { ++answers; });
    };
    ask();
    player->wait(1s);
    voltaAoMenu(player->app);
    // The first dialog survived the rebuilt menu, so a second one is refused. The tap on "Yes"
    // therefore answers the first, and the count ends at one instead of two.
    EXPECT_FALSE(ask());
    player->tap("Yes");
    player->wait(1s);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(player->sees("Sure?"));
}

TEST_F(TheMenu, TheCreditsRollToTheirEndOrToATapAndHideTheMenuMeanwhile) {
    // Taken now, because the credits hide the button while they roll.
    const Point exit = player->find("btSair.png").bounds.center();
    player->tap("btSobreA.png");
    player->wait(1099ms);
    // At 1099 ms the tap comes too early to end the credits, which roll on to the closing words at
    // 69.3 s. Those stay for another 11 s.
    player->tap(exit);
    player->wait(69'300ms - 1099ms);
    EXPECT_TRUE(player->sees("Obrigado a Todos!!"));
    player->wait(10'999ms);
    EXPECT_TRUE(player->sees("Obrigado a Todos!!"));
    player->wait(1ms);
    EXPECT_FALSE(player->sees("Obrigado a Todos!!"));

    player->tap("btSobreA.png");
    player->wait(2s);
    EXPECT_TRUE(player->sees("DESENVOLVEDOR"));
    // This tap ends the credits but lands where the exit button is. It must not go through to the
    // button, so the host is still running afterwards; the same tap on the bare menu does end it.
    player->tap(exit);
    player->wait(2s);
    EXPECT_FALSE(player->sees("DESENVOLVEDOR") || player->sees("Equipe Duplavo"));
    EXPECT_FALSE(player->host.hasEnded());

    player->tap(exit);
    player->wait(500ms);
    EXPECT_TRUE(player->host.hasEnded());
}

TEST_F(TheMenu, AnErrorUnderAnyOverlayLeadsToACleanMenu) {
    // Lets the work left over from the launch finish, such as the ad client's start after ten
    // seconds, so that the timer count is steady.
    player->wait(20s);
    const auto clean = names();
    const int timers = player->engine.timers.count();
    const std::vector<Callback> openers{[&] { player->tap("btSobreA.png"); },
                                        [&] { player->tap("btConfigA.png"); }, [&] { tapRateButton(); },
                                        [&] { player->tap("Social"); }};
    // Each round starts from the menu that the previous error left behind, so anything that
    // lingers also shows up in the next comparison.
    for (const Callback& open : openers) {
        open();
        player->wait(2s);
        player->forgetEvents();
        raiseError();
        EXPECT_THAT(printed(), ElementsAre("Erro: raised on purpose", StartsWith("StackTrace: ")));
        player->wait(100ms);
        EXPECT_EQ(names(), clean);
        EXPECT_EQ(player->engine.timers.count(), timers);
    }
}

// Sets the time zone for as long as it lives.
struct Zone {
    explicit Zone(const char* rule) {
        // The C library reads TZ again when `tzset` is called, so both the change and its removal
        // need the call. The destructor removes the variable, so two zones must not be nested.
        setenv("TZ", rule, 1);
        tzset();
    }
    ~Zone() {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(TheMenu, RemindersAreAtNoonAndEightByTheWallClockOfTheirOwnDay) {
    const Zone centralEurope("CET-1CEST,M3.5.0,M10.5.0/3");  // the clocks go forward on 28 March 2027
    // The last value is the number of reminders still due that day: both at 11:59, one at 12:00
    // because noon itself counts as past, none at 20:00. The other 14 belong to later days.
    for (const auto& [hour, minute, today] : {std::tuple{20, 0, 0}, {19, 59, 1}, {12, 0, 1}, {11, 59, 2}}) {
        date = localDate(2027, 3, 26, hour, minute);
        launch();
        EXPECT_THAT(player->events("reminder"), SizeIs(14 + today)) << hour << ":" << minute;
    }
    const auto times = player->events("reminder", "utc");
    // These come from the last launch, at 11:59. Noon is 11:00 UTC until 27 March and 10:00 from
    // the 28th, so the offset must be that of the reminder's day and not of the launch. After
    // today's two come seven noons, then the evenings.
    EXPECT_THAT(std::span(times).first(10),
                ElementsAre("2027-03-26T11:00:00", "2027-03-26T19:00:00", "2027-03-27T11:00:00",
                            "2027-03-28T10:00:00", "2027-03-29T10:00:00", "2027-03-30T10:00:00",
                            "2027-03-31T10:00:00", "2027-04-05T10:00:00", "2027-04-10T10:00:00",
                            "2027-03-27T19:00:00"));
    EXPECT_EQ(player->events("reminder", "text").at(1), "How about continuing to train your memory?");
}

}  // namespace
