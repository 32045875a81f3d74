/*
 * Computes shapes and the spinner pixel by pixel. Each rasterise gives shadeAll a function for the
 * colour at a point in the thing's own units; shadeAll picks the bitmap's size, visits every pixel
 * and returns the bitmap with the area it covers. Inside that function a distance to the outline
 * is scaled to pixels, and covering turns it into opacity.
 */
#include "host/sdl/raster.h"

#include <limits>

// Edges are smoothed by distance: a pixel is covered as far as its centre lies inside the shape.
namespace host {
namespace {

using engine::Color;
using engine::Paint;
using engine::Point;
using engine::Rect;
using engine::Size;

float length(Point p) {
    return std::sqrt(p.x * p.x + p.y * p.y);
}

float distanceToSegment(Point p, Point from, Point to) {
    const Point along = to - from;
    const Point offset = p - from;
    const float squared = along.x * along.x + along.y * along.y;
    // The nearest point as a fraction of the way, held between the two ends. A segment without
    // length counts as a point, which avoids a division by zero.
    const float t =
        squared > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.0F, 1.0F) : 0;
    return length({offset.x - t * along.x, offset.y - t * along.y});
}

// Both are negative inside.
float distanceToRoundedRect(Point p, Size size, float radius) {
    // A radius larger than half the shorter side is cut down to it, so the ends become half
    // circles.
    radius = std::min({radius, size.width / 2, size.height / 2});
    const float dx = std::abs(p.x - size.width / 2) - size.width / 2 + radius;
    const float dy = std::abs(p.y - size.height / 2) - size.height / 2 + radius;
    // Measured from an inner rectangle that lies a radius within the edges. For 100 by 60 with
    // radius 10, the point (100, 30) gives 10 - 10 = 0, on the edge, while the corner (100, 60)
    // gives 14.1 - 10 = 4.1, outside.
    return (dx > 0 && dy > 0 && radius > 0 ? length({dx, dy}) : std::max(dx, dy)) - radius;
}

float distanceToPolygon(Point p, Size size, const std::vector<Point>& corners) {
    const auto place = engine::Matrix::scaling(size.width, size.height);
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting at the last corner closes the outline. There must be at least one corner, which
    // rasterise sees to.
    Point from = place(corners.back());
    for (Point corner : corners) {
        const Point to = place(corner);
        nearest = std::min(nearest, distanceToSegment(p, from, to));
        // Each edge that crosses the point's row to its right switches between outside and inside.
        // Comparing with > on both ends counts a shared corner once and leaves out level edges, so
        // the division below is never by zero.
        const bool spansRow = (from.y > p.y) != (to.y > p.y);
        if (spansRow && p.x < std::lerp(from.x, to.x, (p.y - from.y) / (to.y - from.y))) inside = !inside;
        from = to;
    }
    return inside ? -nearest : nearest;
}

Color mix(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

Color colorAt(const Paint& paint, Point p, Size size) {
    if (paint.kind == Paint::Kind::Gradient && size.height > 0) {
        return mix(paint.first, paint.second, std::clamp(p.y / size.height, 0.0F, 1.0F));
    }
    // An empty step would divide by zero, so it falls through to the first colour.
    if (paint.kind == Paint::Kind::Checkerboard && !Rect::of(paint.step).empty()) {
        const auto square =
            static_cast<int>(p.x / paint.step.width) + static_cast<int>(p.y / paint.step.height);
        // With steps of 10 by 10, the point (25, 5) is in square 2 + 0, which is even and takes
        // the first colour; (25, 15) takes the second.
        return square % 2 == 0 ? paint.first : paint.second;
    }
    return paint.first;
}

Color covering(Color color, float pixelsInside) {
    // A centre right on the edge gives half the opacity; half a pixel further in gives all of it,
    // half a pixel out none.
    color.a *= std::clamp(pixelsInside + 0.5F, 0.0F, 1.0F);
    return color;
}

Color over(Color top, Color bottom) {
    // Also keeps the division below from meeting an alpha of zero.
    if (top.a <= 0) return bottom;
    const float alpha = top.a + bottom.a * (1 - top.a);
    Color result = mix(bottom, top, top.a / alpha);
    result.a = alpha;
    return result;
}

// Asks `shade` for the colour at each pixel's centre, over the size and `margin` pixels all round.
Raster shadeAll(Size size, float scale, int margin, const auto& shade) {
    const int width = toPixels(size.width * scale);
    const int height = toPixels(size.height * scale);
    // Taken from the rounded counts, so that the pixels fill the size exactly: 10.4 units at scale
    // 1 become 10 pixels of 1.04 units.
    const Size pixel{size.width / static_cast<float>(width), size.height / static_cast<float>(height)};
    const Size rim = pixel * static_cast<float>(margin);

    Raster raster{Bitmap(width + 2 * margin, height + 2 * margin),
                  {-rim.width, -rim.height, size.width + rim.width, size.height + rim.height}};
    for (int y = 0; y < raster.bitmap.height(); ++y) {
        const auto row = raster.bitmap.row(y);
        for (size_t x = 0; x < row.size(); ++x) {
            row[x] = toPixel(shade(Point{raster.area.left + (static_cast<float>(x) + 0.5F) * pixel.width,
                                         raster.area.top + (static_cast<float>(y) + 0.5F) * pixel.height}));
        }
    }
    return raster;
}

}  // namespace

Pixel toPixel(Color color) {
    const auto part = [](float value) {
        // The factor just below 256 gives each byte value an equal share and still keeps 1 at 255.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255.999F);
    };
    return {part(color.r), part(color.g), part(color.b), part(color.a)};
}

Raster rasterise(const engine::ShapeLook& shape, Size size, float scale) {
    // Half of the stroke lies outside the outline and needs a margin. A stroke of 3 at scale 2
    // reaches 3 pixels out.
    const float reach = shape.strokeWidth / 2 * scale;
    return shadeAll(size, scale, static_cast<int>(std::ceil(reach)), [&](Point p) {
        const float outside = scale * (shape.corners.empty() ? distanceToRoundedRect(p, size, shape.radius)
                                                             : distanceToPolygon(p, size, shape.corners));
        const Color fill = covering(colorAt(shape.fill, p, size), -outside);
        if (reach <= 0) return fill;
        // The stroke covers whatever lies within `reach` of the outline on either side, and goes
        // over the fill.
        return over(covering(colorAt(shape.stroke, p, size), reach - std::abs(outside)), fill);
    });
}

Raster rasterise(const engine::SpinnerLook& spinner, Size size, float scale) {
    constexpr int kSpokes = engine::SpinnerLook::kSpokes;
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const float radius = size.width / 2;
    return shadeAll(size, scale, 0, [&](Point p) {
        const Point fromHub = p - Rect::of(size).center();
        // The spoke nearest in angle, negative in the half where atan2 is. Only this one is
        // measured for the pixel.
        const auto spoke = static_cast<int>(std::lround(std::atan2(fromHub.y, fromHub.x) / kTurn * kSpokes));
        const auto along = engine::Matrix::rotation(360.0F * static_cast<float>(spoke) / kSpokes);
        const float outside =
            distanceToSegment(fromHub, along(Point{0.32F * radius, 0}), along(Point{0.58F * radius, 0}));
        // The leading spoke has age 0 and full opacity, and those behind it fade as their age
        // grows. Two turns are added because % keeps the sign of a negative number.
        const int age = (spinner.lead - spoke + 2 * kSpokes) % kSpokes;
        return covering(Color::grey(1, 1 - 0.85F * static_cast<float>(age) / kSpokes),
                        (0.05F * radius - outside) * scale);
    });
}

}  // namespace host
