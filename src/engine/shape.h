// Rectangles, rounded rectangles and polygons, filled and outlined.
#pragma once

#include <vector>

#include "engine/object.h"

namespace engine {

struct ShapeOptions {
    Point at;
    Size size;
    float radius = 0;
    // Makes it a polygon, concave or not, whose size is that of the box around these points.
    std::vector<Point> corners;
    Paint fill = kWhite;
    Paint stroke;
    float strokeWidth = 0;
};

class Shape : public Object {
public:
    Shape(Engine& engine, ShapeOptions options);

    Size size;  // without the outline
    ShapeLook look;

    Rect localBounds() const override { return Rect::of(size); }

private:
    void draw(Frame& frame, const Placement& placement) const override { drawLook(frame, placement, look); }
};

inline Ref<Shape> newShape(Group& parent, ShapeOptions options) {
    return parent.add<Shape>(std::move(options));
}

}  // namespace engine
