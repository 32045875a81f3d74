// Draws frames with an SDL renderer. Everything is rasterised once, at the size it has on the screen.
#pragma once

#include <variant>

#include "engine/frame.h"
#include "host/sdl/media.h"

namespace host {

class Painter {
public:
    // The renderer must outlive the painter.
    Painter(SDL_Renderer& renderer, SdlMedia& media, engine::Rect screen)
        : renderer_(renderer), media_(media), screen_(screen) {}

    // From content units to the renderer's pixels: the screen as large as fits, centred between black bars.
    engine::Matrix contentToPixels() const;

    void draw(const engine::Frame& frame);
    // For when the renderer has lost its textures.
    void forget() { textures_.clear(); }

private:
    struct Line {
        engine::Font font;
        std::string text;

        bool operator==(const Line&) const = default;
    };

    using Subject = std::variant<engine::PictureLook, Line, engine::ShapeLook, engine::SpinnerLook>;

    struct Key {
        Subject subject;
        engine::Size size;
        float scale;
        bool rotated;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    struct Texture {
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
        engine::Rect area;
        bool opaque;
        size_t bytes;

        size_t cost() const { return bytes; }
    };

    void drawItem(const engine::DrawItem& item, const engine::Matrix& toPixels);
    void fill(engine::Rect pixels, engine::Color color);
    void stamp(Subject subject, engine::Size size, const engine::Matrix& toPixels, engine::Color color);
    Raster rasterOf(const Key& key);
    Texture textureOf(const Key& key);

    SDL_Renderer& renderer_;
    SdlMedia& media_;
    engine::Rect screen_;
    Cache<Key, Texture, KeyHash> textures_{0};
    size_t largestTexture_ = 0;  // in bytes
};

}  // namespace host
