/*
 * Holds pixels in SDL surfaces and scales them by averaging areas. Scaling works out, for each
 * axis, which old pixels a new one covers and with what weights, then merges rows first and
 * columns second. Sums are weighted by alpha, so that the hidden colour of transparent pixels does
 * not tint the result. Bitmap keeps its surface in one RGBA format, while Picture may also keep
 * plain RGB, and the row type used for reading must match.
 */
#include "host/sdl/bitmap.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace host {
namespace {

// In memory the bytes run red, green, blue, alpha on any machine, which is the layout of Pixel.
constexpr auto kFormat = SDL_PIXELFORMAT_RGBA32;

// Red, green and blue multiplied by alpha, then alpha: the form in which pixels can be averaged.
using Sum = float __attribute__((vector_size(4 * sizeof(float))));

struct Rgb {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
};

// The parts are masked out of one word and converted together, which is twice as quick as one by one.
Sum toSum(Pixel pixel, float weight) {
    using Words = std::int32_t __attribute__((vector_size(sizeof(Sum))));
    // Red is now in the lowest byte whatever the byte order of the machine, as the masks below
    // expect.
    const auto word = static_cast<std::int32_t>(SDL_SwapLE32(std::bit_cast<std::uint32_t>(pixel)));
    const Words parts = (word & Words{0xFF, 0xFF00, 0xFF0000, 0}) | Words{0, 0, 0, 1};
    // Green and blue are still shifted by 8 and 16 bits, which the small factors undo. The last
    // part is 1, so it ends as weight times alpha. A pixel of 200, 100, 50 with alpha 128 and
    // weight 0.5 gives 12800, 6400, 3200 and 64.
    return __builtin_convertvector(parts, Sum) * (Sum{1, 0x1p-8F, 0x1p-16F, 1} * weight) *
           static_cast<float>(pixel.a);
}

Sum toSum(Rgb pixel, float weight) {
    return toSum(Pixel{pixel.r, pixel.g, pixel.b, SDL_ALPHA_OPAQUE}, weight);
}

// Dividing by the summed alpha undoes toSum: 12800 over 64 is 200 again. Nearly transparent sums
// leave early, which also avoids dividing by zero. Adding 0.499 before the cast rounds, and keeps
// a 255 that came out slightly high from reaching 256.
Pixel toPixel(Sum sum) {
    if (sum[3] < 0.5F) return {};
    const Sum color = sum / sum[3] + 0.499F;
    const auto part = [](float value) { return static_cast<std::uint8_t>(value); };
    return {part(color[0]), part(color[1]), part(color[2]), part(sum[3] + 0.499F)};
}

// The old pixels, along one axis, that make up a new one.
struct Footprint {
    size_t first = 0;
    std::vector<float> weights;
};

// A footprint is never narrower than an old pixel, which makes enlarging a linear blend.
std::vector<Footprint> footprints(float from, float to, int oldCount, int newCount) {
    const float step = (to - from) / static_cast<float>(newCount);
    const float reach = std::max(step, 1.0F) / 2;
    std::vector<Footprint> all;
    for (int i = 0; i < newCount; ++i) {
        const float middle = from + (static_cast<float>(i) + 0.5F) * step;
        // The range is cut at the edges of the part, so pixels beyond it do not bleed in.
        // Enlarging 2 pixels to 4, the second new pixel covers 0.25 to 1.25 and gets the weights
        // 0.75 and 0.25.
        const float low = std::max(middle - reach, from);
        const float high = std::min(middle + reach, to);
        Footprint& footprint = all.emplace_back(Footprint{static_cast<size_t>(std::max(low, 0.0F))});
        for (auto old = static_cast<int>(footprint.first); old < oldCount; ++old) {
            const auto edge = static_cast<float>(old);
            if (edge >= high) break;
            // The divisor is the full covered length, even where it lies outside the bitmap. A
            // range from -1 to 1 gives pixel 0 the weight 0.5, and the missing half counts as
            // transparent.
            footprint.weights.push_back((std::min(edge + 1, high) - std::max(edge, low)) / (high - low));
        }
    }
    return all;
}

template <class Old>
std::span<Old> rowOf(const SDL_Surface& surface, size_t y) {
    // Rows are found by the pitch, since SDL may pad them beyond the width.
    void* start = static_cast<std::byte*>(surface.pixels) + y * static_cast<size_t>(surface.pitch);
    return {static_cast<Old*>(start), static_cast<size_t>(surface.w)};
}

template <class Old>
Bitmap resample(const SDL_Surface& source, engine::Rect part, int newWidth, int newHeight) {
    const auto columns = footprints(part.left, part.right, source.w, newWidth);
    const auto rows = footprints(part.top, part.bottom, source.h, newHeight);

    Bitmap result(newWidth, newHeight);
    // One row as wide as the source, holding the weighted sum of the old rows under the current
    // new row. It must be cleared for each new row.
    std::vector<Sum> merged(static_cast<size_t>(source.w));
    for (int y = 0; y < newHeight; ++y) {
        std::ranges::fill(merged, Sum{});
        const Footprint& down = rows[static_cast<size_t>(y)];
        for (size_t i = 0; i < down.weights.size(); ++i) {
            const auto old = rowOf<Old>(source, down.first + i);
            const float weight = down.weights[i];
            for (size_t x = 0; x < old.size(); ++x) merged[x] += toSum(old[x], weight);
        }
        std::ranges::transform(columns, result.row(y).begin(), [&](const Footprint& across) {
            Sum sum{};
            for (size_t i = 0; i < across.weights.size(); ++i)
                sum += merged[across.first + i] * across.weights[i];
            return toPixel(sum);
        });
    }
    return result;
}

Surface inOurFormat(Surface surface) {
    if (surface->format->format == kFormat) return surface;
    return Surface(checked(SDL_ConvertSurfaceFormat(surface.get(), kFormat, 0), "cannot convert a bitmap"));
}

// A colour key marks pixels as transparent, which Rgb cannot express, so a surface with one has to
// be converted.
bool isPlainRgb(SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB24 && SDL_HasColorKey(&surface) == SDL_FALSE;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : surface_(
          checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat), "cannot make a bitmap")) {}

