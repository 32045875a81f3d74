// Modal dialogs: a titled window over a checkered screen that takes every touch. One is open at a time.
#pragma once

#include <functional>
#include <string>

#include "engine/transitions.h"
#include "engine/widgets/text_field.h"
#include "lib/VardelButton.h"

namespace vardel {

struct DialogMetrics {
    float baseUnit;
    float sW;

    float roundRectRadius = baseUnit / 4;
    float roundRectButtonRadius = baseUnit / 8;
    float topPadding = baseUnit / 4;
    float bottomPadding = baseUnit / 6;
    float leftPadding = baseUnit / 4;
    float rightPadding = baseUnit / 6;
    float titleBarSize = baseUnit / 2;
    float titleBarPadding = baseUnit / 4;
    float closeButtonSize = 0.7F * baseUnit;

    // Font sizes. The two smaller ones are for a caller's own content.
    float titleSize = 0.6F * baseUnit;
    float textSizeG = 0.55F * baseUnit;
    float textSizeM = 0.5F * baseUnit;
    float textSizeP = 0.45F * baseUnit;

    // Inside the ready-made dialogs.
    float inputSize = 0.6F * sW;
    float panelTopPadding = baseUnit / 2;
    float panelBottomPadding = baseUnit / 2;
    float panelLeftPadding = baseUnit / 2;
    float panelRightPadding = baseUnit / 2;
    float panelSpacing = baseUnit;

    static DialogMetrics of(const Vardel& kit) { return {kit.baseUnit, kit.sW}; }
};

class Dialog : public engine::Group {
public:
    // Each opens a dialog over all that is on the stage, or gives none while another is open. `content`
    // becomes a part of the dialog, or is removed. An answer's callback runs before the dialog closes.
    static engine::Ref<Dialog> create(Vardel& kit, engine::Group& content, const std::string& title);
    static engine::Ref<Dialog> createYesNo(Vardel& kit, engine::Engine& engine, const std::string& title,
                                           const std::string& text, engine::Callback onYes = {},
                                           engine::Callback onNo = {});
    static engine::Ref<Dialog> createInput(Vardel& kit, engine::Engine& engine, const std::string& title,
                                           const std::string& text,
                                           std::function<void(const std::string&)> onOk = {},
                                           engine::Callback onCancel = {});
    static void closeCurrentDialog(Vardel& kit);

    // Only builds the window; `create` opens it.
    Dialog(engine::Engine& engine, Vardel& kit, engine::Group& content, const std::string& title);

    engine::Ref<engine::Shape> bgScreen;  // outside the group, right under it
    // Bottom to top.
    engine::Ref<engine::Shape> backgroundEmboss;
    engine::Ref<engine::Shape> background;
    engine::Ref<engine::Shape> titleBar;
    engine::Ref<ButtonX> closeButtonX;
    engine::Ref<engine::Group> frame;  // the content
    engine::Ref<Text> titleText;

    // Fades out and then removes itself. Another dialog may open at once.
    void close();
    void removeSelf() override;

private:
    bool isOpen() const { return kit_.current.get() == this; }
    void answerWith(Button& button, engine::Callback callback);
    engine::Point originAt(float scale) const;
    engine::Tween shrunk(engine::Easing easing) const;

    Vardel& kit_;
};

// What the ready-made dialogs hold: a question, and two answers side by side, on a grey panel.
class Question : public engine::Group {
public:
    engine::Ref<engine::Shape> frame;
    engine::Ref<Text> descrText;

protected:
    Question(engine::Engine& engine, const Vardel& kit, const std::string& text);

    // Shares `span` between the two buttons, and puts the panel under it all.
    void arrange(const DialogMetrics& metrics, Button& left, Button& right, float span);
};

class YesNoQuestion : public Question {
public:
    YesNoQuestion(engine::Engine& engine, const Vardel& kit, const std::string& text);

    engine::Ref<Button> yesButton;
    engine::Ref<Button> noButton;
};

class InputQuestion : public Question {
public:
    InputQuestion(engine::Engine& engine, const Vardel& kit, const std::string& text);

    engine::Ref<engine::Shape> inputFieldBox;
    engine::Ref<engine::TextField> inputField;
    engine::Ref<Button> okButton;
    engine::Ref<Button> cancelButton;
};

}  // namespace vardel
