/*
 * Turns touches into presses for two kinds of button, both drawn as stacked shapes. Pressable
 * follows the finger in `started` and `focus` and calls virtual hooks for the look, the start and
 * the end of a press; ButtonX and Button supply their own looks, and Button adds callbacks around
 * the action. The layers have to exist before the first touch, since show writes to them without a
 * check.
 */
#include "lib/VardelButton.h"

#include <map>

#include "engine/engine.h"

namespace vardel {
namespace {

using engine::Color;
using engine::Millis;
using engine::Paint;

constexpr Millis kPressTime{200};
constexpr Millis kChangeTime{100};  // of every other change of look
constexpr float kPressedScale = 0.9F;
constexpr float kPressedGlareAlpha = 0.3F;
constexpr float kEdgeWidth = 2;
constexpr float kEdgeAlpha = 0.6F;
constexpr float kPressedCrossEdgeAlpha = 0.2F;
constexpr Color kInterruptedCross{0.8F, 0, 0};

// A face lets a little of what lies under it through.
Paint face(Color top, Color bottom) {
    top.a = bottom.a = 0.9F;
    return Paint::gradient(top, bottom);
}

// Two crossing bars that fill a square of side `s`.
std::vector<engine::Point> crossCorners(float s) {
    // The arm at the upper right: for `s` = 60 it is {0, -20}, {10, -30}, {30, -30}, {30, -10}.
    // The loop turns {0, -20} into {20, 0}, and from i = 4 on it reads corners that it appended
    // itself, until 16 close the outline.
    std::vector<engine::Point> corners{{0, -s / 3}, {s / 6, -s / 2}, {s / 2, -s / 2}, {s / 2, -s / 6}};
    // Each of the other three arms is the one before it, turned by a quarter.
    for (size_t i = 0; i < 12; ++i) corners.push_back({-corners[i].y, corners[i].x});
    return corners;
}

}  // namespace

const PaintSet& paintSet(std::string_view name) {
    // Built on first use and kept until the program ends, so the references handed out stay valid.
    static const std::map<std::string_view, PaintSet> sets{
        {"grey", {face(Color::grey(0.8F), Color::grey(0.5F)), face(Color::grey(1), Color::grey(0.7F))}},
        {"blue", {face({0.3F, 0.3F, 0.8F}, {0.1F, 0.1F, 0.6F}), face({0.4F, 0.4F, 1}, {0.2F, 0.2F, 0.9F})}},
        {"green", {face({0.3F, 0.8F, 0.3F}, {0.1F, 0.6F, 0.1F}), face({0.4F, 1, 0.4F}, {0.2F, 0.9F, 0.2F})}},
        {"red", {face({0.8F, 0.3F, 0.3F}, {0.6F, 0.1F, 0.1F}), face({1, 0.4F, 0.4F}, {0.9F, 0.2F, 0.2F})}},
        {"darkGlass",
         {Paint::gradient(Color::grey(0, 0.6F), Color::grey(0, 0.2F)),
          Paint::gradient(Color::grey(1, 0.9F), engine::kClear)}},
    };
    // `at` throws for a key that is absent, so an unknown name is exchanged for grey beforehand.
    return sets.at(sets.contains(name) ? name : "grey");
}

Pressable::Pressable(engine::Engine& engine, engine::Point at) : Group(engine) {
    moveTo(at);
    onTouch = [this](const engine::Touch& event) {
        touch(event);
        return true;
    };
}

void Pressable::addLayers(const engine::ShapeOptions& shape, float edgeInset, float borderWidth) {
    // Each outline starts as a copy of the face, so it keeps the same corners or radius. The inset
    // narrows the width alone; the cross, which is given by corners and not by a size, passes 0.
    const auto addOutline = [&](float offset, float inset, Color color, float width) {
        engine::ShapeOptions outline = shape;
        outline.at = {offset, offset};
        outline.size.width -= inset;
        outline.fill = engine::kClear;
        outline.stroke = color;
        outline.strokeWidth = width;
        return engine::newShape(*this, std::move(outline));
    };
    back = engine::newShape(*this, shape);
    light = addOutline(1, edgeInset, Color::grey(1, kEdgeAlpha), kEdgeWidth);
    shadow = addOutline(-1, edgeInset, Color::grey(0, kEdgeAlpha), kEdgeWidth);
    border = addOutline(0, 0, engine::kBlack, borderWidth);
}

void Pressable::scaleTo(bool pressed, Millis time) {
    const float scale = pressed ? kPressedScale : 1;
    // A short tap asks for the shrinking and the growing within 200 ms. Without the cancel both
    // tweens would drive the same scale.
    engine().transitions.cancel(*this);
    engine().transitions.to(*this, {.time = time, .xScale = scale, .yScale = scale});
}

void Pressable::endPress() {
    // With `started` false, touch ignores what is left of the gesture until the next Began.
    started = focus = false;
    show(false, kChangeTime);
}

void Pressable::showInterrupted() {
    show(false, kChangeTime);
}

void Pressable::releasedInside() {
    // Called through a copy: an action may attach another in its place.
    if (const auto callback = action) callback();
}

void Pressable::touch(const engine::Touch& event) {
    using Phase = engine::Touch::Phase;
    // Drops the moves and the end of a touch that has no press behind it, such as one that was
    // cancelled by Button::cancel.
    if (!started && event.phase != Phase::Began) return;

    const bool inside = isInside(event.position);
    switch (event.phase) {
        case Phase::Began:
            started = focus = true;
            show(true, kPressTime);
            // Comes last, because the hook may end the press at once. Called any earlier, its
            // reset would be overwritten by the two steps above.
            pressBegan();
            break;
        case Phase::Moved:
            // The exchange stores the new focus and yields the old one, so the look changes when
            // the finger crosses the edge and not on every move.
            if (std::exchange(focus, inside) != inside) show(inside, kChangeTime);
            break;
        case Phase::Ended:
            // The press is over before the callbacks run, so they find the button idle. `inside`
            // was measured above, while the button still had its pressed size.
            endPress();
            if (inside) releasedInside();
            break;
        case Phase::Cancelled:
            // No releasedInside here: a cancelled touch resets the state without running an
            // action.
            started = focus = false;
            showInterrupted();
            break;
    }
}

// The reach is the size on the screen, so it narrows as a pressed button shrinks.
bool Pressable::isInside(engine::Point point) const {
    // The reach extends from the origin to both sides, which counts on a button centred there.
    // Screen bounds 100 wide allow 50 each way, and 45 at the pressed scale of 0.9. The edge
    // itself counts as inside.
    const engine::Point local = screenToLocal(point);
    const engine::Size reach = screenBounds().size() * 0.5F;
    return std::abs(local.x) <= reach.width && std::abs(local.y) <= reach.height;
}

ButtonX::ButtonX(engine::Engine& engine, engine::Point at, float size) : Pressable(engine, at) {
    addLayers({.corners = crossCorners(size), .fill = paintSet("red").unpressed}, 0, kEdgeWidth);
}

void ButtonX::show(bool pressed, Millis time) {
    const PaintSet& red = paintSet("red");
    back->look.fill = pressed ? red.pressed : red.unpressed;
    light->look.stroke = Color::grey(1, pressed ? kPressedCrossEdgeAlpha : kEdgeAlpha);
    scaleTo(pressed, time);
}

// The cross stays flat until its next press.
void ButtonX::showInterrupted() {
    back->look.fill = kInterruptedCross;
    scaleTo(false, kChangeTime);
}

Button::Button(engine::Engine& engine, const Vardel& kit, engine::Point at,
               const std::optional<std::string>& text, const ButtonOptions& options)
    : Pressable(engine, at),
      image(options.image),
      pressAction(options.pressAction),
      releaseAction(options.releaseAction),
      colorSet_(options.colorSet.value_or(paintSet(options.colorSetName))) {
    action = options.action;
    const ButtonMetrics metrics{kit.baseUnit};
    if (text) {
        const TextStyle style = widgetStyle(kit, options.size.value_or(metrics.textSize));
        descrText = newText(*this, {.text = *text, .style = style});
    }
    // Needs the text in place, as the size of the layers follows from the measured text and image.
    const engine::Size size = arrangeContent(metrics, options);

    addLayers({.size = size, .radius = metrics.roundedRectRadius, .fill = colorSet_.unpressed}, 1, 3);
    if (image) insert(*image);
    // The text was made before the layers, so it has to be brought out from under them and the
    // image.
    if (descrText) descrText->toFront();
    const float margins = 2 * metrics.textPadding;
    // With no text or image and a verticalPadding of 0, a margin of 10 would give a height of -10,
    // hence the limit. The width needs none, as it is at least `margins`.
    glare = engine::newShape(*this, {.size = {size.width - margins, std::max(size.height - margins, 0.0F)},
                                     .radius = metrics.roundedRectRadius / 2,
                                     .fill = Paint::gradient(Color::grey(1, 0.4F), Color::grey(1, 0))});
}

// Places the text and the image about the origin, and gives the size of the button around them.
engine::Size Button::arrangeContent(const ButtonMetrics& metrics, const ButtonOptions& options) {
    // For a baseUnit of 40, `margins` is 10 and the minimum width 80: a text of 100 by 20 makes a
    // button of 110 by 30, and a text 30 wide still gets 80.
    const float margins = 2 * metrics.textPadding;
    const engine::Size text = descrText ? descrText->bounds().size() : engine::Size{};
    engine::Size size{std::max(margins + text.width, options.minWidth.value_or(metrics.minimumWidth)),
                      options.verticalPadding.value_or(margins) + text.height};
    if (!image) return size;

    const engine::Size picture = image->bounds().size();
    size.width = std::max(size.width, picture.width + margins);
    // Shifts the image by the distance from its middle to the origin, so it ends up centred
    // whatever its anchor is.
    image->moveTo(image->position() - image->bounds().center());
    if (options.textPosition == TextPosition::Center) {
        // Here the text lies on the picture, so the taller of the two decides the height; in the
        // other positions the heights add up.
        size.height = std::max(size.height, picture.height + margins);
        return size;
    }

    // Each part moves by half the height of the other, which keeps the pair centred. With a
    // picture 40 high and a text of 20 below it, the text's centre goes to 20 and the picture's to
    // -10, and together they fill -30 to 30.
    const float textSide = options.textPosition == TextPosition::Bottom ? 1 : -1;
    if (descrText) descrText->y = textSide * picture.height / 2;
    image->y -= textSide * text.height / 2;
    size.height += picture.height;
    return size;
}

void Button::setText(const std::string& text) {
    if (descrText) descrText->setText(text);
}

std::optional<std::string> Button::getText() const {
    // No value means that the button has no text object, which differs from an empty text.
    if (!descrText) return std::nullopt;
    return descrText->getText();
}

void Button::show(bool pressed, Millis time) {
    // Pressed, both edges become fully transparent and the relief disappears.
    const float edgeAlpha = pressed ? 0 : kEdgeAlpha;
    back->look.fill = pressed ? colorSet_.pressed : colorSet_.unpressed;
    light->look.stroke = Color::grey(1, edgeAlpha);
    shadow->look.stroke = Color::grey(0, edgeAlpha);
    scaleTo(pressed, time);
    // The glare has a tween of its own, which the cancel in scaleTo does not cover.
    engine().transitions.cancel(*glare);
    engine().transitions.to(*glare, {.time = time, .alpha = pressed ? kPressedGlareAlpha : 1});
}

void Button::pressBegan() {
    // Copied first, since the callback may attach another in its place. It may also remove the
    // button, and then no tween should be started on it.
    const auto refuses = pressAction;
    if (refuses && refuses() && !isRemoved()) cancel();
}

void Button::releasedInside() {
    // `action` is read after this returns, so a release callback can still replace the action that
    // runs for the same press.
    if (const auto callback = releaseAction) callback();
    Pressable::releasedInside();
}

}  // namespace vardel
