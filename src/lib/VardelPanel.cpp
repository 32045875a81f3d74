/*
 * Stacks four shapes of one size into a panel and fits them around an optional image group. The
 * light and dark outlines lie one unit to either side of the black border, which gives the
 * embossed edge. `resize` animates the shapes to a given content size, while `adjustToImageGroup`
 * measures the group and sets their size directly.
 */
#include "lib/VardelPanel.h"

#include "engine/engine.h"

namespace vardel {
namespace {

using engine::Color;

constexpr engine::Millis kResizeTime{100};
constexpr float kTranslucence = 0.4F;

// Zero counts as given, so a radius of 0 is not replaced by the standard one.
float lengthOr(std::optional<float> given, float standard) {
    return given && *given >= 0 ? *given : standard;
}

}  // namespace

Panel::Panel(engine::Engine& engine, const Vardel& kit, engine::Point at, engine::Size size,
             const PanelOptions& options)
    : Group(engine), imageGroup(options.imageGroup), metrics_{kit.baseUnit} {
    const auto addLayer = [&](float offset, Color fill, Color outline) {
        return engine::newShape(*this, {.at = {offset, offset},
                                        .size = size,
                                        .radius = lengthOr(options.roundedCornerRadius, kit.baseUnit / 2),
                                        .fill = fill,
                                        .stroke = outline,
                                        .strokeWidth = lengthOr(options.borderStroke, kit.baseUnit / 12)});
    };
    back = addLayer(0, Color::grey(0, kTranslucence), engine::kClear);
    light = addLayer(-1, engine::kClear, Color::grey(1, kTranslucence));
    shadow = addLayer(1, engine::kClear, Color::grey(0, kTranslucence));
    border = addLayer(0, engine::kClear, engine::kBlack);
    if (imageGroup) {
        imageGroup->anchorChildren = true;
        // Placed by its top left corner, which `resize` relies on when it moves the group.
        setAnchors(*imageGroup, 0, 0);
        insert(*imageGroup);
    }

    anchorChildren = true;
    moveTo(at);
    onTap = [this] { x += 1; };
    tapsPassThrough = true;
}

void Panel::resize(float contentWidth, float contentHeight) {
    const float outerWidth = metrics_.imagePaddingLeft + contentWidth + metrics_.imagePaddingRight;
    const float outerHeight = metrics_.imagePaddingTop + contentHeight + metrics_.imagePaddingBottom;
    for (const auto& layer : layers()) {
        engine().transitions.cancel(*layer);
        engine().transitions.to(*layer, {.time = kResizeTime, .width = outerWidth, .height = outerHeight});
    }
    if (!imageGroup) return;
    // Positions count from the panel's centre. With a `baseUnit` of 40, content of 200 by 100
    // makes the panel 250 by 150, and the group's corner goes to (-85, -65), which is 40 and 10 in
    // from the panel's top left.
    imageGroup->moveTo(
        {metrics_.imagePaddingLeft - outerWidth / 2, metrics_.imagePaddingTop - outerHeight / 2});
}

void Panel::adjustToImageGroup() {
    if (!imageGroup) return;
    dbg(engine(), "Resizing!!!!");
    const engine::Size size = imageGroup->screenBounds().grown(metrics_.imageGroupPadding).size();
    for (const auto& layer : layers()) layer->size = size;
}

}  // namespace vardel
