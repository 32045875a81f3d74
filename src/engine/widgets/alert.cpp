/*
 * Builds a message box on the engine's overlay. The pieces are laid out downwards from y = 0 in
 * design units, each placed by the measured bottom of the one before, and the finished box is then
 * scaled and centred as a whole. Tapping a button removes the layer that holds everything and
 * reports the button's index.
 */
#include "engine/widgets/alert.h"

#include "engine/engine.h"
#include "engine/widgets/button.h"

namespace engine {
namespace {

// The box is laid out for a screen of this width, and scaled to the real one.
constexpr float kDesignWidth = 360;
constexpr float kBoxWidth = 300;
constexpr float kPadding = 18;
constexpr float kInnerWidth = kBoxWidth - 2 * kPadding;
constexpr float kButtonHeight = 38;
constexpr float kButtonGap = 8;

void addButtons(Group& box, float top, const Alert& alert, const Ref<Group>& layer) {
    // Adding one gap makes the row end flush with the inner width. Two buttons: (264 + 8) / 2
    // gives a pitch of 136, so they are 128 wide, with left edges at -132 and 4, and the second
    // ends at 132.
    const float pitch = (kInnerWidth + kButtonGap) / static_cast<float>(alert.buttons.size());
    for (size_t i = 0; i < alert.buttons.size(); ++i) {
        // Holds its own copies of the layer and the listener, as the tap comes long after the
        // caller's Alert may be gone. The layer goes first, so a listener that opens another alert
        // does not find this one still up.
        const auto dismiss = [layer, i, listener = alert.onDismiss] {
            layer.remove();
            if (listener) listener(i);
        };
        const auto button = newLabelButton(box, {.label = alert.buttons[i],
                                                 .size = {pitch - kButtonGap, kButtonHeight},
                                                 .labelColor = kWhite,
                                                 .fill = {0.16F, 0.42F, 0.85F},
                                                 .pressedFill = {0.1F, 0.3F, 0.65F},
                                                 .onRelease = dismiss});
        button->setLeft(-kInnerWidth / 2 + pitch * static_cast<float>(i));
        button->setTop(top);
    }
}

}  // namespace

void showAlert(Engine& engine, const Alert& alert) {
    engine.system.announceAlert(alert.title, alert.text);
    drawAlert(engine, alert);
}

void drawAlert(Engine& engine, const Alert& alert) {
    const auto layer = newModalLayer(engine);
    Group& box = *layer->add<Group>();
    const auto paper = newShape(box, {.radius = 14});
    // Anchored at its top edge, so that the height it gets later extends it downwards from y = 0.
    paper->anchor.y = 0;

    const auto title = newText(box, {.text = alert.title,
                                     .font = Font::systemBold(),
                                     .fontSize = 17,
                                     .color = kBlack,
                                     .width = kInnerWidth});
    title->setTop(kPadding);
    const auto text =
        newText(box, {.text = alert.text, .fontSize = 15, .color = Color::grey(0.2F), .width = kInnerWidth});
    text->setTop(title->bounds().bottom + kPadding / 2);
    addButtons(box, text->bounds().bottom + kPadding, alert, layer);
    // Known only now that the texts have wrapped and the buttons are in place. The extra padding
    // is the margin under the buttons.
    paper->size = {kBoxWidth, box.height() + kPadding};

    box.anchorChildren = true;
    // A screen 720 wide gives a scale of 2 and a box 600 wide.
    box.setScale(engine.screen().width() / kDesignWidth);
    box.moveTo(engine.screen().center());
}

Ref<Group> newModalLayer(Engine& engine) {
    auto layer = engine.overlay.add<Group>();
    const Rect screen = engine.screen();
    newShape(*layer, {.at = screen.center(), .size = screen.size(), .fill = Color::grey(0, 0.6F)});
    layer->absorbTouches();
    return layer;
}

}  // namespace engine
