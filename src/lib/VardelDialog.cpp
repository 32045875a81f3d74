/*
 * Builds modal dialogs: a screen that absorbs touches, a window that takes in the given content,
 * and two ready-made questions to put in it. Dialogs are made through create, which refuses while
 * kit.current is set and otherwise records the new one there. The cross and the answer buttons
 * lead to close, which frees kit.current at once, then fades window and screen together and
 * removes both at the end.
 */
#include "lib/VardelDialog.h"

#include "engine/engine.h"

namespace vardel {
namespace {

using engine::Color;
using engine::Paint;
using engine::Ref;

constexpr engine::Millis kScreenFadeInTime{200};
constexpr engine::Millis kPopTime{300};  // in and out
constexpr float kShrunkScale = 0.8F;
constexpr float kCheckerSquares = 8;  // each way
constexpr float kWindowOutlineWidth = 6;
// In shares of `closeButtonSize`: the cross's side, and how far its centre is from the right padding.
constexpr float kCrossSide = 0.7F;
constexpr float kCrossInset = 0.475F;

Ref<engine::Shape> addModalScreen(const Vardel& kit, engine::Group& stage) {
    const engine::Size area{kit.sW, kit.sH};
    auto screen =
        engine::newShape(stage, {.at = engine::Rect::of(area).center(),
                                 .size = area,
                                 .fill = Paint::checkerboard(Color::grey(0.4F, 0.4F), Color::grey(0.2F, 0.2F),
                                                             area * (1 / kCheckerSquares))});
    // This makes the dialog modal: a touch that misses the window stops here and does not reach
    // the stage below.
    screen->absorbTouches();
    return screen;
}

Ref<engine::Shape> addFromTopLeft(engine::Group& parent, engine::ShapeOptions options) {
    auto shape = engine::newShape(parent, std::move(options));
    // With this anchor `at` means the top left corner, so the window's parts can be placed by
    // adding up paddings.
    setAnchorTopLeft(*shape);
    return shape;
}

Ref<Button> addAnswer(const Vardel& kit, engine::Group& parent, float y, const std::string& text) {
    // Both answers start at x 0. Question::arrange moves them apart once their widths are known.
    return newButton(kit, parent, 0, y, text, {.colorSetName = "green"});
}

}  // namespace

Ref<Dialog> Dialog::create(Vardel& kit, engine::Group& content, const std::string& title) {
    if (kit.current) {
        // A refused content is removed as well, or it would stay on the stage without a window.
        // The caller gets an empty Ref and has to test it.
        content.removeSelf();
        return {};
    }
    engine::Engine& engine = content.engine();
    // The screen is made before the window, so that the window lies on top of it.
    const auto screen = addModalScreen(kit, engine.stage);
    auto dialog = engine.stage.add<Dialog>(kit, content, title);
    // close and removeSelf both work on bgScreen, so it has to be set before anything can close
    // the dialog.
    dialog->bgScreen = screen;
    engine.transitions.from(*screen, {.time = kScreenFadeInTime, .alpha = 0});
    // The constructor has already put the dialog in its final place. The tween starts from the
    // shrunk, transparent state and ends there.
    engine.transitions.from(*dialog, dialog->shrunk(engine::Easing::OutBack));
    kit.current = dialog;
    return dialog;
}

Ref<Dialog> Dialog::createYesNo(Vardel& kit, engine::Engine& engine, const std::string& title,
                                const std::string& text, engine::Callback onYes, engine::Callback onNo) {
    // The question needs a parent from the start, so it is made on the stage. create then moves it
    // into the window, or removes it when another dialog is open.
    const auto question = engine.stage.add<YesNoQuestion>(kit, text);
    auto dialog = create(kit, *question, title);
    if (!dialog) return {};
    dialog->answerWith(*question->yesButton, std::move(onYes));
    dialog->answerWith(*question->noButton, std::move(onNo));
    return dialog;
}

Ref<Dialog> Dialog::createInput(Vardel& kit, engine::Engine& engine, const std::string& title,
                                const std::string& text, std::function<void(const std::string&)> onOk,
                                engine::Callback onCancel) {
    const auto question = engine.stage.add<InputQuestion>(kit, text);
    auto dialog = create(kit, *question, title);
    if (!dialog) return {};
    // The field is read when the button is pressed, so the callback gets the text as it stands
    // then.
    dialog->answerWith(*question->okButton, [field = question->inputField, accept = std::move(onOk)] {
        if (accept) accept(field->text());
    });
    dialog->answerWith(*question->cancelButton, std::move(onCancel));
    return dialog;
}

void Dialog::closeCurrentDialog(Vardel& kit) {
    if (kit.current) kit.current->close();
}

Dialog::Dialog(engine::Engine& engine, Vardel& kit, engine::Group& content, const std::string& title)
    : Group(engine), frame(engine::refTo(content)), kit_(kit) {
    const auto metrics = DialogMetrics::of(kit);
    // The content begins below the title bar and its padding, and the window's height is counted
    // from there.
    const float contentTop = metrics.topPadding + metrics.titleBarSize + metrics.titleBarPadding;
    const engine::Size window{content.width() + metrics.leftPadding + metrics.rightPadding,
                              contentTop + content.height() + metrics.bottomPadding};

    // Lies beneath the background and 1 further up and left, so a thin white line shows along the
    // window's edge.
    backgroundEmboss = addFromTopLeft(*this, {.at = {-1, -1},
                                              .size = window,
                                              .radius = metrics.roundRectRadius,
                                              .fill = engine::kClear,
                                              .stroke = engine::kWhite,
                                              .strokeWidth = kWindowOutlineWidth});
    background = addFromTopLeft(*this, {.size = window,
                                        .radius = metrics.roundRectRadius,
                                        .fill = Paint::gradient(Color::grey(0, 0.6F), Color::grey(0, 0.2F)),
                                        .stroke = Paint::gradient(Color::grey(0.1F), engine::kBlack),
                                        .strokeWidth = kWindowOutlineWidth});
    background->absorbTouches();

    // Transparent: it only gives the title and the cross their places.
    const float barWidth = content.width() - metrics.closeButtonSize - metrics.rightPadding;
    // Content narrower than the cross and its padding gives a negative width, which is held at 0:
    // 40 - 35 - 10 would be -5.
    titleBar = addFromTopLeft(*this, {.at = {metrics.leftPadding, metrics.topPadding},
                                      .size = {std::max(barWidth, 0.0F), metrics.titleBarSize},
                                      .radius = metrics.roundRectButtonRadius,
                                      .fill = Paint::gradient({0.7F, 0, 0.3F, 0}, {0.4F, 0, 0.1F, 0}),
                                      .stroke = Color::grey(1, 0),
                                      .strokeWidth = 2});
    const engine::Point bar = titleBar->bounds().center();
    // For a closeButtonSize of 40 the cross is 28 wide and its centre 19 from the right padding,
    // which leaves 5 between the two.
    const float crossX = window.width - metrics.rightPadding - kCrossInset * metrics.closeButtonSize;
    closeButtonX = drawButtonX(*this, crossX, bar.y, kCrossSide * metrics.closeButtonSize);
    closeButtonX->attachAction([this] { close(); });

    insert(content);
    // A question arranges its children around x 0. This makes the position below apply to the
    // corner of the whole group and not to that origin.
    content.anchorChildren = true;
    setAnchorTopLeft(content);
    content.moveTo({metrics.leftPadding, contentTop});

    titleText = newText(*this, {title, bar.x, bar.y, widgetStyle(kit, metrics.titleSize)});
    // Comes last, since originAt needs the width and height that the parts above give the dialog.
    moveTo(originAt(1));
}

void Dialog::close() {
    if (isRemoved()) return;
    // While this dialog fades another may have opened. A second close of this one must not clear
    // the other's place in the kit.
    if (isOpen()) kit_.current = {};

    engine::Tween away = shrunk(engine::Easing::InBack);
    away.onComplete = [this] { removeSelf(); };
    engine::Transitions& transitions = engine().transitions;
    // The opening tweens may still be running, and would pull against the closing ones.
    transitions.cancel(*this);
    transitions.cancel(*bgScreen);
    transitions.to(*this, std::move(away));
    // Takes as long as the window's tween, whose end removes the screen too, so the screen has
    // faded out by then.
    transitions.to(*bgScreen, {.time = kPopTime, .alpha = 0});
}

void Dialog::removeSelf() {
    // The screen is a neighbour of the dialog on the stage and not its child. Left behind, it
    // would go on absorbing touches.
    bgScreen.remove();
    Group::removeSelf();
}

// The buttons can still be hit while the dialog fades, but a question is answered only once.
void Dialog::answerWith(Button& button, engine::Callback callback) {
    button.attachAction([this, answer = std::move(callback)] {
        // The answer runs before close, so the kit still counts this dialog as open meanwhile. A
        // callback that wants to open another has to call closeCurrentDialog first, or create
        // refuses; the close below then leaves the new dialog alone.
        if (isOpen() && answer) answer();
        close();
    });
}

// Where the dialog stands in order to be centred at that scale.
engine::Point Dialog::originAt(float scale) const {
    // On a kit 800 wide, a dialog of 400 stands at x 200 in full size and at 240 when scaled to
    // 0.8. Moving the origin along with the scale makes it shrink towards its middle and not
    // towards its top left corner.
    return {(kit_.sW - scale * width()) / 2, (kit_.sH - scale * height()) / 2};
}

// The state that the dialog grows out of, and shrinks back into.
engine::Tween Dialog::shrunk(engine::Easing easing) const {
    const engine::Point origin = originAt(kShrunkScale);
    return {.time = kPopTime,
            .x = origin.x,
            .y = origin.y,
            .xScale = kShrunkScale,
            .yScale = kShrunkScale,
            .alpha = 0,
            .easing = easing};
}

Question::Question(engine::Engine& engine, const Vardel& kit, const std::string& text) : Group(engine) {
    descrText = newText(*this, {.text = text, .style = widgetStyle(kit, DialogMetrics::of(kit).textSizeG)});
}

void Question::arrange(const DialogMetrics& metrics, Button& left, Button& right, float span) {
    // Under a short question one answer would otherwise cover the other, and take its touches.
    span = std::max(span, left.width() + right.width());
    // The centres end up half a span apart, which is at least half of both widths together, so the
    // buttons can touch but not overlap. Two buttons of 80 under a text of 100 give a span of 160
    // and centres at -40 and 40, and they meet at 0.
    left.x = -span / 4;
    right.x = span / 4;

    const engine::Size panel{span + metrics.panelLeftPadding + metrics.panelRightPadding,
                             right.y + right.height() + metrics.panelTopPadding + metrics.panelBottomPadding};
    // Centred halfway between the origin and the answers. With answers 40 high at y 80, the panel
    // covers -20 to 100 before the paddings are added.
    frame = engine::newShape(*this, {.at = {0, right.y / 2},
                                     .size = panel,
                                     .radius = metrics.roundRectRadius,
                                     .fill = Color::grey(0.5F),
                                     .stroke = engine::kWhite,
                                     .strokeWidth = 3});
    frame->alpha = 0.5F;
    // The panel depends on the places of the answers, so it is made after them and has to go
    // behind them and the text.
    frame->toBack();
}

YesNoQuestion::YesNoQuestion(engine::Engine& engine, const Vardel& kit, const std::string& text)
    : Question(engine, kit, text) {
    const auto metrics = DialogMetrics::of(kit);
    const float answersY = descrText->height() + metrics.panelSpacing;
    yesButton = addAnswer(kit, *this, answersY, "Yes");
    noButton = addAnswer(kit, *this, answersY, "No");
    // The first button goes to the left, so "No" stands left of "Yes".
    arrange(metrics, *noButton, *yesButton, descrText->width());
}

InputQuestion::InputQuestion(engine::Engine& engine, const Vardel& kit, const std::string& text)
    : Question(engine, kit, text) {
    const auto metrics = DialogMetrics::of(kit);
    inputField =
        add<engine::TextField>(engine::TextFieldOptions{.at = {0, descrText->height() + metrics.panelSpacing},
                                                        .size = {metrics.inputSize, 2 * metrics.textSizeG},
                                                        .font = kit.defaultFont,
                                                        .fontSize = metrics.textSizeG,
                                                        .placeholder = "test"});
    // Changes the field's height, so it has to precede the box and the answers, which are placed
    // by that height.
    inputField->fitHeightToFont();
    inputFieldBox =
        engine::newShape(*this, {.at = inputField->position(),
                                 .size = inputField->bounds().size(),
                                 .radius = metrics.roundRectRadius,
                                 .fill = Paint::gradient(Color::grey(1, 0.7F), Color::grey(1, 0.3F)),
                                 .stroke = engine::kWhite,
                                 .strokeWidth = 2});
    // The box copies the field's place and size and is therefore made later, which puts it on top
    // until this line.
    inputField->toFront();

    const float answersY = inputField->y + inputField->height() + metrics.panelSpacing;
    okButton = addAnswer(kit, *this, answersY, "Ok");
    cancelButton = addAnswer(kit, *this, answersY, "Cancel");
    // The field sets the span here, so a long question does not push the answers apart.
    arrange(metrics, *cancelButton, *okButton, inputField->width());
}

}  // namespace vardel
