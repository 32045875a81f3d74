// Every component of the UI kit, with buttons that open its dialogs.
#include "engine/image.h"
#include "lib/VardelLibs.h"
#include "pages.h"

namespace gallery {
namespace {

using namespace vardel;
using engine::Group;
using engine::Ref;

constexpr float kSmallPrint = 18;

// The icon starts out as a child of `parent`. Callers that need it inside a button or a line of
// the layout pass the result on.
Ref<engine::Image> addIcon(Group& parent, float side) {
    auto icon = parent.add<engine::Image>("img/others/icon.png");
    icon->shrinkToFit({side, side});
    return icon;
}

void addTexts(const Vardel& kit, Group& page) {
    newText(page, {"Plain", 50, 24, {.fontSize = 26}});
    newText(page, {"Shadow", 160, 24, {.fontSize = 26, .shadowDistance = 3, .shadowAlpha = 0.5F}});
    newText(page, {"Outline", 285, 24, {.fontSize = 26, .stroke = 2}})->setTextColor({1, 0.85F, 0});

    newTwoColumnText(kit, page, {.x = 180, .y = 68, .text1 = "Left", .text2 = "Right", .lineWidth = 330});
    // The call above relies on the defaults, while this one sets style, height and colours, so the
    // two can be compared.
    newTwoColumnText(kit, page,
                     {.x = 180,
                      .y = 106,
                      .text1 = "1. Conceição",
                      .text2 = "0:42",
                      .style = widgetStyle(kit, kSmallPrint),
                      .lineWidth = 330,
                      .lineHeight = 30,
                      .backgroundColor = {0.1F, 0.5F, 0.2F, 0.6F},
                      .text2Color = {1, 0.85F, 0}});
}

void addButtons(const Vardel& kit, Group& page, const Report& report) {
    // The outer lambda refers to `report` only while the buttons are made. The one it returns
    // holds copies of the report and the name, because it runs after this function has ended.
    const auto reporting = [&](const std::string& name) { return [report, name] { report(name); }; };
    // Each call gives the next cell of a grid with three columns, and `index` lives on inside the
    // lambda. Call 0 gives (62, 156); call 4 has quotient 1 and remainder 1 and gives (180, 210).
    auto nextCell = [index = 0]() mutable {
        const auto place = std::div(index++, 3);
        return engine::Point{62 + 118 * static_cast<float>(place.rem),
                             156 + 54 * static_cast<float>(place.quot)};
    };
    // The names serve both as labels and as colour sets. Five buttons and the cross after them
    // fill two rows of three.
    for (const char* name : {"grey", "blue", "green", "red", "darkGlass"}) {
        newButton(kit, page, 0, 0, name,
                  {.action = reporting(name), .colorSetName = name, .size = kSmallPrint})
            ->moveTo(nextCell());
    }
    const auto cross = drawButtonX(page, 0, 0, 36);
    cross->moveTo(nextCell());
    cross->attachAction(reporting("cross"));

    float x = 62;
    for (const auto& [name, position] :
         {std::pair("bottom", TextPosition::Bottom), std::pair("top", TextPosition::Top),
          std::pair("center", TextPosition::Center)}) {
        newButton(kit, page, x, 286, name,
                  {.action = reporting(name),
                   .size = kSmallPrint,
                   .image = addIcon(page, 40),
                   .textPosition = position});
        x += 118;
    }
}

// Two lines of icons in a panel. A tap on an icon hides it, and the panel follows the layout.
void addLayout(const Vardel& kit, Group& page) {
    // The stack arranges its lines inside `holder`, and the panel is given that same group as its
    // content. The panel starts at 0 by 0 and gets its real size from the first refit.
    const auto holder = page.add<Group>();
    const auto stack = newMultiLineGroup(kit, *holder);
    const auto panel = newPanel(kit, page, 116, 440, 0, 0, {.imageGroup = holder});
    // Keeps its own references to the stack and the panel, since it is called from taps later on.
    // The rearranging comes first: measured before it, the dimensions would still be those of the
    // old layout. A missing height counts as 0.
    const auto refit = [stack, panel] {
        stack->rearrange();
        const auto [width, height] = stack->getDimensions();
        panel->resize(width, height.value_or(0));
    };

    // Collected across both lines, so that "Show all" can reach the icons that were hidden.
    std::vector<Ref<LineItem>> items;
    for (const auto& sides : {std::vector<float>{30, 40, 30}, std::vector<float>{44, 44}}) {
        const auto line = stack->insertNewLine();
        for (float side : sides) {
            const auto item = items.emplace_back(line->insertNewItem(*addIcon(page, side), "icon"));
            item->onTap = [item, refit] {
                item->setVisible(false);
                refit();
            };
        }
    }
    refit();

    // Holds a copy of the list, which is local here. The icons are all made visible first and laid
    // out once, not after each one.
    const auto showAll = [items, refit] {
        for (const auto& item : items) item->setVisible(true);
        refit();
    };
    newText(page, {"Tap an icon\nto hide it", 292, 404, {.align = engine::Align::Center}});
    newButton(kit, page, 292, 460, "Show all", {.action = showAll, .size = kSmallPrint});
}

// The actions keep references to the kit and the page, which must therefore outlive the buttons,
// but copies of the report.
void addDialogButtons(Vardel& kit, Group& page, const Report& report) {
    const auto askYesNo = [&kit, &page, report] {
        Dialog::createYesNo(
            kit, page.engine(), "Question", "Start over again?", [report] { report("Yes"); },
            [report] { report("No"); });
    };
    const auto askName = [&kit, &page, report] {
        Dialog::createInput(
            kit, page.engine(), "Input", "Your name?",
            [report](const std::string& name) { report("Ok: " + name); }, [report] { report("Cancel"); });
    };
    const auto showPicture = [&kit, &page] {
        // Made anew at each tap, so no dialog depends on the content of an earlier one.
        const auto content = page.add<Group>();
        addIcon(*content, 80)->setScale(2);
        Dialog::create(kit, *content, "Picture");
    };

    newButton(kit, page, 62, 572, "Yes or no",
              {.action = askYesNo, .colorSetName = "blue", .size = kSmallPrint});
    newButton(kit, page, 180, 572, "Input", {.action = askName, .colorSetName = "blue", .size = kSmallPrint});
    newButton(kit, page, 298, 572, "Picture",
              {.action = showPicture, .colorSetName = "blue", .size = kSmallPrint});
}

}  // namespace

// The sections have fixed heights that follow one another: texts down to 106, buttons from 156 to
// 286, the layout around 440 and the dialogs at 572. One that grows must leave room for the next.
void showKitPage(Vardel& kit, Group& page, const Report& report) {
    addTexts(kit, page);
    addButtons(kit, page, report);
    addLayout(kit, page);
    addDialogButtons(kit, page, report);
}

}  // namespace gallery
