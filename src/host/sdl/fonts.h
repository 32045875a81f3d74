// Measures and draws lines of text.
//
// A line is set once in a large size and then scaled down. So its width is proportional to the font size,
// and a layout is the same in a window of any size.
#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>

#include "host/sdl/cache.h"
#include "host/sdl/raster.h"

namespace host {

class Fonts {
public:
    explicit Fonts(std::filesystem::path resources);

    // At font size 1. Both throw when the font cannot be loaded.
    float width(const engine::Font& font, const std::string& line);
    float lineHeight(const engine::Font& font);

    // In white, at `pixelSize` pixels to the em. The area is in ems, from the middle of the line's left end.
    Raster rasterise(const engine::Font& font, const std::string& line, float pixelSize);

private:
    struct Width {
        float ems;
        static size_t cost() { return 1; }
    };

    TTF_Font* face(const engine::Font& font, int size);

    std::filesystem::path resources_;
    QuitLast<TTF_Quit> library_;
    std::map<std::pair<std::string, int>, Owned<TTF_Font, TTF_CloseFont>> faces_;
    Cache<std::string, Width> widths_{2048};
};

}  // namespace host