Bitmap::Bitmap(Surface surface) : surface_(inOurFormat(std::move(surface))) {}

std::span<Pixel> Bitmap::row(int y) const {
    return rowOf<Pixel>(*surface_, static_cast<size_t>(y));
}

bool Bitmap::isOpaque() const {
    for (int y = 0; y < height(); ++y) {
        if (std::ranges::any_of(row(y), [](Pixel pixel) { return pixel.a != SDL_ALPHA_OPAQUE; }))
            return false;
    }
    return true;
}

Bitmap Bitmap::resampled(engine::Rect part, int newWidth, int newHeight) const {
    return resample<Pixel>(*surface_, part, newWidth, newHeight);
}

// Filtering mixes in the colour of transparent pixels too, so each takes that of a visible neighbour.
Bitmap Bitmap::padded() const {
    const auto at = [this](int x, int y) {
        return x < 0 || y < 0 || x >= width() || y >= height() ? Pixel{} : row(y)[static_cast<size_t>(x)];
    };
    Bitmap result(width() + 2, height() + 2);
    for (int y = -1; y <= height(); ++y) {
        for (int x = -1; x <= width(); ++x) {
            Pixel pixel = at(x, y);
            // Looks through the 3 by 3 block around a transparent pixel, row by row; 5 is the
            // neighbour on the right. The copied colour keeps alpha 0, so the search goes on and
            // the last visible neighbour wins. With none, the pixel stays as it was.
            for (int around = 0; around < 9 && pixel.a == 0; ++around) {
                const Pixel other = at(x + around % 3 - 1, y + around / 3 - 1);
                if (other.a != 0) pixel = {other.r, other.g, other.b, 0};
            }
            result.row(y + 1).begin()[x + 1] = pixel;
        }
    }
    return result;
}

Picture::Picture(Surface surface)
    : surface_(isPlainRgb(*surface) ? std::move(surface) : inOurFormat(std::move(surface))) {}

Bitmap Picture::resampled(engine::Rect part, int newWidth, int newHeight) const {
    // The constructor leaves either plain RGB or our own format, so this test is enough to choose
    // the matching row type.
    return (isPlainRgb(*surface_) ? resample<Rgb> : resample<Pixel>)(*surface_, part, newWidth, newHeight);
}

}  // namespace host
