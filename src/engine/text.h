// UTF-8 text, wrapped and aligned.
#pragma once

#include <string>

#include "engine/object.h"

namespace engine {

enum class Align { Left, Center, Right };

struct TextOptions {
    std::string text;
    Point at;
    Font font = Font::system();
    float fontSize = 16;
    Color color = kWhite;
    // The box; 0 is as much as the text needs. Lines wrap at blanks to its width, and stand in the middle of
    // its height. A word that is wider sticks out.
    float width = 0;
    float height = 0;
    float padding = 0;  // kept free inside the box, left and right
    Align align = Align::Left;
};

class Text : public Object {
public:
    Text(Engine& engine, TextOptions options);

    Color color;

    const std::string& text() const { return options_.text; }
    void setText(const std::string& text) { setText(text, options_.fontSize); }
    void setText(const std::string& text, float fontSize);

    Rect localBounds() const override { return Rect::of(paragraph_->size); }

private:
    void layOut();
    void draw(Frame& frame, const Placement& placement) const override;

    TextOptions options_;
    std::shared_ptr<const Paragraph> paragraph_;
};

inline Ref<Text> newText(Group& parent, TextOptions options) {
    return parent.add<Text>(std::move(options));
}

// Takes the last character, however many bytes it has, off a UTF-8 text.
void dropLastCharacter(std::string& text);

}  // namespace engine
