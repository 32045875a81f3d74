/*
 * Checks how the kit's containers size themselves and place what they hold. Panels grow around an
 * image group, while lines and stacks of lines set their items side by side and one below another.
 * Sizes are known as soon as a container is rearranged, but the objects glide to their places, so
 * positions are read after a wait. Hiding, showing or removing an item takes effect in the layout
 * at the next rearrange().
 */
#include "lib/KitTest.h"

namespace {

using namespace vardel;
using engine::Point;
using engine::Ref;
using testing::ElementsAre;

Point topLeft(const engine::Object& object) {
    return {object.screenBounds().left, object.screenBounds().top};
}

using KitPanel = KitTest;

TEST_F(KitPanel, IsResizedAroundWhatItCarries) {
    const auto carried = stage.add<engine::Group>();
    carried->insert(*block(100, 40));
    const auto panel = newPanel(kit, stage, 240, 200, 20, 20, {.imageGroup = carried});
    const auto layers = {panel->back, panel->light, panel->shadow, panel->border};

    // This resize is cut short after 50 ms by the next one, whose size must win on all four
    // layers.
    panel->resize(300, 300);
    user.wait(50ms);
    panel->resize(100, 40);
    user.wait(100ms);
    // The content's 100 by 40 becomes 160 by 100, 60 more each way. Around the centre at 240, 200
    // this puts the corner at 240 - 80 = 160 and 200 - 50 = 150.
    for (const auto& layer : layers) EXPECT_THAT(layer->bounds(), HasSize(160, 100));
    EXPECT_THAT(topLeft(*panel->back), IsAt(160, 150));
    EXPECT_THAT(topLeft(*carried), IsAt(208, 162));

    // Fits the panel to the content with 24 more each way, 124 by 64, and at once rather than by
    // animation.
    panel->adjustToImageGroup();
    for (const auto& layer : layers) EXPECT_THAT(layer->bounds(), HasSize(124, 64));
}

TEST_F(KitPanel, OnlyAnAbsentOrNegativeOptionTakesItsDefault) {
    // A radius of -1 counts as not given and becomes 24, while a stroke of 0 is a real choice and
    // stays.
    const auto panel = newPanel(kit, stage, 0, 0, 80, 60, {.roundedCornerRadius = -1, .borderStroke = 0});
    // With no image group to fit, the panel keeps its 80 by 60.
    panel->adjustToImageGroup();
    EXPECT_THAT(panel->border->bounds(), HasSize(80, 60));
    EXPECT_EQ(panel->border->look.radius, 24);
    EXPECT_EQ(panel->border->look.strokeWidth, 0);
}

TEST_F(KitPanel, ATapNudgesItAndPassesOn) {
    block(1000, 1000)->onTap = note("under");
    const auto panel = newPanel(kit, stage, 100, 100, 80, 60);
    user.tap({100, 100});
    user.tap({100, 100});
    // The two taps leave it 2 to the right of where it was made.
    EXPECT_EQ(panel->x, 102);
    EXPECT_THAT(calls, ElementsAre("under", "under"));
}

// Three items over one. Items are 6 apart, and lines 3.
class KitStack : public KitTest {
protected:
    void expectDimensions(float width, float height) {
        EXPECT_NEAR(stack->getDimensions().width, width, kRounding);
        // A height not yet known becomes -1 and so fails against any real size.
        EXPECT_NEAR(stack->getDimensions().height.value_or(-1), height, kRounding);
    }

    // Members are built in the order they are declared, so the stack must come before its lines,
    // and the lines before their items.
    Ref<MultiLineGroup> stack = newMultiLineGroup(kit, stage);
    Ref<LineGroup> upper = stack->insertNewLine();
    Ref<LineItem> a = upper->insertNewItem(*block(10, 20), "a");
    Ref<LineItem> b = upper->insertNewItem(*block(30, 25), "b");
    Ref<LineItem> c = upper->insertNewItem(*block(50, 20), "c");
    Ref<LineItem> d = stack->insertNewLine()->insertNewItem(*block(70, 40), "d");
};

TEST_F(KitStack, KnowsItsSizeBeforeItsItemsHaveArrived) {
    stack->moveTo({99, 99});
    // The height is unknown until the first rearrange().
    EXPECT_EQ(stack->getDimensions().height, std::nullopt);

    stack->rearrange();
    // Width 10 + 6 + 30 + 6 + 50 = 102 from the upper line. Height 25 + 3 + 40 = 68, from the
    // tallest item of each line and the gap between.
    expectDimensions(102, 68);

    user.wait(100ms);
    EXPECT_THAT(topLeft(*a->obj), IsAt(0, 0));
    // 10 + 6 = 16, then 16 + 30 + 6 = 52 for c. The lower line starts at 25 + 3 = 28.
    EXPECT_THAT(topLeft(*b->obj), IsAt(16, 0));
    EXPECT_THAT(topLeft(*c->obj), IsAt(52, 0));
    EXPECT_THAT(topLeft(*d->obj), IsAt(0, 28));
}

TEST_F(KitStack, HiddenItemsAndLinesGiveUpTheirRoomUntilShownAgain) {
    b->setVisible(false);
    stack->rearrange();
    user.wait(100ms);
    // The upper line is now 10 + 6 + 50 = 66 wide, so the lower one's 70 decides. The height stays
    // at 68, although the tallest item is hidden.
    expectDimensions(70, 68);
    EXPECT_THAT(topLeft(*c), IsAt(16, 0));
    EXPECT_EQ(user.screen().size(), 3);

    a->setVisible(false);
    c->setVisible(false);
    stack->rearrange();
    user.wait(100ms);
    // A line with all its items hidden gives up its gap of 3 as well as its height, and d moves to
    // the top.
    expectDimensions(70, 40);
    EXPECT_THAT(topLeft(*d), IsAt(0, 0));
    EXPECT_EQ(user.screen().size(), 1);

    for (const auto& item : {a, b, c}) item->setVisible(true);
    stack->rearrange();
    user.wait(100ms);
    expectDimensions(102, 68);
    EXPECT_EQ(user.screen().size(), 4);
}

TEST_F(KitStack, ALineWorksAloneAndForgetsARemovedItem) {
    const auto line = newLineGroup(kit, stage);
    const auto gone = line->insertNewItem(*block(10, 10), "gone");
    line->insertNewItem(*block(20, 10), "first");
    const auto second = line->insertNewItem(*block(20, 10), "second");
    gone.remove();

    line->rearrange();
    user.wait(100ms);

    // 20 + 6 = 26. Had the removed item kept its place, this would be 42.
    EXPECT_THAT(topLeft(*second), IsAt(26, 0));
}

TEST_F(KitStack, TracesOnlyInADebugBuild) {
    upper->rearrange();
#ifdef NDEBUG
    EXPECT_THAT(user.events("print", "text"), testing::IsEmpty());
#else
    EXPECT_THAT(user.events("print", "text"),
                ElementsAre("Line Group Rearrange: start...", "Line Group Rearrange: end!"));
#endif
}

}  // namespace
