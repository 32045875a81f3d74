// What the screen shows at one moment, as plain data: all that a host needs in order to draw it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/clock.h"
#include "engine/geometry.h"

namespace engine {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack = Color::grey(0);
inline constexpr Color kWhite = Color::grey(1);
inline constexpr Color kClear = Color::grey(0, 0);

struct Paint {
    enum class Kind { Flat, Gradient, Checkerboard };

    Kind kind = Kind::Flat;
    Color first = kClear;
    Color second = kClear;
    Size step;  // of a checkerboard's squares

    Paint() = default;
    Paint(Color color) : first(color), second(color) {}  // NOLINT(google-explicit-constructor)

    static Paint gradient(Color top, Color bottom) { return {Kind::Gradient, top, bottom, {}}; }
    static Paint checkerboard(Color even, Color odd, Size step) {
        return {Kind::Checkerboard, even, odd, step};
    }

    bool operator==(const Paint&) const = default;

private:
    Paint(Kind how, Color one, Color other, Size squares)
        : kind(how), first(one), second(other), step(squares) {}
};

// A font, by the path of its file among the resources.
struct Font {
    std::string file;

    static Font system() { return {"fonts/system.ttf"}; }
    static Font systemBold() { return {"fonts/system-bold.ttf"}; }
    bool operator==(const Font&) const = default;
};

struct PictureLook {
    std::string path;
    Rect part{0, 0, 1, 1};  // what is shown of the file, in fractions of its size
    Color tint = kWhite;

    bool operator==(const PictureLook&) const = default;
};

// A text broken into its lines.
struct Paragraph {
    struct Line {
        std::string text;
        Rect box;
    };

    std::string text;
    Font font;
    float fontSize = 0;
    Size size;
    std::vector<Line> lines;
};

struct TextLook {
    std::shared_ptr<const Paragraph> paragraph;
    Color color;

    bool operator==(const TextLook&) const = default;
};

struct ShapeLook {
    float radius = 0;            // of a rectangle's corners
    std::vector<Point> corners;  // of a polygon, in fractions of its size; none for a rectangle
    Paint fill;
    Paint stroke;
    float strokeWidth = 0;  // lies half inside the edge and half outside

    bool operator==(const ShapeLook&) const = default;
};

struct SpinnerLook {
    static constexpr int kSpokes = 12;
    int lead = 0;  // the brightest spoke

    bool operator==(const SpinnerLook&) const = default;
};

using Look = std::variant<PictureLook, TextLook, ShapeLook, SpinnerLook>;

struct DrawItem {
    Look look;
    Size size;  // the look fills the rectangle from (0, 0) to this
    Matrix toScreen;
    float alpha = 1;
    std::optional<Rect> clip;

    Rect screenBounds() const { return toScreen(Rect::of(size)); }
    bool operator==(const DrawItem&) const = default;
};

struct Frame {
    Color background;
    std::vector<DrawItem> items;  // bottom to top

    // The game time at which something that animates by itself, such as a spinner, next changes.
    std::optional<Millis> validUntil;

    bool looksLike(const Frame& other) const {
        return background == other.background && items == other.items;
    }
    void expireAt(Millis moment) { validUntil = std::min(validUntil.value_or(moment), moment); }
};

}  // namespace engine
