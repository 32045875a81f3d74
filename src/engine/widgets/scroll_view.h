// A window onto taller content, scrolled by dragging or by the wheel.
#pragma once

#include "engine/shape.h"

namespace engine {

// It has no background of its own, and its bar always shows.
class ScrollView : public Group {
public:
    ScrollView(Engine& engine, Rect area, float contentHeight);

    // Its origin is the top left corner of what is scrolled.
    Group& content() const { return *content_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    std::optional<Rect> window() const override { return Rect::of(size_); }
    void scrollTo(float offset);

    Size size_;
    float range_;
    Ref<Group> content_;
    Ref<Shape> bar_;
    float offsetAtDrag_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
