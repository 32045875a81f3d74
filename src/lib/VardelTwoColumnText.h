// A row of a table: a coloured box with one text at its left end and another at its right.
#pragma once

#include <optional>
#include <string>

#include "engine/shape.h"
#include "lib/VardelText.h"

namespace vardel {

struct TwoColumnTextOptions {
    float x = 0;  // of the row's centre
    float y = 0;
    std::string text1 = kEmptyText;
    std::string text2 = kEmptyText;
    TextStyle style;                  // of both texts
    std::optional<float> size;        // the font size where the style has none; else the kit's default
    std::optional<float> lineWidth;   // else a quarter of the content width
    std::optional<float> lineHeight;  // else room for the kit's default font size
    engine::Color backgroundColor = engine::kBlack;
    engine::Color text1Color = engine::kWhite;
    engine::Color text2Color = engine::kWhite;
};

class TwoColumnText : public engine::Group {
public:
    TwoColumnText(engine::Engine& engine, const Vardel& kit, const TwoColumnTextOptions& options);

    static float textPadding(const Vardel& kit) { return kit.baseUnit / 8; }

    // Bottom to top.
    engine::Ref<engine::Shape> box;
    engine::Ref<Text> text1;
    engine::Ref<Text> text2;

    std::string getText1() const { return text1->getText(); }
    std::string getText2() const { return text2->getText(); }
    void setText1(const std::string& text);
    void setText2(const std::string& text);
    void setTexts(const std::string& left, const std::string& right);

private:
    float reach_ = 0;  // from the centre to the outer end of either text
};

inline engine::Ref<TwoColumnText> newTwoColumnText(const Vardel& kit, engine::Group& parent,
                                                   const TwoColumnTextOptions& options = {}) {
    return parent.add<TwoColumnText>(kit, options);
}

}  // namespace vardel
