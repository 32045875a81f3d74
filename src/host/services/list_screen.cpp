/*
 * Draws a ListScreen onto a fresh panel: the notice alone when there is one, otherwise the
 * sections as cards. Layout comes before drawing, because addList has to know the total height to
 * choose between a plain group and a ScrollView. It stacks one rectangle per section, then
 * addSection and addRow fill these from the top down. Both passes take row heights from heightOf,
 * so a row height set anywhere else would push rows out of their card.
 */
#include "host/services/list_screen.h"

#include "engine/text.h"
#include "engine/widgets/scroll_view.h"

namespace host {
namespace {

using namespace engine;

constexpr float kMargin = 14;
constexpr float kPadding = 10;
constexpr float kHeadingHeight = 38;
constexpr float kBadgeSide = 28;

// A row with a detail needs room for two lines of text.
float heightOf(const ListRow& row) {
    return row.detail.empty() ? 40 : 56;
}

float heightOf(const ListSection& section) {
    float height = 0;
    for (const ListRow& row : section.rows) height += heightOf(row);
    return height;
}

// Ten corners, 36 degrees apart, make one full turn from the top. Even ones lie at the radius and
// odd ones at the radius divided by 2.2, which gives five points. For the badge the radius is 28 /
// 3, so the corners alternate between about 9.3 and 4.2.
std::vector<Point> star(float radius) {
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        const Point tip{0, i % 2 == 0 ? -radius : -radius / 2.2F};
        corners.push_back(Matrix::rotation(36 * static_cast<float>(i))(tip));
    }
    return corners;
}

// One line that starts at `options.at`, shrunk where it would pass `right`.
void addLine(Group& list, TextOptions options, float right) {
    const auto line = newText(list, std::move(options));
    // With the anchor at the left edge, `x` is where the text begins, which the width on the next
    // line relies on.
    line->anchor.x = 0;
    line->shrinkToFit({right - line->x, line->height()});
}

void addRow(Group& list, const ListRow& row, Rect box) {
    const float y = box.center().y;
    const Point badge{box.left + kPadding + kBadgeSide / 2, y};
    newShape(
        list,
        {.at = badge, .size = {kBadgeSide, kBadgeSide}, .radius = kBadgeSide / 2, .fill = row.badgeColor});
    if (row.badge.empty()) {
        newShape(list, {.at = badge - Point{0, 1}, .corners = star(kBadgeSide / 3)});
    } else {
        newText(list, {.text = row.badge, .at = badge, .font = Font::systemBold(), .fontSize = 15});
    }

    // The value is placed before the label, since its width decides how far the label and the
    // detail may run. Without a value they may use the row up to its padding.
    float right = box.right - kPadding;
    if (!row.value.empty()) {
        const auto value = newText(
            list, {.text = row.value, .at = {0, y}, .font = Font::systemBold(), .color = palette::kInk});
        value->setRight(right);
        right = value->bounds().left - kPadding;
    }

    const float left = box.left + kBadgeSide + 2 * kPadding;
    // With a detail, the label sits 9 above the middle of the row and the detail 11 below it.
    // Without one, the label is centred.
    const float lift = row.detail.empty() ? 0 : 9;
    addLine(list, {.text = row.label, .at = {left, y - lift}, .color = palette::kInk}, right);
    if (row.detail.empty()) return;
    addLine(list,
            {.text = row.detail, .at = {left, y + lift + 2}, .fontSize = 12, .color = palette::kSoftInk},
            right);
}

void addSection(Group& list, const ListSection& section, Rect card) {
    addLine(list,
            {.text = section.heading,
             .at = {card.left + 2, card.top - 15},
             .font = Font::systemBold(),
             .fontSize = 14,
             .color = palette::kDeepAccent},
            card.right);
    newShape(list, {.at = card.center(), .size = card.size(), .radius = 10});

    float top = card.top;
    for (const ListRow& row : section.rows) {
        // False for the first row only, so the hairlines fall between rows and not along the
        // card's upper edge.
        if (top > card.top) {
            newShape(list,
                     {.at = {card.center().x, top}, .size = {card.width(), 1}, .fill = palette::kPaper});
        }
        addRow(list, row, {card.left, top, card.right, top + heightOf(row)});
        top += heightOf(row);
    }
}

void addList(const Panel& panel, const std::vector<ListSection>& sections) {
    std::vector<Rect> cards;
    float bottom = 0;
    for (const ListSection& section : sections) {
        const float top = bottom + kHeadingHeight;
        bottom = top + heightOf(section);
        cards.push_back({kMargin, top, panel.body.width() - kMargin, bottom});
    }

    // A scroll view always shows its bar, so a list that fits goes without one.
    const float height = bottom + kMargin;
    // The panel's body is 396 high. One section of six rows with details takes 38 + 6 * 56 + 14 =
    // 388 and fits; a seventh row makes it 444, which scrolls.
    const bool fits = height <= panel.body.height();
    Group& list =
        fits ? *panel.sheet.add<Group>() : panel.sheet.add<ScrollView>(panel.body, height)->content();
    // The card rectangles count from the body's corner, so a plain group has to be moved there.
    if (fits) list.moveTo({panel.body.left, panel.body.top});
    for (size_t i = 0; i < sections.size(); ++i) addSection(list, sections[i], cards[i]);
}

}  // namespace

Ref<Group> drawListScreen(Engine& engine, const ListScreen& screen) {
    const Panel panel = newPanel(engine, screen.title, screen.language);
    if (screen.notice.empty()) {
        addList(panel, screen.sections);
    } else {
        newText(panel.sheet, {.text = screen.notice,
                              .at = panel.body.center(),
                              .color = palette::kSoftInk,
                              .width = panel.body.width() - 4 * kMargin,
                              .align = Align::Center});
    }
    return panel.layer;
}

}  // namespace host
