// A single line that the player types into, after tapping it.
#pragma once

#include <string>

#include "engine/input.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace engine {

struct TextFieldOptions {
    Point at;
    Size size;
    Font font = Font::system();
    float fontSize = 16;
    Color color = kBlack;
    std::string placeholder;
};

// Its text is centred, and it has no background. Of a text that is too long, the end is shown.
class TextField : public Group {
public:
    TextField(Engine& engine, const TextFieldOptions& options);

    const std::string& text() const { return label_->text(); }
    void fitHeightToFont();

    void type(const std::string& typed);
    // Whether the key is one that edits.
    bool press(const Key& key);

private:
    std::optional<Rect> window() const override;
    void setText(std::string text);
    void setFocused(bool focused);

    Size size_;
    Ref<Text> placeholder_;
    Ref<Text> label_;
    Ref<Shape> caret_;
};

}  // namespace engine
