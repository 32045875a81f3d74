/*
 * Checks the pictures in two ways: the cards of a world must have the right size and be
 * distinguishable when small, and the picture names in the text table must load in each language.
 * For the first, picturesOf lists the names, load and shrink turn each into a grid of mean
 * colours, and differingPixels compares it with the earlier ones of that world.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "assets/assetPath.h"
#include "db/catalogue/catalogo.h"
#include "texts/textos.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// On the largest tables a card is about this wide, and must still be told from the others.
constexpr int kSmall = 32;
constexpr double kVisibleStep = 48;  // in one colour channel, of 255
// Out of 32 * 32 = 1024 cells, so about 4 percent must differ.
constexpr int kLeastDifference = 40;
constexpr int kLeastDifferenceOfSigns = 10;  // road signs are alike by law

using Colour = std::array<double, 3>;
using Thumbnail = std::vector<Colour>;

// Converts to four bytes per pixel in the order red, green, blue, alpha, which shrink relies on.
// The result is null if the file cannot be read or converted.
Surface load(const std::string& name) {
    const Surface file(IMG_Load(assetPath(name).c_str()), SDL_FreeSurface);
    return {file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
            SDL_FreeSurface};
}

// How much of a pixel lies inside a cell of the thumbnail, along one axis.
double overlap(int pixel, int cell, double cellSize) {
    // For a picture 80 pixels wide a cell is 2.5 wide, and cell 1 spans 2.5 to 5: pixel 2 counts
    // for min(3, 5) - max(2, 2.5) = 0.5 and pixel 3 for 1. The pixel must touch the cell, or the
    // result is negative.
    return std::min(pixel + 1.0, (cell + 1) * cellSize) - std::max<double>(pixel, cell * cellSize);
}

// The mean colour of each cell, as seen on black.
Thumbnail shrink(const SDL_Surface& picture) {
    // Kept fractional, so the picture's sides need not be multiples of 32.
    const double width = static_cast<double>(picture.w) / kSmall;
    const double height = static_cast<double>(picture.h) / kSmall;
    Thumbnail thumbnail(std::size_t{kSmall} * kSmall);
    for (int cell = 0; cell < kSmall * kSmall; ++cell) {
        const int row = cell / kSmall;
        const int column = cell % kSmall;
        for (int y = static_cast<int>(row * height); y < (row + 1) * height; ++y) {
            for (int x = static_cast<int>(column * width); x < (column + 1) * width; ++x) {
                // Rows are stepped by pitch, since a surface may pad them beyond 4 bytes per
                // pixel.
                const Uint8* rgba = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch + x * 4;
                // The shares within one cell add up to 1, which makes the sum a mean.
                const double share = overlap(x, column, width) * overlap(y, row, height) / (width * height);
                for (int channel = 0; channel < 3; ++channel) {
                    // Weighting by alpha darkens transparent pixels, so colour hidden under full
                    // transparency cannot make two cards seem different.
                    thumbnail[cell][channel] += share * rgba[channel] * rgba[3] / 255;
                }
            }
        }
    }
    return thumbnail;
}

int differingPixels(const Thumbnail& a, const Thumbnail& b) {
    const auto alike = [](double x, double y) { return std::abs(x - y) <= kVisibleStep; };
    int count = 0;
    // One channel more than 48 apart is enough for a cell to count, and it counts once however
    // many channels differ.
    for (std::size_t i = 0; i < a.size(); ++i) count += std::ranges::equal(a[i], b[i], alike) ? 0 : 1;
    return count;
}

// The set drops repeats, so a picture used in several pairs is not compared with itself. Sounds
// and written texts are filtered out.
std::set<std::string> picturesOf(const Mundo& mundo) {
    std::set<std::string> names;
    for (const auto& [itemA, itemB] : mundo.pares) names.insert({itemA, itemB});
    std::erase_if(names, [](const std::string& content) { return !content.starts_with("img"); });
    return names;
}

TEST(Pictures, EveryCardHasTheCardSizeAndStandsOutInItsWorld) {
    for (const Mundo& mundo : catalogo()) {
        const int least = mundo.nome.starts_with("Placas") ? kLeastDifferenceOfSigns : kLeastDifference;
        std::map<std::string, Thumbnail> earlier;
        for (const std::string& name : picturesOf(mundo)) {
            const Surface card = load(name);
            if (!card) {
                ADD_FAILURE() << name << ": " << IMG_GetError();
                // A card that fails to load is reported and skipped, so the rest of the world is
                // still checked.
                continue;
            }
            EXPECT_EQ(std::pair(card->w, card->h), std::pair(80 * PIXELS_PER_UNIT, 75 * PIXELS_PER_UNIT))
                << name;
            const Thumbnail thumbnail = shrink(*card);
            for (const auto& [otherName, other] : earlier) {
                EXPECT_GE(differingPixels(thumbnail, other), least)
                    << name << " and " << otherName << " in " << mundo.nome;
            }
            // Stored after the comparisons, so each pair is compared once and no card meets
            // itself.
            earlier[name] = thumbnail;
        }
    }
}

TEST(Pictures, ThoseThatTheTextsNameExistInEveryLanguage) {
    for (const Lingua lingua : {Lingua::pt, Lingua::es, Lingua::en}) {
        // The title key only affects the sentence under key 74, which names no picture, so another
        // key with a text would do as well.
        const Textos textos = montaTextos(lingua, texto::kTreinamento);
        for (const auto& [key, name] : textos.entradas) {
            if (!name.ends_with(".png")) continue;
            // Keys 35 to 37 are looked up among the buttons, the other picture names in
            // img/others/.
            const bool button = key >= texto::kImgUmJogador && key <= texto::kImgContraOTempo;
            EXPECT_TRUE(load((button ? "img/buttons/" : "img/others/") + name))
                << name << ": " << IMG_GetError();
        }
    }
}

}  // namespace
