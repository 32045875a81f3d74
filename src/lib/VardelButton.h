// Buttons made of shapes: a red cross, and a glossy rounded button with a text, a picture or both.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/shape.h"
#include "lib/VardelText.h"

namespace vardel {

struct ButtonMetrics {
    float baseUnit;
    float minimumWidth = 2 * baseUnit;
    float textPadding = baseUnit / 8;
    float textSize = baseUnit / 2;
    float roundedRectRadius = baseUnit / 8;
};

struct PaintSet {
    engine::Paint unpressed;
    engine::Paint pressed;
};

// "grey", "blue", "green", "red" or "darkGlass". Any other name gives grey.
const PaintSet& paintSet(std::string_view name);

// What both buttons do: follow a finger out and in again, and act only when it is lifted inside.
class Pressable : public engine::Group {
public:
    // Bottom to top: the face, the two edges that give it relief, and the black outline.
    engine::Ref<engine::Shape> back;
    engine::Ref<engine::Shape> light;
    engine::Ref<engine::Shape> shadow;
    engine::Ref<engine::Shape> border;

    engine::Callback action;
    bool started = false;  // a press is being followed
    bool focus = false;    // and the finger is inside

    void attachAction(engine::Callback callback) { action = std::move(callback); }

protected:
    Pressable(engine::Engine& engine, engine::Point at);

    // The edges are `edgeInset` narrower than the face.
    void addLayers(const engine::ShapeOptions& shape, float edgeInset, float borderWidth);
    // The scale of the pressed or the idle look.
    void scaleTo(bool pressed, engine::Millis time);
    void endPress();

    virtual void show(bool pressed, engine::Millis time) = 0;
    virtual void showInterrupted();
    virtual void pressBegan() {}
    virtual void releasedInside();

private:
    void touch(const engine::Touch& event);
    bool isInside(engine::Point point) const;
};

class ButtonX : public Pressable {
public:
    ButtonX(engine::Engine& engine, engine::Point at, float size);

private:
    void show(bool pressed, engine::Millis time) override;
    void showInterrupted() override;
};

enum class TextPosition { Bottom, Top, Center };

struct ButtonOptions {
    engine::Callback action;
    std::function<bool()> pressAction;  // answers true to refuse the press
    engine::Callback releaseAction;     // runs before `action`
    std::string colorSetName = "grey";
    std::optional<PaintSet> colorSet;                  // wins over the name
    std::optional<float> size;                         // of the font; else `textSize`
    std::optional<float> minWidth;                     // else `minimumWidth`
    engine::Ref<engine::Object> image;                 // becomes a part of the button
    TextPosition textPosition = TextPosition::Bottom;  // against the image
    std::optional<float> verticalPadding;              // else twice `textPadding`
};

class Button : public Pressable {
public:
    Button(engine::Engine& engine, const Vardel& kit, engine::Point at,
           const std::optional<std::string>& text, const ButtonOptions& options);

    // Bottom to top, over the layers. A button may lack the first two.
    engine::Ref<engine::Object> image;
    engine::Ref<Text> descrText;
    engine::Ref<engine::Shape> glare;

    std::function<bool()> pressAction;
    engine::Callback releaseAction;

    void attachPressAction(std::function<bool()> callback) { pressAction = std::move(callback); }
    void attachReleaseAction(engine::Callback callback) { releaseAction = std::move(callback); }

    // Drops the press that is being followed: the rest of that touch does nothing.
    void cancel() { endPress(); }

    // The button keeps its size. One that was made without a text gains none.
    void setText(const std::string& text);
    std::optional<std::string> getText() const;

private:
    engine::Size arrangeContent(const ButtonMetrics& metrics, const ButtonOptions& options);
    void show(bool pressed, engine::Millis time) override;
    void pressBegan() override;
    void releasedInside() override;

    PaintSet colorSet_;
};

inline engine::Ref<ButtonX> drawButtonX(engine::Group& parent, float x, float y, float size) {
    return parent.add<ButtonX>(engine::Point{x, y}, size);
}

inline engine::Ref<Button> newButton(const Vardel& kit, engine::Group& parent, float x, float y,
                                     const std::optional<std::string>& text,
                                     const ButtonOptions& options = {}) {
    return parent.add<Button>(kit, engine::Point{x, y}, text, options);
}

}  // namespace vardel
