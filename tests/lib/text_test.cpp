/*
 * Checks the kit's text objects: their anchors, the copies that make up outline and shadow, and
 * the row that holds one text at either end. A label with effects is several texts drawn over one
 * another, so changes must reach the right ones among them. Positions are compared with worked-out
 * numbers, but text sizes with other texts, because they depend on the font.
 */
#include "lib/KitTest.h"

namespace {

using namespace vardel;
using engine::Point;

using KitText = KitTest;

TEST_F(KitText, AnAnchorSetterPutsItsPointAtThePosition) {
    const auto box = block(20, 10);
    for (const auto& [setAnchor, corner] : {std::pair{&setAnchorTopLeft, Point{0, 0}},
                                            {&setAnchorTopRight, {-20, 0}},
                                            {&setAnchorMiddleLeft, {0, -5}},
                                            {&setAnchorMiddleRight, {-20, -5}},
                                            {&setAnchorCenter, {-10, -5}}}) {
        // The same box is used throughout, so a setter that forgot one axis would show what the
        // previous one left.
        setAnchor(*box);
        EXPECT_EQ((Point{box->bounds().left, box->bounds().top}), corner);
    }
}

TEST_F(KitText, TheOutlineIsAGridOfCopiesWithoutItsMiddleColumn) {
    // A stroke of 2 puts copies at x -2 and 2, each with y -2, 0 and 2: six in all, with none at x
    // 0. A stroke of 1 gives a single copy, and zero or less gives none.
    const std::vector<std::pair<float, std::vector<Point>>> cases{
        {-2, {}},
        {0, {}},
        {1, {{-1, -1}}},
        {2, {{-2, -2}, {-2, 0}, {-2, 2}, {2, -2}, {2, 0}, {2, 2}}},
        {3, {{-3, -3}, {-3, 0}, {-3, 3}, {3, -3}, {3, 0}, {3, 3}}},
    };
    for (const auto& [stroke, expected] : cases) {
        const auto text = newText(stage, {.style = {.stroke = stroke}});
        std::vector<Point> offsets;
        for (const auto& copy : text->strokeList) offsets.push_back(copy->position());
        EXPECT_EQ(offsets, expected) << stroke;
        EXPECT_FALSE(text->shadow);
    }
}

TEST_F(KitText, ANewTextReachesEveryCopyAndANewColourOnlyTheLabel) {
    const auto text =
        newText(stage, {.x = 100, .y = 50, .style = {.shadowDistance = 4, .shadowAlpha = 0.3F, .stroke = 2}});
    // What a text made without any wording shows.
    EXPECT_EQ(text->getText(), "~ EMPTY ~");

    const engine::Color red{1, 0, 0};
    text->setText("Olá");
    text->setTextColor(red);

    const auto copies = user.findAll("Olá");
    // One shadow, six outline copies for a stroke of 2, and the label. The shadow is drawn first,
    // 4 off on both axes, and the label last, on top at 100, 50.
    ASSERT_EQ(copies.size(), 8);
    EXPECT_THAT(copies.front().bounds.center(), IsAt(104, 54));
    EXPECT_FLOAT_EQ(copies.front().alpha, 0.3F);
    EXPECT_THAT(copies.back().bounds.center(), IsAt(100, 50));
    // Comparing addresses picks out the last copy, the label; the others must still be black.
    for (const auto& copy : copies) EXPECT_EQ(copy.color, &copy == &copies.back() ? red : engine::kBlack);
}

TEST_F(KitText, ARowKeepsItsTextsInsideItsOwnEnds) {
    TwoColumnTextOptions options{
        .x = 200, .y = 50, .text1 = "1st", .text2 = "0:42", .style = {.stroke = 2}, .lineWidth = 300};
    const auto row = newTwoColumnText(kit, stage, options);
    options.lineWidth = 100;
    // A narrower row made on the same kit must not disturb the first, which is measured
    // afterwards.
    newTwoColumnText(kit, stage, options);
    const auto left = [&] { return row->text1->screenBounds().left; };
    const auto right = [&] { return row->text2->screenBounds().right; };
    // The row of 300 around x 200 runs from 50 to 350, and each text starts 6 inside its end.
    EXPECT_NEAR(left(), 56, kRounding);
    EXPECT_NEAR(right(), 344, kRounding);

    row->setTexts("Somebody", "12:34");

    EXPECT_EQ(row->getText1(), "Somebody");
    EXPECT_EQ(row->getText2(), "12:34");
    // After a change the texts stand a further hundredth of their own width inside: one 100 wide
    // would start at 57.
    EXPECT_NEAR(left(), 56 + row->text1->width() / 100, kRounding);
    EXPECT_NEAR(right(), 344 - row->text2->width() / 100, kRounding);
}

TEST_F(KitText, ARowsSizesFallBackOnTheKits) {
    // Text heights depend on the font, so they are compared with a plain text of the expected
    // size.
    const auto heightAt = [&](float size) { return newText(stage, {.style = {.fontSize = size}})->height(); };
    const auto plain = newTwoColumnText(kit, stage);
    EXPECT_THAT(plain->box->bounds(), HasSize(120, 36));
    // Without any size given, the text gets 24, half the kit's unit of 48.
    EXPECT_EQ(plain->text1->height(), heightAt(24));
    EXPECT_EQ(newTwoColumnText(kit, stage, {.size = 10})->text2->height(), heightAt(10));
    // The style's own font size goes before the row's size: 30 wins over 10.
    EXPECT_EQ(newTwoColumnText(kit, stage, {.style = {.fontSize = 30}, .size = 10})->text2->height(),
              heightAt(30));
}

}  // namespace
