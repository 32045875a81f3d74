// Points, sizes, rectangles and affine maps, in content units with y growing downwards.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    Size operator*(float factor) const { return {width * factor, height * factor}; }
};

struct Rect {
    // The order matters: rectangles are built by position as left, top, right, bottom, here and in
    // other files.
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Rect of(Size size) { return {0, 0, size.width, size.height}; }
    // A rectangle without area, to be widened by united or grown. It counts as empty, yet united
    // still takes in its point.
    static Rect around(Point point) { return {point.x, point.y, point.x, point.y}; }

    bool operator==(const Rect&) const = default;
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    Size size() const { return {width(), height()}; }
    Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool empty() const { return right <= left || bottom <= top; }
    // All four edges belong to the rectangle, so a point on an edge shared by two neighbours lies
    // in both.
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool touches(const Rect& r) const {
        return r.left <= right && r.right >= left && r.top < bottom && r.bottom > top;
    }

    Rect united(const Rect& r) const {
        return {std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                std::max(bottom, r.bottom)};
    }
    // Rectangles that lie apart give a reversed one: 0 to 10 and 20 to 30 across make left 20 and
    // right 10, a width of -10. Check empty() before using the size.
    Rect intersected(const Rect& r) const {
        return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                std::min(bottom, r.bottom)};
    }
    Rect grown(float margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
};

// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
    // rotation and operator* fill these by position, so their order must stay.
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Matrix translation(Point by) { return {.tx = by.x, .ty = by.y}; }
    static Matrix scaling(float x, float y) { return {.a = x, .d = y}; }
    // With y growing downwards, a positive angle turns clockwise on the screen: 90 degrees takes
    // (1, 0) to about (0, 1), which is below the origin.
    static Matrix rotation(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)};
    }

    bool operator==(const Matrix&) const = default;

    // The map that applies `m` first, then this one.
    Matrix operator*(const Matrix& m) const {
        // The offset of `m` passes through this whole map, so order counts: scaling by 2 after a
        // translation of 10 gives tx 20, the other way round 10.
        const Point moved = (*this)(Point{m.tx, m.ty});
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d, moved.x, moved.y};
    }

    Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The upright box around the mapped rectangle.
    Rect operator()(const Rect& r) const {
        // A turned rectangle can have any corner at an extreme, so all four are mapped. A 10 by 10
        // square turned by 45 degrees needs a box about 14.1 wide.
        Rect box = Rect::around((*this)(Point{r.left, r.top}));
        for (Point corner : {Point{r.right, r.top}, Point{r.left, r.bottom}, Point{r.right, r.bottom}}) {
            box = box.united(Rect::around((*this)(corner)));
        }
        return box;
    }

    // The point that maps to `p`. It lies in no rectangle when the map is flattened to scale 0.
    Point inverse(Point p) const {
        // Takes off the translation, then inverts the remaining 2 by 2 part. With scale 2 and
        // offset (10, 0), the point (30, 10) becomes (20, 10) and then (10, 5).
        const float determinant = a * d - b * c;
        if (determinant == 0) return {NAN, NAN};
        const Point q = p - Point{tx, ty};
        return {(d * q.x - c * q.y) / determinant, (a * q.y - b * q.x) / determinant};
    }
};

}  // namespace engine
