#include "host/sdl/fonts.h"

namespace host {
namespace {

// The sizes that lines are set in. The small one serves where it is at least twice what is asked for.
constexpr int kSmall = 64;
constexpr int kLarge = 192;

int heightAbove(TTF_Font* face, Uint32 character) {
    int top = 0;
    TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, &top, nullptr);
    return top;
}

// A set line grows upwards when a letter stands taller than the font's ascent, as an accented capital may.
int baselineOf(TTF_Font* face, const std::string& line) {
    const Owned<char, SDL_free> wide(SDL_iconv_string("UTF-32LE", "UTF-8", line.c_str(), line.size() + 1));
    int baseline = TTF_FontAscent(face);
    for (const char* next = wide.get(); next != nullptr; next += sizeof(Uint32)) {
        Uint32 character = 0;
        SDL_memcpy(&character, next, sizeof character);
        if (character == 0) break;
        baseline = std::max(baseline, heightAbove(face, SDL_SwapLE32(character)));
    }
    return baseline;
}

}  // namespace

Fonts::Fonts(std::filesystem::path resources) : resources_(std::move(resources)) {
    if (TTF_Init() != 0) throwSdlError("cannot start the font library");
}

float Fonts::width(const engine::Font& font, const std::string& line) {
    const auto measure = [&] {
        int pixels = 0;
        TTF_SizeUTF8(face(font, kSmall), line.c_str(), &pixels, nullptr);
        return Width{static_cast<float>(pixels) / kSmall};
    };
    return widths_.get(font.file + '\n' + line, measure).ems;
}

float Fonts::lineHeight(const engine::Font& font) {
    return static_cast<float>(TTF_FontLineSkip(face(font, kSmall))) / kSmall;
}

Raster Fonts::rasterise(const engine::Font& font, const std::string& line, float pixelSize) {
    const int size = 2 * pixelSize <= kSmall ? kSmall : kLarge;
    TTF_Font* master = face(font, size);
    const SDL_Color white{255, 255, 255, 255};
    const Bitmap set(
        Surface(checked(TTF_RenderUTF8_Blended(master, line.c_str(), white), "cannot draw " + line)));

    // Whole pixels above and below the baseline keep it sharp.
    const float shrink = static_cast<float>(size) / pixelSize;
    const auto baseline = static_cast<float>(baselineOf(master, line));
    const float across = std::ceil(set.size().width / shrink);
    const float above = std::ceil(baseline / shrink);
    const float below = std::ceil((set.size().height - baseline) / shrink);
    const engine::Rect part{0, baseline - above * shrink, across * shrink, baseline + below * shrink};

    // Capitals stand in the middle of their line, whatever the font's own idea of it.
    const float drop = static_cast<float>(heightAbove(master, 'H')) / static_cast<float>(size) / 2;
    return {set.resampled(part, toPixels(across), toPixels(above + below)),
            {0, drop - above / pixelSize, across / pixelSize, drop + below / pixelSize}};
}

TTF_Font* Fonts::face(const engine::Font& font, int size) {
    auto& face = faces_[{font.file, size}];
    if (!face) {
        face.reset(checked(TTF_OpenFont((resources_ / font.file).c_str(), size), "cannot load " + font.file));
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    }
    return face.get();
}

}  // namespace host
