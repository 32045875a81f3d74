// Placement, text layout, and the pixels that come of them.
#include "engine/EngineTest.h"
#include "engine/text.h"
#include "host/sdl/cache.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// Checks geometry, line breaking and pixels without a real screen. Tests on this fixture put
// objects on the stage of a fresh engine, then ask them for their bounds, read a frame as linesOf
// does, or draw the screen and probe it through redAt. The bitmap has two pixels to a stage unit,
// so redAt doubles both coordinates. The last three tests use no engine and try bitmap shrinking,
// picture loading and the cache by themselves.
class Drawing : public EngineTest {
protected:
    std::vector<std::string> linesOf(const std::string& text, float width) {
        const auto label = newText(engine.stage, {.text = text, .fontSize = 20, .width = width});
        const Frame frame = engine.frame();
        std::vector<std::string> lines;
        // The newest label is drawn last, so back() finds it even if labels of earlier calls are
        // still on the stage.
        for (const auto& line : std::get<TextLook>(frame.items.back().look).paragraph->lines)
            lines.push_back(line.text);
        return lines;
    }
    static int redAt(const host::Bitmap& screen, int x, int y) { return screen.row(2 * y).begin()[2 * x].r; }
};

TEST_F(Drawing, BoundsFollowAnchorsScalesAndGroups) {
    const auto group = engine.stage.add<Group>();
    const auto left = square({0, 0});
    const auto right = square({100, 0});
    group->insert(*left);
    group->insert(*right);
    group->moveTo({200, 300});
    group->setScale(2);
    // The square spans -20 to 20 about the group's origin; doubled and moved, that is 160 to 240
    // across and 260 to 340 down.
    EXPECT_EQ(left->screenBounds(), (Rect{160, 260, 240, 340}));

    group->anchorChildren = true;
    group->anchor = {1, 0};
    // The group now hangs by the top right corner of its content. That content ends at x = 120,
    // which lands on 200, so this square's left edge at 80 lands on 200 - 2 * 40 = 120.
    EXPECT_EQ(right->screenBounds(), (Rect{120, 300, 200, 380}));
    EXPECT_EQ(right->screenToLocal({120, 380}), (Point{0, 40}));
}

TEST_F(Drawing, LinesWrapAtBlanksAndNeverInsideAWord) {
    EXPECT_THAT(linesOf("Dó Menor", 60), ElementsAre("Dó", "Menor"));
    EXPECT_THAT(linesOf("a b Paralimpíada c", 60), ElementsAre("a b", "Paralimpíada", "c"));
    // Width 0 turns wrapping off; leading blanks stay, and a final line feed opens an empty line.
    EXPECT_THAT(linesOf("Copa\n   Brasil\n", 0), ElementsAre("Copa", "   Brasil", ""));
}

TEST_F(Drawing, AWordWiderThanItsBoxIsDrawnWhole) {
    newText(engine.stage,
            {.text = "HHHHHH", .at = {180, 100}, .fontSize = 40, .width = 20, .align = Align::Center});
    const host::Bitmap screen = viewer.host.draw();
    std::vector<int> inked;
    for (int x = 0; x < 360; ++x) {
        if (redAt(screen, x, 100) > 128) inked.push_back(x);
    }
    ASSERT_FALSE(inked.empty());
    EXPECT_NEAR(inked.front(), 180 - 82, 4);
    EXPECT_NEAR(inked.back(), 180 + 82, 4);
}

TEST_F(Drawing, ShapesAreFilledOnlyWhereTheyAre) {
    newShape(engine.stage, {.at = {50, 50}, .corners = {{0, 0}, {50, 80}, {100, 0}, {100, 100}, {0, 100}}});
    newShape(engine.stage,
             {.at = {50, 200}, .size = {100, 100}, .radius = 30, .fill = Paint::gradient(kWhite, kBlack)});
    newShape(engine.stage,
             {.at = {250, 50}, .size = {100, 100}, .fill = Paint::checkerboard(kWhite, kBlack, {50, 50})});
    newShape(engine.stage,
             {.at = {250, 200}, .size = {100, 100}, .fill = kClear, .stroke = kWhite, .strokeWidth = 6});
    const host::Bitmap screen = viewer.host.draw();

    struct Probe {
        int x;
        int y;
        int red;
    };
    // The first three lie in the polygon's notch, below it and beside it. (50, 175) is a quarter
    // of the way down the gradient: 255 * 3/4 = 191. The stroke straddles the edge at x = 200,
    // from 197 to 203, so 198 is inked.
    for (const Probe p : {Probe{50, 40, 0},
                          {50, 90, 255},
                          {5, 40, 255},
                          {2, 152, 0},
                          {50, 175, 191},
                          {225, 25, 255},
                          {275, 25, 0},
                          {275, 75, 255},
                          {198, 200, 255},
                          {250, 200, 0}}) {
        EXPECT_NEAR(redAt(screen, p.x, p.y), p.red, 3) << "at " << p.x << ", " << p.y;
    }
}

TEST(Shrinking, AveragesFineDetailAndIgnoresTheColourOfWhatIsTransparent) {
    const host::Bitmap stripes(240, 1);
    for (size_t x = 0; x < 240; x += 2) stripes.row(0)[x] = {255, 0, 0, 255};
    const host::Bitmap small = stripes.resampled({0, 0, 240, 1}, 32, 1);
    for (const host::Pixel pixel : small.row(0)) {
        // Red stays full because colours are weighted by alpha; a plain mean with the clear pixels
        // would dim it.
        EXPECT_EQ(pixel.r, 255);
        EXPECT_NEAR(pixel.a, 128, 10);
    }
}

TEST(Pictures, OneThatCannotBeDrawnIsRefusedUntilItIsMended) {
    namespace fs = std::filesystem;
    const TempDir resources;
    const fs::path whole = host::findResources() / "img/scenes/fundo6B.png";
    const fs::path file = resources.path() / "card.png";
    fs::copy_file(whole, file);
    fs::resize_file(file, 100);

    host::SdlMedia media(resources.path());
    EXPECT_EQ(media.pictureSize("card.png"), (Size{80, 75}));
    // A PNG's size stands in its first bytes, which the cut left. Once the pixels have failed to
    // load, even the size is refused.
    EXPECT_THROW(media.picture("card.png"), std::runtime_error);
    EXPECT_THROW(media.pictureSize("card.png"), std::runtime_error);

    fs::copy_file(whole, file, fs::copy_options::overwrite_existing);
    EXPECT_EQ(media.pictureSize("card.png"), (Size{80, 75}));
}

TEST(Caches, DropWhatWasUsedLongestAgo) {
    struct Entry {
        static size_t cost() { return 1; }
    };
    host::Cache<char, Entry> cache(2);
    std::string made;
    for (const char key : std::string("abacab")) {
        cache.get(key, [&] {
            made += key;
            return Entry{};
        });
    }
    // With room for two, c pushes out b, since a was used in between. Dropping the oldest entry
    // instead would give "abcab".
    EXPECT_EQ(made, "abcb");
}

}  // namespace
