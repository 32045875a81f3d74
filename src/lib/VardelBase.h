// The base of the UI kit: the measures from which all its sizes derive, and the anchor setters.
#pragma once

#include <string_view>

#include "config.h"
#include "engine/object.h"

namespace vardel {

class Dialog;

// The measures are those of the content area when the kit is made.
struct Vardel {
    static constexpr std::string_view about = config::kitAbout;
    static constexpr std::string_view author = config::kitAuthor;

    explicit Vardel(const engine::Engine& engine);

    float sW;
    float sH;
    float baseUnit = sH / 12;
    float defaultFontSize = baseUnit / 2;
    engine::Font defaultFont = engine::Font::system();
    engine::Ref<Dialog> current;  // the one dialog that is open

    void setDefaultFont(engine::Font font) { defaultFont = std::move(font); }
};

inline void setAnchors(engine::Object& object, float anchorX, float anchorY) {
    object.anchor = {anchorX, anchorY};
}

void setAnchorTopLeft(engine::Object& object);
void setAnchorTopRight(engine::Object& object);
void setAnchorMiddleLeft(engine::Object& object);
void setAnchorMiddleRight(engine::Object& object);
void setAnchorCenter(engine::Object& object);

// A trace line on the console, in a debug build only.
void dbg(engine::Engine& engine, std::string_view text);

}  // namespace vardel
