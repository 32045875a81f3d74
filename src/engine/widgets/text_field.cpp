/*
 * Edits one line of text held by a label, with a caret at its end and a placeholder while it is
 * empty. type() and press() build the new string and pass it to setText(), which places everything
 * again. The field in focus is kept in the engine's input, shared by the fields, so focusing one
 * takes it from another.
 */
#include "engine/widgets/text_field.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr float kPadding = 6;
constexpr float kCaretWidth = 1.5F;
constexpr float kPlaceholderAlpha = 0.4F;

}  // namespace

TextField::TextField(Engine& engine, const TextFieldOptions& options) : Group(engine), size_(options.size) {
    moveTo(options.at);
    label_ = newText(*this, {.font = options.font, .fontSize = options.fontSize, .color = options.color});
    placeholder_ = newText(*this, {.text = options.placeholder,
                                   .font = options.font,
                                   .fontSize = options.fontSize,
                                   .color = options.color});
    caret_ = newShape(*this, {.size = {kCaretWidth, label_->height()}, .fill = options.color});
    caret_->alpha = 0;
    // Shows the placeholder and puts the caret in its first place.
    setText("");

    absorbTouches();
    onTap = [this] { setFocused(true); };
}

void TextField::fitHeightToFont() {
    size_.height = label_->height() + kPadding;
}

void TextField::type(const std::string& typed) {
    setText(text() + typed);
}

bool TextField::press(const Key& key) {
    if (key.name == Key::kBackspace) {
        std::string shorter = text();
        dropLastCharacter(shorter);
        setText(shorter);
    } else if (key.name == Key::kEnter) {
        setFocused(false);
    } else {
        return false;
    }
    return true;
}

std::optional<Rect> TextField::window() const {
    // The origin is the middle of the field, which is why setText() works with half widths.
    return Rect{-size_.width / 2, -size_.height / 2, size_.width / 2, size_.height / 2};
}

void TextField::setText(std::string text) {
    std::erase_if(text, [](char byte) { return byte == '\n' || byte == '\r'; });
    placeholder_->alpha = text.empty() ? kPlaceholderAlpha : 0;
    label_->setText(text);
    // In a field 200 wide, a text of 100 gets its right edge at 50 and is centred. One of 300 is
    // held at 94, so its start runs out of the window on the left and its end stays in view.
    label_->setRight(std::min(label_->width() / 2, size_.width / 2 - kPadding));
    caret_->setLeft(label_->bounds().right);
}

void TextField::setFocused(bool focused) {
    Ref<TextField>& focus = engine().input.focus;
    // Has to happen before the reference is overwritten, or the previous field would keep its
    // caret.
    if (focus) focus->caret_->alpha = 0;
    focus = focused ? refTo(*this) : Ref<TextField>();
    caret_->alpha = focused ? 1 : 0;
}

}  // namespace engine
