/*
 * Opens the kit's dialogs, answers them by tapping their labels, and compares the callbacks they
 * ran. The kit holds at most one current dialog: a second is refused with an empty reference until
 * the first starts to close. Opening and closing are animated, so the helpers wait 300 ms after
 * either. Tests that skip this wait look at the moments in between, where a dialog is closing but
 * still there.
 */
#include "lib/KitTest.h"

namespace {

using namespace vardel;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

class KitDialog : public KitTest {
protected:
    Ref<Dialog> ask(const std::string& question = "Shall we start it all over again?") {
        return poppedIn(Dialog::createYesNo(kit, user.engine, "Title", question, note("yes"), note("no")));
    }
    Ref<Dialog> askName() {
        // The prefix keeps an empty answer visible in the list, as "ok:".
        const auto onOk = [this](const std::string& name) { calls.push_back("ok:" + name); };
        return poppedIn(Dialog::createInput(kit, user.engine, "Title", "Your name?", onOk, note("cancel")));
    }
    // The dialog is made before this wait starts. A refused one comes through as an empty
    // reference.
    Ref<Dialog> poppedIn(const Ref<Dialog>& dialog) {
        user.wait(300ms);
        return dialog;
    }
    void answer(std::string_view button) {
        user.tap(button);
        user.wait(300ms);
    }
};

TEST_F(KitDialog, FramesItsContentAndGrowsOutOfTheCentre) {
    const auto content = stage.add<engine::Group>();
    content->insert(*block(200, 100));
    const auto dialog = Dialog::create(kit, *content, "Hi");
    // The window starts at 0.8 of its size, with nothing to be seen on the screen yet.
    EXPECT_EQ(dialog->xScale, 0.8F);
    EXPECT_THAT(user.screen(), IsEmpty());

    user.wait(300ms);

    const engine::Rect window = dialog->background->screenBounds();
    // The content of 200 by 100 gets 20 more in width and 56 more in height. The window's centre
    // is that of the 480 by 576 screen.
    EXPECT_THAT(window, HasSize(220, 156));
    EXPECT_NEAR(window.center().x, 240, 1);
    EXPECT_NEAR(window.center().y, 288, 2);
    EXPECT_THAT(content->screenBounds().center(), IsAt(window.left + 112, window.top + 98));
    EXPECT_THAT(dialog->closeButtonX->screenBounds().center(), IsAt(window.right - 23.96F, window.top + 24));
}

TEST_F(KitDialog, EveryWayOutCallsItsOwnCallbackAndLeavesNothingBehind) {
    ask();
    EXPECT_LT(user.find("No").bounds.right, user.find("Yes").bounds.left);
    answer("Yes");
    ask();
    answer("No");
    askName();
    answer("Cancel");
    askName();
    answer("Ok");  // the placeholder is not an answer
    ask();
    // The cross, found by the name of its shape, closes the dialog without calling either
    // callback.
    answer("polygon");
    poppedIn(Dialog::createInput(kit, user.engine, "No callbacks", "Your name?"));
    // A dialog made without callbacks must still close.
    answer("Ok");
    ask();
    Dialog::closeCurrentDialog(kit);
    // The second call meets a dialog that is already closing and changes nothing.
    Dialog::closeCurrentDialog(kit);
    user.wait(300ms);

    EXPECT_THAT(calls, ElementsAre("yes", "no", "cancel", "ok:"));
    EXPECT_EQ(user.engine.countObjects(), 0);
}

TEST_F(KitDialog, OkGivesWhatWasTypedAndCorrected) {
    askName();
    // A tap on the placeholder gives the field the focus.
    user.tap("test");
    input.type("Joãé");
    // One backspace has to take the whole é, though it is more than one byte long in UTF-8.
    input.key({engine::Key::kBackspace});
    input.type("o");
    EXPECT_FALSE(user.sees("test"));
    answer("Ok");

    EXPECT_THAT(calls, ElementsAre("ok:João"));
    EXPECT_FALSE(input.focus);
}

TEST_F(KitDialog, NothingUnderItCanBeTouched) {
    block(2000, 2000)->onTap = note("under");
    const auto dialog = ask();
    // One tap beside the window and one on it. Neither reaches the block or closes the dialog.
    user.tap({2, 2});
    user.tap("Title");
    user.wait(1s);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(dialog);

    answer("No");
    // The same tap gets through once the dialog is gone, so it was the dialog that stopped it.
    user.tap({2, 2});
    EXPECT_THAT(calls, ElementsAre("no", "under"));
}

TEST_F(KitDialog, ASecondIsRefusedUntilTheFirstStartsToClose) {
    const auto first = poppedIn(Dialog::createYesNo(kit, user.engine, "Title", "First?", [&] {
        // While the callback runs its own dialog still counts as open, so a second is refused.
        calls.emplace_back(Dialog::createYesNo(kit, user.engine, "Title", "Second?") ? "opened" : "refused");
    }));
    const int objects = user.engine.countObjects();
    EXPECT_FALSE(askName());
    // A refused dialog must leave no half-built objects behind.
    EXPECT_EQ(user.engine.countObjects(), objects);

    user.tap("Yes");

    EXPECT_THAT(calls, ElementsAre("refused"));
    // The first dialog is still on its way out here, yet a new one may already open. It is gone by
    // the time askName() has waited.
    EXPECT_TRUE(first);
    EXPECT_TRUE(askName());
    EXPECT_FALSE(first);
}

TEST_F(KitDialog, ARemovedDialogIsNotOpenAndAnOldOneLeavesTheNewOneAlone) {
    ask()->removeSelf();
    EXPECT_EQ(user.engine.countObjects(), 0);

    const auto old = ask();
    // Removing the first dialog directly must also free the kit's place for a current one, or this
    // one would be refused.
    ASSERT_TRUE(old);
    old->close();
    const auto recent = Dialog::createInput(kit, user.engine, "Title", "Your name?");
    // By now the kit's current dialog is the new one. Closing or removing the old one again must
    // not clear it.
    old->close();
    old->removeSelf();
    user.wait(1s);

    ASSERT_TRUE(recent);
    EXPECT_EQ(kit.current.get(), recent.get());
}

TEST_F(KitDialog, ACallbackMayRemoveItsOwnDialog) {
    // The dialog goes while its own button is still handling the tap, so nothing after the
    // callback may use it.
    poppedIn(Dialog::createYesNo(kit, user.engine, "Title", "Sure?", [&] { kit.current.remove(); }));
    user.tap("Yes");
    EXPECT_EQ(user.engine.countObjects(), 0);
}

TEST_F(KitDialog, ADoubleTapAnswersOnce) {
    ask();
    user.tap("Yes");
    // Less than the closing takes, so the button is still there for the second tap.
    user.wait(100ms);
    answer("Yes");
    EXPECT_THAT(calls, ElementsAre("yes"));
}

TEST_F(KitDialog, UnderAShortQuestionNoDoesNotCoverYes) {
    // A short question makes a narrow window, which brings the two buttons close together.
    ask("Go?");
    answer("Yes");
    EXPECT_THAT(calls, ElementsAre("yes"));
}

}  // namespace
