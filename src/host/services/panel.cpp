/*
 * Builds the modal sheet that the service screens are drawn on. Everything is laid out in the
 * sheet's own units, 328 by 520 from its top left corner, and the finished sheet is then scaled
 * and centred as a whole. Callers add their content to the sheet inside the returned body.
 */
#include "host/services/panel.h"

#include "engine/widgets/alert.h"
#include "engine/widgets/button.h"

namespace host {
namespace {

using namespace engine;

constexpr Size kSheet{328, 520};
constexpr float kLeastMargin = 12;
constexpr float kTitleHeight = 58;
constexpr float kFootHeight = 66;
constexpr Size kCloseButton{kSheet.width - 28, 40};

constexpr Traducao kClose{"Fechar", "Cerrar", "Close"};

}  // namespace

Panel newPanel(Engine& engine, const std::string& title, Lingua language, Callback onClose) {
    const auto layer = newModalLayer(engine);
    Group& sheet = *layer->add<Group>();
    const Point middle = Rect::of(kSheet).center();
    const Rect body{0, kTitleHeight, kSheet.width, kSheet.height - kFootHeight};

    newShape(sheet, {.at = middle, .size = kSheet, .radius = 16});
    newShape(sheet, {.at = body.center(), .size = body.size(), .fill = palette::kPaper});
    newText(sheet, {.text = title,
                    .at = {middle.x, kTitleHeight / 2},
                    .font = Font::systemBold(),
                    .fontSize = 21,
                    .color = palette::kInk});
    // The layer is removed before onClose runs, so the callback finds the panel already gone.
    // onClose may be empty.
    const auto close = [layer, onClose = std::move(onClose)] {
        layer.remove();
        if (onClose) onClose();
    };
    newLabelButton(sheet, {.label = kClose[language],
                           .at = {middle.x, body.bottom + kFootHeight / 2},
                           .size = kCloseButton,
                           .labelColor = kWhite,
                           .fill = palette::kAccent,
                           .pressedFill = palette::kDeepAccent,
                           .onRelease = close});

    // On a squat screen it is the height that limits the sheet.
    const Rect screen = engine.screen();
    // The smaller ratio wins. A screen of 720 by 960 gives 2 by width but 960 / 544, about 1.76,
    // by height, so the sheet keeps its margins above and below.
    const float scale =
        std::min(screen.width() / kDesignWidth, screen.height() / (kSheet.height + 2 * kLeastMargin));
    sheet.setScale(scale);
    // The sheet's origin is its corner, so half its scaled size is taken off to centre it.
    sheet.moveTo(screen.center() - Point{middle.x * scale, middle.y * scale});
    return {layer, sheet, body};
}

}  // namespace host
