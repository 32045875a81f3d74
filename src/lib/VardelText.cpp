/*
 * Draws outlined text by stacking copies of one string in a group: the shadow, then the black
 * outline, then the white label on top. A new string has to reach all the copies, as `setText`
 * sees to, while a new colour concerns the label alone.
 */
#include "lib/VardelText.h"

#include <cmath>

namespace vardel {
namespace {

// A grid that reaches `stroke` each way, without its middle column.
std::vector<engine::Point> outlineOffsets(float stroke) {
    // A stroke of 2 gives columns -2 and 2 with rows -2, 0 and 2, so six copies; a stroke of 4
    // gives twenty. At 0 the one column is the skipped middle, and no copy is made.
    const float step = std::fmod(stroke, 2.0F) == 0 ? 2 : 3;
    const auto offset = [&](int steps) { return static_cast<float>(steps) * step - stroke; };
    std::vector<engine::Point> offsets;
    for (int column = 0; offset(column) <= stroke; ++column) {
        if (offset(column) == 0) continue;
        for (int row = 0; offset(row) <= stroke; ++row) offsets.push_back({offset(column), offset(row)});
    }
    return offsets;
}

}  // namespace

Text::Text(engine::Engine& engine, const TextOptions& options) : Group(engine) {
    const TextStyle& style = options.style;
    const auto addCopy = [&](engine::Point at, engine::Color color) {
        return engine::newText(*this, {.text = options.text,
                                       .at = at,
                                       .font = style.font,
                                       .fontSize = style.fontSize.value_or(engine::TextOptions{}.fontSize),
                                       .color = color,
                                       .width = style.width,
                                       .height = style.height,
                                       .align = style.align});
    };

    if (style.shadowDistance != 0) {
        shadow = addCopy({style.shadowDistance, style.shadowDistance}, engine::kBlack);
        shadow->alpha = style.shadowAlpha;
    }
    for (engine::Point offset : outlineOffsets(style.stroke)) {
        strokeList.push_back(addCopy(offset, engine::kBlack));
    }
    label = addCopy({}, engine::kWhite);
    moveTo({options.x, options.y});
}

void Text::setText(const std::string& text) {
    // There is no shadow when the style's distance was 0 at construction.
    if (shadow) shadow->setText(text);
    for (const auto& copy : strokeList) copy->setText(text);
    label->setText(text);
}

TextStyle widgetStyle(const Vardel& kit, float fontSize) {
    return {
        .font = kit.defaultFont, .fontSize = fontSize, .shadowDistance = 4, .shadowAlpha = 0.3F, .stroke = 2};
}

}  // namespace vardel
