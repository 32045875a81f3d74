// Where touches, the wheel and keys go.
#include "engine/EngineTest.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Follows input from the finger, wheel or keyboard to whatever reacts to it. The tests send whole
// gestures through the viewer, or single presses and releases through engine.input, and read from
// the shared log who acted. No test lets game time pass, so entries end in "@0".
class Touches : public EngineTest {
protected:
    Ref<Button> button(Group& parent, const std::string& label, Point at) {
        return newLabelButton(parent,
                              {.label = label, .at = at, .size = {100, 60}, .onRelease = note(label)});
    }
};

TEST_F(Touches, OnlyTheTopmostVisibleListenerActs) {
    button(engine.stage, "button", {50, 50});
    const auto card = square();
    card->onTap = note("card");
    square();  // does not listen

    viewer.tap({50, 50});
    card->alpha = 0;
    viewer.tap({50, 50});
    // The bare square on top lets both taps through, and a card with alpha 0 no longer stands in
    // the button's way.
    EXPECT_THAT(log, ElementsAre("card@0", "button@0"));
}

TEST_F(Touches, AButtonActsOnlyOnATouchThatBeginsAndEndsOnIt) {
    const auto one = button(engine.stage, "one", {50, 50});
    button(engine.stage, "two", {200, 50});
    viewer.drag({50, 50}, {200, 50});
    engine.input.press({50, 50});
    engine.input.cancel();
    engine.input.release({50, 50});
    engine.input.press({50, 50});
    one->setEnabled(false);
    engine.input.release({50, 50});
    EXPECT_THAT(log, IsEmpty());

    engine.input.press({200, 50});
    engine.input.move({200, 500});
    engine.input.release({210, 60});
    // The way between does not matter: the finger left the button, but (210, 60) is inside its 150
    // to 250 by 20 to 80.
    EXPECT_THAT(log, ElementsAre("two@0"));
}

TEST_F(Touches, ADragFromAButtonScrollsWithinBoundsAndWhatIsScrolledOutIsGone) {
    const auto view = engine.stage.add<ScrollView>(Rect{0, 100, 360, 300}, 400.0F);
    button(view->content(), "top", {100, 50});
    button(view->content(), "bottom", {100, 350});
    EXPECT_FALSE(viewer.sees("bottom"));
    viewer.tap({100, 450});

    viewer.drag({100, 160}, {100, 140});
    EXPECT_FLOAT_EQ(viewer.find("top").bounds.center().y, 130);
    engine.input.wheel({300, 200}, -100);
    // Content of 400 in a view 200 high can move by 200 at most. The drag used 20, and the wheel
    // is stopped after the other 180: 450 - 200 = 250.
    EXPECT_FLOAT_EQ(viewer.find("bottom").bounds.center().y, 250);
    EXPECT_THAT(log, IsEmpty());

    viewer.drag({100, 250}, {100, 253});  // a finger is never quite still
    EXPECT_THAT(log, ElementsAre("bottom@0"));
}

TEST_F(Touches, AFieldTakesKeysOnlyWhileItHasTheFocus) {
    const auto field = engine.stage.add<TextField>(TextFieldOptions{.at = {100, 100}, .size = {150, 30}});
    engine.input.type("lost");
    viewer.tap({100, 100});
    engine.input.type("maçã");
    engine.input.key({Key::kBackspace});
    engine.input.key({Key::kEnter});
    EXPECT_FALSE(engine.input.key({Key::kBackspace}));
    // Backspace took the whole "ã", which is two bytes in UTF-8. Enter gave up the focus, so the
    // second backspace was refused.
    EXPECT_EQ(field->text(), "maç");
}

}  // namespace
