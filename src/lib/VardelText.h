// Text with a black outline and a shadow, both made of copies of the text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "lib/VardelBase.h"

namespace vardel {

inline constexpr const char* kEmptyText = "~ EMPTY ~";

struct TextStyle {
    engine::Font font = engine::Font::system();
    std::optional<float> fontSize;  // the engine's default when absent
    float shadowDistance = 0;       // right and down; 0: no shadow
    float shadowAlpha = 1;
    float stroke = 0;  // the reach of the outline; 0: none
    // The box, as for any text of the engine.
    float width = 0;
    float height = 0;
    engine::Align align = engine::Align::Left;
};

struct TextOptions {
    std::string text = kEmptyText;
    float x = 0;
    float y = 0;
    TextStyle style;
};

class Text : public engine::Group {
public:
    Text(engine::Engine& engine, const TextOptions& options);

    // Bottom to top.
    engine::Ref<engine::Text> shadow;
    std::vector<engine::Ref<engine::Text>> strokeList;
    engine::Ref<engine::Text> label;

    const std::string& getText() const { return label->text(); }
    void setText(const std::string& text);
    // The shadow and the outline stay black.
    void setTextColor(engine::Color color) { label->color = color; }
};

inline engine::Ref<Text> newText(engine::Group& parent, const TextOptions& options = {}) {
    return parent.add<Text>(options);
}

// How the kit's own buttons and dialogs are lettered.
TextStyle widgetStyle(const Vardel& kit, float fontSize);

}  // namespace vardel
