// Pixels in memory, and scaling them without losing detail or smoothness.
#pragma once

#include <cstdint>
#include <span>

#include "engine/geometry.h"
#include "host/sdl/sdl.h"

namespace host {

// The colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;
};

class Bitmap {
public:
    // Transparent.
    Bitmap(int width, int height);
    // Converts the surface when it has another format.
    explicit Bitmap(Surface surface);

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    engine::Size size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
    size_t cost() const { return static_cast<size_t>(surface_->pitch) * static_cast<size_t>(height()); }
    std::span<Pixel> row(int y) const;
    SDL_Surface* surface() const { return surface_.get(); }

    bool isOpaque() const;

    // `part`, in pixels, at another size: each new pixel is the mean of the area that it covers.
    // What lies outside the bitmap is transparent.
    Bitmap resampled(engine::Rect part, int newWidth, int newHeight) const;

    // With a transparent pixel all round, so that its edges come out smooth when it is drawn rotated.
    Bitmap padded() const;

private:
    Surface surface_;
};

// A decoded file, only ever scaled. One without alpha stays as it is: a background is too large to copy.
class Picture {
public:
    explicit Picture(Surface surface);

    engine::Size size() const { return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)}; }
    size_t cost() const { return static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h); }
    SDL_Surface* surface() const { return surface_.get(); }

    // As a bitmap's.
    Bitmap resampled(engine::Rect part, int newWidth, int newHeight) const;

private:
    Surface surface_;
};

}  // namespace host
