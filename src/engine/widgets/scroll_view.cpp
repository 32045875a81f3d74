/*
 * Scrolls by moving a content group up behind a fixed window. Dragging and the wheel both end in
 * scrollTo(), which limits the offset to 0..range_ and places content and bar together.
 */
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

constexpr float kBarWidth = 4;
constexpr float kUnitsPerNotch = 30;

}  // namespace

ScrollView::ScrollView(Engine& engine, Rect area, float contentHeight)
    : Group(engine), size_(area.size()), range_(std::max(contentHeight - size_.height, 0.0F)) {
    moveTo({area.left, area.top});
    content_ = add<Group>();
    // A window of 200 over content of 800 has a range of 600 and a bar 50 long; at offset 300 the
    // bar stands at 75.
    const float shownShare = range_ > 0 ? size_.height / contentHeight : 1;
    bar_ = newShape(*this, {.at = {size_.width - kBarWidth, 0},
                            .size = {kBarWidth, size_.height * shownShare},
                            .radius = kBarWidth / 2,
                            .fill = Color::grey(0.3F, 0.5F)});
    bar_->anchor.y = 0;

    onDrag = [this](const Touch& touch) {
        if (touch.phase == Touch::Phase::Began) offsetAtDrag_ = -content_->y;
        // Measured from the start of the drag, not from the last event, so steps do not add up
        // errors.
        scrollTo(offsetAtDrag_ + screenToLocal(touch.start).y - screenToLocal(touch.position).y);
    };
    onWheel = [this](float notches) { scrollTo(-content_->y - notches * kUnitsPerNotch); };
}

void ScrollView::scrollTo(float offset) {
    // The range test also guards the division below.
    if (!enabled_ || range_ <= 0) return;
    offset = std::clamp(offset, 0.0F, range_);
    content_->y = -offset;
    bar_->y = offset / range_ * (size_.height - bar_->height());
}

}  // namespace engine
