/*
 * Drives the kit's buttons with raw finger events on the headless host, and checks both what they
 * run and how they look. The callbacks write their names in the fixture's shared list, so one
 * comparison covers which ran, how often and in what order. Looks are read after a wait, because a
 * press and its end are animated. Further tests cover the size a button takes from its text and
 * image, the choice of its colours, and the separate cross button.
 */
#include "lib/KitTest.h"

namespace {

using namespace vardel;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kInside{200, 200};
// 200 below the button's centre, well clear of it.
constexpr Point kOutside{200, 400};

class KitButton : public KitTest {
protected:
    engine::Ref<Button> greenButton() {
        return newButton(
            kit, stage, kInside.x, kInside.y, "Go",
            {.action = note("action"), .releaseAction = note("release"), .colorSetName = "green"});
    }

    // "pressed" or "idle" once all its parts agree on it.
    std::string lookOf(const Button& button) {
        // The animation must have ended, as the values below are compared exactly. A single part
        // that lags behind or is left out of a change gives "mixed".
        user.wait(200ms);
        const auto look = std::tuple(button.back->look.fill, button.light->look.stroke.first.a,
                                     button.shadow->look.stroke.first.a, button.xScale, button.glare->alpha);
        if (look == std::tuple(paintSet("green").pressed, 0.0F, 0.0F, 0.9F, 0.3F)) return "pressed";
        if (look == std::tuple(paintSet("green").unpressed, 0.6F, 0.6F, 1.0F, 1.0F)) return "idle";
        return "mixed";
    }
};

TEST_F(KitButton, FollowsTheFingerOutAndBackInAndActsOnRelease) {
    // A large block under the button would add "under" to the calls if a touch passed through.
    block(1000, 1000)->onTap = note("under");
    const auto button = greenButton();

    input.press(kInside);
    EXPECT_EQ(lookOf(*button), "pressed");
    input.move(kOutside);
    EXPECT_EQ(lookOf(*button), "idle");
    input.move(kInside);
    EXPECT_EQ(lookOf(*button), "pressed");
    // Nothing runs while the finger is down, not even when it comes back in.
    EXPECT_THAT(calls, IsEmpty());
    input.release(kInside);

    // The release action runs before the main one.
    EXPECT_THAT(calls, ElementsAre("release", "action"));
    EXPECT_EQ(lookOf(*button), "idle");
}

TEST_F(KitButton, APressThatIsGivenUpRunsNothingAndSparesTheNext) {
    const auto button = greenButton();
    // Three ways to end a press early. After each the finger moves and lifts over the button,
    // which must not bring the press back to life.
    const std::vector<std::pair<std::string, engine::Callback>> ways{
        {"lifted outside", [&] { input.release(kOutside); }},
        {"cancelled by the system", [&] { input.cancel(); }},
        {"cancelled by the caller", [&] { button->cancel(); }},
    };
    for (const auto& [way, giveUp] : ways) {
        input.press(kInside);
        giveUp();
        input.move(kInside + Point{1, 1});
        EXPECT_EQ(lookOf(*button), "idle") << way;
        input.release(kInside);
        EXPECT_THAT(calls, IsEmpty()) << way;
    }
    // A normal tap still works, so none of the three leaves the button stuck.
    user.tap(kInside);
    EXPECT_THAT(calls, ElementsAre("release", "action"));
}

TEST_F(KitButton, ThePressActionMayRefuseThePress) {
    const auto button = greenButton();
    for (bool refuse : {true, false}) {
        // The action's return value decides: false refuses the press. The second round attaches a
        // new action, which takes the place of the first.
        button->attachPressAction([refuse] { return refuse; });
        input.press(kInside);
        EXPECT_EQ(lookOf(*button), refuse ? "idle" : "pressed");
        input.release(kInside);
        // Lifting the finger after a refused press runs nothing.
        EXPECT_EQ(calls.empty(), refuse);
    }
}

TEST_F(KitButton, AnActionMayRemoveItsOwnButton) {
    const auto pressed = greenButton();
    pressed->attachPressAction([&] {
        // The button is gone before its press action returns true, so what follows must not use
        // it. This first tap adds nothing to the calls.
        pressed.remove();
        return true;
    });
    user.tap(kInside);
    const auto released = greenButton();
    // This takes the place of the "release" note. The main action still runs, though its button
    // has just been removed, and gives the one call expected.
    released->attachReleaseAction([&] { released.remove(); });
    user.tap(kInside);
    // Gives animations left from the removed buttons time to run, so that one still touching them
    // would show.
    user.wait(1s);

    EXPECT_THAT(calls, ElementsAre("action"));
    EXPECT_EQ(user.engine.countObjects(), 0);
}

TEST_F(KitButton, IsAsLargeAsItsContentNeeds) {
    // Without content the height is the padding of 12 alone, while the width stays at 96.
    const auto bare = newButton(kit, stage, 0, 0, std::nullopt);
    EXPECT_THAT(bare->back->bounds(), HasSize(96, 12));
    // A button made without a label does not get one later.
    bare->setText("ignored");
    EXPECT_EQ(bare->getText(), std::nullopt);

    const auto wordy = newButton(kit, stage, 0, 0, "A rather long label", {.verticalPadding = 30});
    const Text& label = *wordy->descrText;
    EXPECT_THAT(wordy->back->bounds(), HasSize(label.width() + 12, label.height() + 30));

    // The height of one line of text, which serves for the shorter label "Go" too.
    const float text = label.height();
    const struct {
        TextPosition position;
        float imageHeight, height, textY, imageY;
    } cases[] = {
        {TextPosition::Bottom, 80, 12 + text + 80, 40, -text / 2},
        {TextPosition::Top, 80, 12 + text + 80, -40, text / 2},
        {TextPosition::Center, 80, 92, 0, 0},
        {TextPosition::Center, 10, 12 + text, 0, 0},
    };
    for (const auto& c : cases) {
        const auto image = block(150, c.imageHeight);
        const auto button = newButton(kit, stage, 0, 0, "Go", {.image = image, .textPosition = c.position});
        EXPECT_THAT(button->back->bounds(), HasSize(162, c.height));
        EXPECT_THAT(button->descrText->position(), IsAt(0, c.textY));
        EXPECT_THAT(image->position(), IsAt(0, c.imageY));
        // The button takes the image over as its child, away from the stage.
        EXPECT_EQ(image->parent(), button.get());
    }
}

TEST_F(KitButton, AGivenPaintSetWinsOverANameAndAnUnknownNameIsGrey) {
    const auto fillWith = [&](const ButtonOptions& options) {
        return newButton(kit, stage, 0, 0, "Go", options)->back->look.fill;
    };
    EXPECT_EQ(fillWith({.colorSetName = "red", .colorSet = paintSet("blue")}), paintSet("blue").unpressed);
    // "glare" is not the name of a colour set, so the button falls back on grey.
    EXPECT_EQ(fillWith({.colorSetName = "glare"}), paintSet("grey").unpressed);
}

TEST_F(KitButton, TheCrossActsOnReleaseAndStaysFlatAfterAnInterruptedPress) {
    const auto cross = drawButtonX(stage, kInside.x, kInside.y, 30);
    cross->attachAction(note("close"));
    EXPECT_THAT(cross->back->bounds(), HasSize(30, 30));
    // Pressed inside and lifted outside: this must neither close anything nor spoil the press that
    // follows.
    user.drag(kInside, kOutside);

    input.press(kInside);
    user.wait(200ms);
    EXPECT_EQ(cross->back->look.fill, paintSet("red").pressed);
    EXPECT_EQ(cross->xScale, 0.9F);
    input.cancel();
    user.wait(100ms);
    // A cancelled press leaves a flat red, whereas the full tap below brings back the set's own
    // unpressed paint.
    EXPECT_EQ(cross->back->look.fill, engine::Paint(engine::Color{0.8F, 0, 0}));
    EXPECT_EQ(cross->xScale, 1);
    EXPECT_THAT(calls, IsEmpty());

    user.tap(kInside);
    EXPECT_EQ(cross->back->look.fill, paintSet("red").unpressed);
    EXPECT_THAT(calls, ElementsAre("close"));
}

}  // namespace
