/*
 * Builds a shape, and for a polygon derives the size from the corners.
 */
#include "engine/shape.h"

namespace engine {

Shape::Shape(Engine& engine, ShapeOptions options)
    : Object(engine),
      size(options.size),
      look{options.radius, std::move(options.corners), options.fill, options.stroke, options.strokeWidth} {
    moveTo(options.at);
    if (look.corners.empty()) return;

    Rect box = Rect::around(look.corners.front());
    for (Point corner : look.corners) box = box.united(Rect::around(corner));
    if (box.empty()) throw std::invalid_argument("a polygon needs an area");
    size = box.size();
    // Corners become fractions of the box: with (10, 10), (30, 10) and (10, 50), the second turns
    // into (1, 0).
    for (Point& corner : look.corners) {
        corner = {(corner.x - box.left) / size.width, (corner.y - box.top) / size.height};
    }
}

}  // namespace engine
