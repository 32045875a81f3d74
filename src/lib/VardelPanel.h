// A dark, translucent panel with an embossed edge, which can be resized around what it carries.
#pragma once

#include <array>
#include <optional>

#include "engine/shape.h"
#include "lib/VardelBase.h"

namespace vardel {

struct PanelMetrics {
    float baseUnit;
    float imageGroupPadding = baseUnit / 4;  // on every side, when adjusted
    // When resized.
    float imagePaddingLeft = baseUnit;
    float imagePaddingRight = baseUnit / 4;
    float imagePaddingTop = baseUnit / 4;
    float imagePaddingBottom = baseUnit;
};

struct PanelOptions {
    // Absent or negative: a half and a twelfth of the base unit.
    std::optional<float> roundedCornerRadius;
    std::optional<float> borderStroke;
    engine::Ref<engine::Group> imageGroup;  // becomes a part of the panel
};

// A tap moves it one unit to the right, and passes on to what lies under it.
class Panel : public engine::Group {
public:
    Panel(engine::Engine& engine, const Vardel& kit, engine::Point at, engine::Size size,
          const PanelOptions& options);

    // Bottom to top. A panel may lack the last.
    engine::Ref<engine::Shape> back;
    engine::Ref<engine::Shape> light;
    engine::Ref<engine::Shape> shadow;
    engine::Ref<engine::Shape> border;
    engine::Ref<engine::Group> imageGroup;

    // Grows or shrinks to hold content of this size, and puts the image group in its corner.
    void resize(float contentWidth, float contentHeight);
    // Takes the size of the image group at once, without moving it.
    void adjustToImageGroup();

private:
    std::array<engine::Ref<engine::Shape>, 4> layers() const { return {back, light, shadow, border}; }

    PanelMetrics metrics_;
};

inline engine::Ref<Panel> newPanel(const Vardel& kit, engine::Group& parent, float x, float y, float width,
                                   float height, const PanelOptions& options = {}) {
    return parent.add<Panel>(kit, engine::Point{x, y}, engine::Size{width, height}, options);
}

}  // namespace vardel
