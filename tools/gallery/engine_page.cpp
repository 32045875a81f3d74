// Every kind of display object and widget of the engine, a row for each family.
#include <fmt/format.h>

#include "engine/widgets/alert.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/spinner.h"
#include "engine/widgets/text_field.h"
#include "pages.h"

namespace gallery {
namespace {

using namespace engine;

constexpr const char* kPicture = "img/others/icon.png";
constexpr Color kAmber{1, 0.75F, 0.2F};
constexpr Color kCrimson{0.8F, 0.1F, 0.25F};
constexpr Color kShade = Color::grey(0, 0.3F);

// `y` is the middle of the row. Each picture shows another way to change an object: scaled, turned
// and tinted, then mirrored and faint, then cut into frames.
void addPictures(Group& page, float y) {
    page.add<Image>(kPicture, Point{50, y});

    const auto turned = page.add<Image>(kPicture, Point{145, y});
    turned->setScale(0.7F);
    turned->rotation = 20;
    turned->tint = kAmber;

    const auto faint = page.add<Image>(kPicture, Point{235, y});
    // The minus sign mirrors the picture from left to right, and 0.8 narrows it.
    faint->xScale = -0.8F;
    faint->alpha = 0.5F;

    // The picture's four quarters, in turn.
    const Size whole = page.engine().media.pictureSize(kPicture);
    // Frames half as wide and half as high make a grid of two by two, hence the count of 4. The
    // size is asked of the engine, so the frames still fit if the picture is exchanged for one of
    // another size.
    const auto sprite =
        page.add<Sprite>(SpriteSheet{kPicture, whole, whole * 0.5F, 4}, SpriteSequence{.time = Millis{2000}});
    sprite->moveTo({315, y});
    sprite->play();
}

void addTexts(Group& page, float y) {
    const Size box{108, 76};
    // Positions are middles: a box of 108 around 64 spans 10 to 118, and steps of 116 leave 8
    // between boxes. The last ends at 350, within the page's 360.
    float x = 64;
    for (Align align : {Align::Left, Align::Center, Align::Right}) {
        // The shade has the text's place and width, so it shows where lines should wrap and align.
        // It is added first, to lie behind the words.
        newShape(page, {.at = {x, y}, .size = box, .fill = kShade});
        newText(page, {.text = "Words wrap at blanks: ação, niño, über.\nA new line",
                       .at = {x, y},
                       .font = align == Align::Center ? Font::systemBold() : Font::system(),
                       .fontSize = 14,
                       .width = box.width,
                       .align = align});
        x += 116;
    }
}

// Unlike its neighbours it takes the upper edge of its rows, not their middle. The first row of
// shapes has plain fills and the second has outlines, so a fault in one paint can be told from a
// fault in the other.
void addShapes(Group& page, float top) {
    const Size size{70, 60};
    // The corners span 70 by 60, the same as `size`, so the arrows fit the grid of the other
    // shapes.
    const std::vector<Point> arrow{{0, 20}, {40, 20}, {30, 0}, {70, 30}, {30, 60}, {40, 40}, {0, 40}};
    const Paint sunset = Paint::gradient(kAmber, kCrimson);
    const Paint squares = Paint::checkerboard(kWhite, kShade, {14, 10});
    const std::vector<std::vector<ShapeOptions>> shapes{
        {{.size = size, .fill = kAmber},
         {.size = size, .radius = 16, .fill = kCrimson},
         {.corners = arrow},
         {.size = size, .fill = squares}},
        {{.size = size, .fill = sunset, .stroke = kBlack, .strokeWidth = 2},
         {.size = size, .radius = 16, .fill = kClear, .stroke = sunset, .strokeWidth = 6},
         {.corners = arrow, .fill = sunset, .stroke = kWhite, .strokeWidth = 2},
         {.size = size, .radius = 30, .fill = squares, .stroke = kShade, .strokeWidth = 8}},
    };
    // With `top` at 200 the rows have their middles at 230 and 306. The steps of 86 across and 76
    // down both leave 16 between shapes.
    Point at{0, top + size.height / 2};
    for (const auto& row : shapes) {
        at.x = 51;
        for (const ShapeOptions& shape : row) {
            newShape(page, shape)->moveTo(at);
            at.x += 86;
        }
        at.y += 76;
    }
}

// Gives the button back so that a caller can go on with it, as addButtons does to disable one.
Ref<Button> addLabelButton(Group& parent, const std::string& label, Point at, Callback onRelease) {
    return newLabelButton(parent, {.label = label,
                                   .at = at,
                                   .size = {96, 34},
                                   .fill = kAmber,
                                   .pressedFill = kWhite,
                                   .outline = kBlack,
                                   .onRelease = std::move(onRelease)});
}

// The callbacks run long after this call has returned, so each holds a copy of `report` and not
// the reference.
void addButtons(Group& page, float y, const Report& report) {
    newImageButton(page, {.image = "img/buttons/btConfigA.png",
                          .pressedImage = "img/buttons/btConfigB.png",
                          .onRelease = [report] { report("Picture button"); }})
        ->moveTo({40, y});

    const Alert alert{
        .title = "An alert",
        .text = "It lies over everything else, until one of its buttons is tapped.",
        .buttons = {"First", "Second"},
        .onDismiss = [report](size_t button) { report(fmt::format("Alert button {}", button)); }};
    // The engine is captured by reference and must outlive the button. The alert is copied, since
    // the local one is gone by the time of a tap.
    addLabelButton(page, "Alert", {130, y}, [&engine = page.engine(), alert] { showAlert(engine, alert); });
    // It has a callback all the same: its line would show up if a disabled button still answered
    // taps.
    addLabelButton(page, "Disabled", {236, y}, [report] { report("Disabled button"); })->setEnabled(false);
    page.add<Spinner>(36.0F)->moveTo({324, y});
}

void addField(Group& page, float y) {
    const TextFieldOptions options{.at = {180, y}, .size = {240, 32}, .placeholder = "Tap, then type"};
    // The field's background, made from the same place and size as the field and added before it
    // so that the typed text is drawn on top.
    newShape(page, {.at = options.at, .size = options.size, .radius = 6});
    page.add<TextField>(options);
}

// Ten rows of 42 make a content 420 high, which is what the scroll view is told. A change to the
// number of rows or their height carries over to both the content and the places of the buttons.
void addList(Group& page, Rect area, const Report& report) {
    constexpr int kRows = 10;
    constexpr float kRowHeight = 42;
    newShape(page, {.at = area.center(), .size = area.size(), .fill = Color::grey(1, 0.5F)});
    const auto list = page.add<ScrollView>(area, kRows * kRowHeight);
    for (int row = 0; row < kRows; ++row) {
        const std::string label = fmt::format("Row {}", row + 1);
        // Counted from the corner of the content, not of the page. The half puts a button in the
        // middle of its row: row 0 at 21, row 9 at 399.
        const Point at{area.width() / 2, (static_cast<float>(row) + 0.5F) * kRowHeight};
        addLabelButton(list->content(), label, at, [report, label] { report(label); });
    }
}

}  // namespace

void showEnginePage(Group& page, const Report& report) {
    addPictures(page, 54);
    addTexts(page, 148);
    addShapes(page, 200);
    addButtons(page, 384, report);
    addField(page, 440);
    addList(page, {60, 470, 300, 610}, report);
}

}  // namespace gallery
