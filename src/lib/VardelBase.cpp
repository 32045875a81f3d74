/*
 * Takes the kit's measures from the content area that the engine reports, and names the common
 * cases of setAnchors, where 0 is left or top and 1 is right.
 */
#include "lib/VardelBase.h"

#include "engine/engine.h"

namespace vardel {

// The header's initializers derive the rest in order of declaration: a height of 480 gives a
// baseUnit of 40 and a font size of 20.
Vardel::Vardel(const engine::Engine& engine)
    : sW(engine.system.info().content.width), sH(engine.system.info().content.height) {}

void setAnchorTopLeft(engine::Object& object) {
    setAnchors(object, 0, 0);
}

void setAnchorTopRight(engine::Object& object) {
    setAnchors(object, 1, 0);
}

void setAnchorMiddleLeft(engine::Object& object) {
    setAnchors(object, 0, 0.5F);
}

void setAnchorMiddleRight(engine::Object& object) {
    setAnchors(object, 1, 0.5F);
}

void setAnchorCenter(engine::Object& object) {
    setAnchors(object, 0.5F, 0.5F);
}

void dbg([[maybe_unused]] engine::Engine& engine, [[maybe_unused]] std::string_view text) {
#ifndef NDEBUG
    engine.system.print(std::string(text));
#endif
}

}  // namespace vardel
