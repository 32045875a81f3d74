// The sign that something is being waited for. It turns for as long as it is seen.
#pragma once

#include "engine/engine.h"

namespace engine {

class Spinner : public Object {
public:
    Spinner(Engine& engine, float side) : Object(engine), side_(side) {}

    Rect localBounds() const override { return Rect::of({side_, side_}); }

private:
    static constexpr Millis kStep{100};

    void draw(Frame& frame, const Placement& placement) const override {
        const auto steps = static_cast<std::int64_t>(engine().now() / kStep);
        frame.expireAt(kStep * (steps + 1));
        drawLook(frame, placement, SpinnerLook{static_cast<int>(steps % SpinnerLook::kSpokes)});
    }

    float side_;
};

}  // namespace engine
