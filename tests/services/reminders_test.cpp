/*
 * Checks reminders from scheduling to delivery. Scheduling and cancelling change reminders.json
 * only when the player's time next moves, be it by 0 ms, or when the services end.
 * deliverDueReminder works from that file without the services, and shownAt collects what it would
 * show; takeDue asks the running services instead.
 */
#include "files.h"
#include "services/ServicesTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Reminders : public ServicesTest {
protected:
    // Counts from 11:00 UTC on 14 March 2025, so 1h is noon, 9h is 20:00 and 25h is noon on the
    // next day.
    void schedule(std::chrono::seconds after, const std::string& text) {
        services->reminders().schedule(
            {.utc = kStart + after, .text = text, .sound = "sounds/notificacao.mp3"});
    }

    std::vector<std::string> shownAt(std::chrono::milliseconds after) {
        std::vector<std::string> texts;
        host::deliverDueReminder(documents.path(), kStart + after,
                                 [&](const host::Reminder& reminder) { texts.push_back(reminder.text); });
        return texts;
    }

    std::filesystem::path file = documents.path() / "reminders.json";
};

TEST_F(Reminders, TheLatestThatIsDueIsShownOnceAndThoseAheadStay) {
    schedule(25h, "tomorrow\nnoon");
    schedule(9h, "evening");
    schedule(1h, "noon");
    EXPECT_THAT(player->events("reminder", "utc"),
                ElementsAre("2025-03-15T12:00:00", "2025-03-14T20:00:00", "2025-03-14T12:00:00"));
    // Ending the services writes the file, which shownAt needs.
    services.reset();

    EXPECT_THAT(shownAt(1h - 1ms), IsEmpty());
    // Noon is due as well but is dropped in favour of the later one, so an hour on there is
    // nothing left to show.
    EXPECT_THAT(shownAt(9h), ElementsAre("evening"));
    EXPECT_THAT(shownAt(10h), IsEmpty());
    EXPECT_THAT(shownAt(900h), ElementsAre("tomorrow\nnoon"));
}

TEST_F(Reminders, OneThatCannotBeShownIsKept) {
    schedule(1h, "noon");
    player->wait(0ms);
    const auto refuse = [](const host::Reminder&) { throw std::runtime_error("no desktop"); };
    // The exception passes through to the caller, and the reminder leaves the file only after it
    // was shown.
    EXPECT_THROW(host::deliverDueReminder(documents.path(), kStart + 2h, refuse), std::runtime_error);
    EXPECT_THAT(shownAt(2h), ElementsAre("noon"));
}

TEST_F(Reminders, CancellingReachesEarlierRunsInTheSameWriteAsWhatFollows) {
    schedule(1h, "of the last run");
    restart();
    const auto before = files::read(file);

    schedule(2h, "cancelled at once");
    services->reminders().cancelAll();
    schedule(3h, "new");
    // Three calls have been made and the file is untouched; the wait puts them all into one write.
    EXPECT_EQ(files::read(file), before);
    player->wait(0ms);

    EXPECT_THAT(player->events("reminders-cancel"), testing::SizeIs(1));
    EXPECT_THAT(shownAt(2h), IsEmpty());
    EXPECT_THAT(shownAt(3h), ElementsAre("new"));
}

// The delivery takes the reminder out of the file behind the services' back. Their next write has
// to start from the file as it is, not from a list in memory.
TEST_F(Reminders, AWriteDoesNotBringBackWhatWasDeliveredMeanwhile) {
    schedule(1h, "noon");
    player->wait(0ms);
    ASSERT_THAT(shownAt(1h), ElementsAre("noon"));
    schedule(9h, "evening");
    player->wait(0ms);
    EXPECT_THAT(shownAt(2h), IsEmpty());
}

TEST_F(Reminders, TheRunningGameHearsOfEachOnceUnlessItIsCancelled) {
    host::LocalReminders& reminders = services->reminders();
    schedule(1h, "noon");
    schedule(9h, "evening");
    EXPECT_FALSE(reminders.takeDue(kStart + 1h - 1ms));
    EXPECT_TRUE(reminders.takeDue(kStart + 1h));
    // takeDue leaves the file alone, so the delivery still finds the reminder.
    EXPECT_THAT(shownAt(1h), ElementsAre("noon"));
    EXPECT_FALSE(reminders.takeDue(kStart + 2h));
    reminders.cancelAll();
    EXPECT_FALSE(reminders.takeDue(kStart + 10h));
}

TEST_F(Reminders, ADamagedFileIsSetAsideAndAnUnreadableOneLeftAlone) {
    // Valid JSON, but "noon" is no time, so the entry cannot be used.
    const std::string damage = R"([{"utc": "noon"}])";
    ASSERT_TRUE(files::replace(file, damage));
    schedule(1h, "noon");
    player->wait(0ms);
    const std::string kept = file.string() + ".damaged-1";
    EXPECT_EQ(files::read(kept), damage);

    whileUnreadable(file, [&] {
        services->reminders().cancelAll();
        player->wait(0ms);
        EXPECT_THROW(shownAt(1h), std::runtime_error);
    });
    EXPECT_THAT(player->events("print", "text"),
                ElementsAre(testing::EndsWith(kept), "cannot read " + file.string()));
    // The cancelling could not reach the unreadable file, so the reminder written before it is
    // still there.
    EXPECT_THAT(shownAt(1h), ElementsAre("noon"));
}

}  // namespace
