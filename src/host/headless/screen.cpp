/*
 * Turns each item of a frame into a plain record, in the frame's order: an identify overload
 * chosen by the item's look gives kind, name and colour, and describe adds bounds and alpha.
 */
#include "host/headless/screen.h"

namespace host {
namespace {

Seen identify(const engine::PictureLook& picture) {
    return {Seen::Kind::Image, picture.path, picture.tint};
}

Seen identify(const engine::TextLook& text) {
    return {Seen::Kind::Text, text.paragraph->text, text.color};
}

Seen identify(const engine::ShapeLook& shape) {
    const char* const rectangle = shape.radius > 0 ? "rounded" : "rect";
    // A shape with a clear fill and a stroke is reported in its stroke's colour, as the fill would
    // say nothing. Corners take precedence over a radius when naming it.
    const bool onlyOutlined = shape.fill == engine::kClear && shape.strokeWidth > 0;
    return {Seen::Kind::Shape, shape.corners.empty() ? rectangle : "polygon",
            (onlyOutlined ? shape.stroke : shape.fill).first};
}

Seen identify(const engine::SpinnerLook& /*spinner*/) {
    return {Seen::Kind::Shape, "spinner", engine::kWhite};
}

}  // namespace

std::vector<Seen> describe(const engine::Frame& frame) {
    std::vector<Seen> all;
    all.reserve(frame.items.size());
    for (const engine::DrawItem& item : frame.items) {
        Seen& seen = all.emplace_back(std::visit([](const auto& look) { return identify(look); }, item.look));
        seen.bounds = item.screenBounds();
        seen.alpha = item.alpha;
    }
    return all;
}

}  // namespace host
