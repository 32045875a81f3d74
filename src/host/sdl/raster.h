// Something drawn at the size that it has on the screen; and how shapes and the spinner become one.
#pragma once

#include "engine/frame.h"
#include "host/sdl/bitmap.h"

namespace host {

struct Raster {
    Bitmap bitmap;
    engine::Rect area;  // what the bitmap covers, in the units of the thing drawn
};

// `scale` is in pixels to the unit.
Raster rasterise(const engine::ShapeLook& shape, engine::Size size, float scale);
Raster rasterise(const engine::SpinnerLook& spinner, engine::Size size, float scale);

// A length on the screen, in whole pixels and never none.
inline int toPixels(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

Pixel toPixel(engine::Color color);

}  // namespace host
