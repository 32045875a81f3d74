// Buttons: a picture with a pressed picture, or a label on a rounded rectangle.
#pragma once

#include <string>

#include "engine/image.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace engine {

struct ImageButtonOptions {
    std::string image;
    std::string pressedImage;  // the same picture when empty
    Callback onRelease;
};

struct LabelButtonOptions {
    std::string label;  // shrunk where it would not fit
    Point at;
    Size size;
    Font font = Font::systemBold();
    float fontSize = 16;
    Color labelColor = kBlack;
    Color fill;
    Color pressedFill;
    Color outline = kClear;
    Callback onRelease;
};

// Acts when a touch that began on it ends on it. A disabled button is darkened and takes no touch.
class Button : public Group {
public:
    Button(Engine& engine, ImageButtonOptions options);
    Button(Engine& engine, LabelButtonOptions options);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

private:
    Button(Engine& engine, Callback onRelease);

    bool touch(const Touch& touch);
    void show(bool pressed);

    Callback onRelease_;
    std::function<void(bool pressed, float brightness)> paint_;
    bool enabled_ = true;
};

inline Ref<Button> newImageButton(Group& parent, ImageButtonOptions options) {
    return parent.add<Button>(std::move(options));
}

inline Ref<Button> newLabelButton(Group& parent, LabelButtonOptions options) {
    return parent.add<Button>(std::move(options));
}

}  // namespace engine
