/*
 * Lays out lines of items and animates them into place. `MultiLineGroup::rearrange` first has each
 * line lay out its own items, then stacks the lines by the visibility and height that result,
 * while each line reports its width upward through `parentGroup`. Inserting adds to `objList` but
 * places nothing, so a `rearrange` must follow.
 */
#include "lib/VardelGroups.h"

#include "engine/engine.h"

namespace vardel {
namespace {

constexpr engine::Millis kSlideTime{100};

void slide(engine::Object& object, float x, std::optional<float> y, bool visible) {
    engine::Transitions& transitions = object.engine().transitions;
    // A slide still running from an earlier layout would go on pulling the object towards its old
    // target.
    transitions.cancel(object);
    transitions.to(object, {.time = kSlideTime, .x = x, .y = y, .alpha = visible ? 1 : 0});
}

template <class T>
void forgetRemoved(std::vector<engine::Ref<T>>& list) {
    std::erase_if(list, [](const engine::Ref<T>& entry) { return !entry; });
}

}  // namespace

LayoutGroup::LayoutGroup(engine::Engine& engine) : Group(engine) {
    anchorChildren = true;
    setAnchors(*this, 0, 0);
}

LineItem::LineItem(engine::Engine& engine, engine::Object& object, std::string itemName)
    : LayoutGroup(engine), name(std::move(itemName)), obj(object.ref()) {
    insert(object);
}

engine::Ref<LineItem> LineGroup::insertNewItem(engine::Object& object, std::string name) {
    auto item = newLineItem(*this, object, std::move(name));
    item->parentGroup = engine::refTo(*this);
    objList.push_back(item);
    visible = true;
    return item;
}

void LineGroup::rearrange() {
    dbg(engine(), "Line Group Rearrange: start...");
    forgetRemoved(objList);
    float left = 0;
    visible = false;
    for (const auto& item : objList) {
        slide(*item, item->visible ? left : 0, std::nullopt, item->visible);
        if (!item->visible) continue;
        visible = true;
        left += item->screenBounds().width() + metrics_.objectsPadding;
    }
    // With a `baseUnit` of 80 the padding is 10: widths of 50 and 30 put the second item at 60 and
    // leave `left` at 100, so 90 is reported.
    if (parentGroup) {
        parentGroup->calculatedWidth = std::max(parentGroup->calculatedWidth, left - metrics_.objectsPadding);
    }
    dbg(engine(), "Line Group Rearrange: end!");
}

engine::Ref<LineGroup> MultiLineGroup::insertNewLine() {
    auto line = add<LineGroup>(metrics_);
    line->parentGroup = engine::refTo(*this);
    objList.push_back(line);
    return line;
}

void MultiLineGroup::rearrange() {
    dbg(engine(), "Multi Line Group Rearrange: start...");
    forgetRemoved(objList);
    float top = 0;
    // Reset before the loop, since the lines can raise it but not lower it.
    calculatedWidth = 0;
    for (const auto& line : objList) {
        // Must precede the slide, which reads the `visible` that this call works out.
        line->rearrange();
        slide(*line, 0, top, line->visible);
        if (line->visible) top += line->screenBounds().height() + metrics_.objectsPaddingVertical;
    }
    calculatedHeight = top - metrics_.objectsPaddingVertical;
    moveTo({0, 0});
    dbg(engine(), "Multi Line Group Rearrange: end!");
}

}  // namespace vardel
