// A layout in two levels: a stack of lines, each a row of items. What is hidden takes no room.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/VardelBase.h"

namespace vardel {

class LineGroup;
class MultiLineGroup;

struct GroupsMetrics {
    float baseUnit;
    float objectsPadding = baseUnit / 8;           // between the items of a line
    float objectsPaddingVertical = baseUnit / 16;  // between lines
};

// Placed by the top left corner of all that it holds.
class LayoutGroup : public engine::Group {
public:
    explicit LayoutGroup(engine::Engine& engine);
};

class LineItem : public LayoutGroup {
public:
    static constexpr std::string_view type = "lineitem";

    LineItem(engine::Engine& engine, engine::Object& object, std::string itemName);

    std::string name;
    engine::Ref<engine::Object> obj;
    bool visible = true;  // takes effect at the line's next `rearrange`
    engine::Ref<LineGroup> parentGroup;

    bool setVisible(bool flag) { return visible = flag; }
};

class LineGroup : public LayoutGroup {
public:
    static constexpr std::string_view type = "linegroup";

    LineGroup(engine::Engine& engine, GroupsMetrics metrics) : LayoutGroup(engine), metrics_(metrics) {}

    std::vector<engine::Ref<LineItem>> objList;
    bool visible = false;  // whether it has a visible item
    engine::Ref<MultiLineGroup> parentGroup;

    engine::Ref<LineItem> insertNewItem(engine::Object& object, std::string name);
    // Slides the visible items into a row and fades the others out.
    void rearrange();

private:
    GroupsMetrics metrics_;
};

class MultiLineGroup : public LayoutGroup {
public:
    static constexpr std::string_view type = "multilinegroup";

    struct Dimensions {
        float width = 0;
        std::optional<float> height;
    };

    MultiLineGroup(engine::Engine& engine, GroupsMetrics metrics) : LayoutGroup(engine), metrics_(metrics) {}

    std::vector<engine::Ref<LineGroup>> objList;
    // Those of the last layout, from the moment that its animation starts.
    float calculatedWidth = 0;
    std::optional<float> calculatedHeight;

    engine::Ref<LineGroup> insertNewLine();
    Dimensions getDimensions() const { return {calculatedWidth, calculatedHeight}; }
    // Rearranges every line, stacks the visible ones, and moves to the parent's origin.
    void rearrange();

private:
    GroupsMetrics metrics_;
};

inline engine::Ref<MultiLineGroup> newMultiLineGroup(const Vardel& kit, engine::Group& parent) {
    return parent.add<MultiLineGroup>(GroupsMetrics{kit.baseUnit});
}

inline engine::Ref<LineGroup> newLineGroup(const Vardel& kit, engine::Group& parent) {
    return parent.add<LineGroup>(GroupsMetrics{kit.baseUnit});
}

inline engine::Ref<LineItem> newLineItem(engine::Group& parent, engine::Object& object, std::string name) {
    return parent.add<LineItem>(object, std::move(name));
}

}  // namespace vardel
