/*
 * Builds a table row whose two texts hang from opposite ends of a box and extend towards its
 * middle. The constructor fixes `reach_`, and the setters place a changed text from it again.
 */
#include "lib/VardelTwoColumnText.h"

namespace vardel {
namespace {

// A text that has been changed stands this share of its own width further in.
constexpr float kIndentPerWidth = 0.01F;

}  // namespace

TwoColumnText::TwoColumnText(engine::Engine& engine, const Vardel& kit, const TwoColumnTextOptions& options)
    : Group(engine) {
    const engine::Size line{options.lineWidth.value_or(kit.sW / 4),
                            options.lineHeight.value_or(kit.defaultFontSize + 2 * textPadding(kit))};
    reach_ = line.width / 2 - textPadding(kit);
    box = engine::newShape(*this, {.size = line, .fill = options.backgroundColor});

    TextStyle style = options.style;
    if (!style.fontSize) style.fontSize = options.size.value_or(kit.defaultFontSize);
    const auto addColumn = [&](const std::string& text, float outerEnd, engine::Color color) {
        auto column = newText(*this, {.text = text, .x = outerEnd, .style = style});
        column->setTextColor(color);
        column->anchorChildren = true;
        return column;
    };
    text1 = addColumn(options.text1, -reach_, options.text1Color);
    text2 = addColumn(options.text2, reach_, options.text2Color);
    setAnchorMiddleLeft(*text1);
    setAnchorMiddleRight(*text2);
    moveTo({options.x, options.y});
}

void TwoColumnText::setText1(const std::string& text) {
    text1->setText(text);
    // Comes after `setText` because it needs the new width: at a reach of 90, a text 50 wide goes
    // to -89.5. Starting from `reach_` keeps repeated calls from adding up.
    text1->x = -reach_ + kIndentPerWidth * text1->width();
}

void TwoColumnText::setText2(const std::string& text) {
    text2->setText(text);
    text2->x = reach_ - kIndentPerWidth * text2->width();
}

void TwoColumnText::setTexts(const std::string& left, const std::string& right) {
    setText1(left);
    setText2(right);
}

}  // namespace vardel
