/*
 * Turns touches into a pressed look and a release callback. Both public constructors go through
 * the private one, which hooks up touch(), and then supply paint_, the one part in which picture
 * and label buttons differ. show() calls paint_ unchecked, so a constructor must set it before its
 * first show().
 */
#include "engine/widgets/button.h"

namespace engine {
namespace {

constexpr float kDisabledBrightness = 0.55F;
constexpr float kLabelMargin = 3;
constexpr float kOutlineWidth = 1.5F;
// A button 38 high gets corners of radius 9.5.
constexpr float kRadiusPerHeight = 0.25F;

}  // namespace

Button::Button(Engine& engine, Callback onRelease) : Group(engine), onRelease_(std::move(onRelease)) {
    onTouch = [this](const Touch& event) { return touch(event); };
}

// Only onRelease is moved out for the delegated constructor; the other options are still whole in
// the body.
Button::Button(Engine& engine, ImageButtonOptions options) : Button(engine, std::move(options.onRelease)) {
    if (options.pressedImage.empty()) options.pressedImage = options.image;
    // Starts out pressed so that a missing picture shows up now, not under a finger.
    const auto picture = add<Image>(options.pressedImage);
    paint_ = [picture, options](bool pressed, float brightness) {
        picture->setPath(pressed ? options.pressedImage : options.image);
        picture->tint = Color::grey(brightness);
    };
    show(false);
}

Button::Button(Engine& engine, LabelButtonOptions options) : Button(engine, std::move(options.onRelease)) {
    const auto face = newShape(*this, {.size = options.size,
                                       .radius = options.size.height * kRadiusPerHeight,
                                       .stroke = options.outline,
                                       .strokeWidth = options.outline.a > 0 ? kOutlineWidth : 0});
    const auto label = newText(*this, {.text = options.label,
                                       .font = options.font,
                                       .fontSize = options.fontSize,
                                       .color = options.labelColor,
                                       .align = Align::Center});
    // Two lines that fill the height would touch the outline; a single line brings its own leading.
    const float leading = options.label.find('\n') == std::string::npos ? 0 : 2 * kLabelMargin;
    // For a button of 128 by 38 the label gets 122 by 38, or 122 by 32 when it has a line break.
    label->shrinkToFit({options.size.width - 2 * kLabelMargin, options.size.height - leading});
    paint_ = [face, idle = options.fill, down = options.pressedFill](bool pressed, float brightness) {
        const Color color = pressed ? down : idle;
        // Alpha is left out of the darkening, so a disabled button is dimmer but no more
        // transparent.
        face->look.fill = Color{color.r * brightness, color.g * brightness, color.b * brightness, color.a};
    };
    moveTo(options.at);
    show(false);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Repaints in the new brightness and as released, so a button disabled under a finger does not
    // stay pressed: touch() ignores what follows.
    show(false);
}

bool Button::touch(const Touch& touch) {
    if (!enabled_) return false;
    // The edge counts as inside, whatever rounding does to it.
    const bool inside = localBounds().grown(0.01F).contains(screenToLocal(touch.position));
    const bool down = touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved;
    // A finger that slides off releases the look, and sliding back presses it again. Phases other
    // than Began and Moved show it released.
    show(down && inside);
    // A button faded to alpha 0 still takes the touch but does not act. The callback comes last
    // because it may remove the button, as an alert's does; no member is read after it.
    if (touch.phase == Touch::Phase::Ended && inside && alpha > 0 && onRelease_) onRelease_();
    return true;
}

void Button::show(bool pressed) {
    paint_(pressed, enabled_ ? 1 : kDisabledBrightness);
}

}  // namespace engine
