/*
 * Turns a frame into calls to the SDL renderer. draw clears the output, sets each item's clip and
 * hands the item to drawItem, which fills plain upright rectangles directly and stamps the rest
 * from cached textures. On a miss in the cache, textureOf has rasterOf make the bitmap, pads it
 * where needed and uploads it. The opacity of an item and the tint of pictures and text are put on
 * while drawing, so a fade reuses the same texture. largestTexture_ grows in textureOf and raises
 * the budget of the next frame.
 */
#include "host/sdl/painter.h"

namespace host {
namespace {

using engine::Color;
using engine::Matrix;
using engine::Rect;
using engine::Size;

// A frame's own textures must always fit. Besides the largest, a background that may reach far beyond the
// screen, they may take this much and a few screenfuls more.
constexpr size_t kTextureBytes = size_t{2} << 20U;
constexpr size_t kScreenfuls = 2;

// Rounds the edges and takes the width as their difference, so neighbours that share an edge
// neither overlap nor leave a gap. From 0.4 to 1.4 becomes 0 to 1, and from 1.4 to 2.6 becomes 1
// to 3.
SDL_Rect snapped(Rect r) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(r.left), whole(r.top), whole(r.right) - whole(r.left), whole(r.bottom) - whole(r.top)};
}

// True when the matrix only moves and enlarges or shrinks: no turn, no skew, no mirroring.
bool isUpright(const Matrix& m) {
    return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
}

// Without round corners, a stroke or a pattern there is nothing to rasterise, and an upright one
// can be filled directly.
bool isPlainRectangle(const engine::ShapeLook& shape) {
    return shape.radius == 0 && shape.corners.empty() && shape.strokeWidth == 0 &&
           shape.fill.kind == engine::Paint::Kind::Flat;
}

Color faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

}  // namespace

Matrix Painter::contentToPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Size output{static_cast<float>(width), static_cast<float>(height)};
    // The smaller ratio fits both ways. For a screen of 800 by 600 on an output of 1600 by 900 it
    // is 1.5, which uses 1200 by 900 and leaves a bar of 200 on each side.
    const float scale = std::min(output.width / screen_.width(), output.height / screen_.height());
    const Size used = screen_.size() * scale;
    // Applied from right to left: the screen's corner goes to the origin, is scaled, then moves
    // past the bar. Rounding the bar starts the content on a whole pixel.
    return Matrix::translation(
               {std::round((output.width - used.width) / 2), std::round((output.height - used.height) / 2)}) *
           Matrix::scaling(scale, scale) * Matrix::translation({-screen_.left, -screen_.top});
}

void Painter::draw(const engine::Frame& frame) {
    const Matrix toPixels = contentToPixels();
    const Rect screen = toPixels(screen_);
    textures_.setBudget(largestTexture_ + kTextureBytes +
                        kScreenfuls * sizeof(Pixel) * static_cast<size_t>(screen.width() * screen.height()));

    // The clip of the previous frame's last item is still set and would cut off the background's
    // fill.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    fill(screen, frame.background);
    for (const engine::DrawItem& item : frame.items) {
        const SDL_Rect clip = snapped(item.clip ? screen.intersected(toPixels(*item.clip)) : screen);
        // Leaving here also spares making a texture for an item that cannot be seen.
        if (SDL_RectEmpty(&clip) == SDL_TRUE) continue;
        SDL_RenderSetClipRect(&renderer_, &clip);
        drawItem(item, toPixels * item.toScreen);
    }
}

void Painter::drawItem(const engine::DrawItem& item, const Matrix& toPixels) {
    const Color plain = faded(engine::kWhite, item.alpha);
    if (const auto* picture = std::get_if<engine::PictureLook>(&item.look)) {
        // The tint is left out of the subject, and so out of the cache's key: one texture serves
        // every tint.
        stamp(engine::PictureLook{picture->path, picture->part}, item.size, toPixels,
              faded(picture->tint, item.alpha));
    } else if (const auto* text = std::get_if<engine::TextLook>(&item.look)) {
        const engine::Paragraph& paragraph = *text->paragraph;
        for (const auto& line : paragraph.lines) {
            if (line.box.empty()) continue;
            // A line's raster is measured in ems from the middle of its left end. So the origin
            // goes there and one unit becomes one font size, which makes the scale that stamp
            // finds the pixels to the em.
            const Matrix emsToPixels = toPixels * Matrix::translation({line.box.left, line.box.center().y}) *
                                       Matrix::scaling(paragraph.fontSize, paragraph.fontSize);
            stamp(Line{paragraph.font, line.text}, {}, emsToPixels, faded(text->color, item.alpha));
        }
    } else if (const auto* shape = std::get_if<engine::ShapeLook>(&item.look)) {
        if (isPlainRectangle(*shape) && isUpright(toPixels)) {
            fill(toPixels(Rect::of(item.size)), faded(shape->fill.first, item.alpha));
        } else {
            stamp(*shape, item.size, toPixels, plain);
        }
    } else {
        stamp(std::get<engine::SpinnerLook>(item.look), item.size, toPixels, plain);
    }
}

void Painter::fill(Rect pixels, Color color) {
    const Pixel paint = toPixel(color);
    const SDL_Rect area = snapped(pixels);
    SDL_SetRenderDrawBlendMode(&renderer_, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, paint.r, paint.g, paint.b, paint.a);
    SDL_RenderFillRect(&renderer_, &area);
}

// The larger of the two scales decides the raster, so a card that is turning keeps the one it has.
void Painter::stamp(Subject subject, Size size, const Matrix& toPixels, Color color) {
    // The lengths that a unit step along x and along y has on the screen. Turning does not change
    // them.
    const float xScale = std::hypot(toPixels.a, toPixels.b);
    const float yScale = std::hypot(toPixels.c, toPixels.d);
    // A card seen exactly edge-on has no width, and nothing to show.
    if (xScale <= 0) return;
    // A negative determinant means that the matrix mirrors.
    const bool mirrored = toPixels.a * toPixels.d < toPixels.b * toPixels.c;
    const float scale = std::max(xScale, yScale);

    // The last field is true for mirrored matrices too. It belongs to the key because textureOf
    // pads those bitmaps.
    const Key key{std::move(subject), size, scale, !isUpright(toPixels)};
    const Texture& cached = textures_.get(key, [&] { return textureOf(key); });
    SDL_Texture* texture = cached.texture.get();
    const Pixel tint = toPixel(color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture,
                            cached.opaque && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    const Size drawn{cached.area.width() * xScale, cached.area.height() * yScale};
    // With no centre given, SDL_RenderCopyExF turns the target about its middle, so the middle is
    // what gets placed.
    const engine::Point corner = toPixels(cached.area.center()) - Rect::of(drawn).center();
    if (key.rotated) {
        const SDL_FRect target{corner.x, corner.y, drawn.width, drawn.height};
        // The angle follows the x axis, so a mirroring is left to the y axis. A left-right mirror,
        // with a = -1 and d = 1, becomes half a turn and a vertical flip.
        const double degrees = std::atan2(toPixels.b, toPixels.a) * 180 / std::numbers::pi;
        SDL_RenderCopyExF(&renderer_, texture, nullptr, &target, degrees, nullptr,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    } else {
        // On whole pixels, one of the texture's is exactly one of the screen's.
        const SDL_Rect origin = snapped(Rect::around(corner));
        // The size is rounded by itself, as the bitmap's was. A difference of snapped edges could
        // be one pixel off and blur the copy.
        const SDL_Rect target{origin.x, origin.y, host::toPixels(drawn.width), host::toPixels(drawn.height)};
        SDL_RenderCopy(&renderer_, texture, nullptr, &target);
    }
}

Raster Painter::rasterOf(const Key& key) {
    if (const auto* picture = std::get_if<engine::PictureLook>(&key.subject)) {
        const Picture& file = media_.picture(picture->path);
        // The part is given in fractions of the picture: 0.5 to 1 across a width of 400 means the
        // pixels from 200 to 400.
        const Rect part = Matrix::scaling(file.size().width, file.size().height)(picture->part);
        // Enlarging is left to the renderer.
        Bitmap scaled = file.resampled(part, toPixels(std::min(key.size.width * key.scale, part.width())),
                                       toPixels(std::min(key.size.height * key.scale, part.height())));
        // Must follow the last use of `file`, since trimming may let go of that picture.
        media_.trim();
        return {std::move(scaled), Rect::of(key.size)};
    }
    if (const auto* line = std::get_if<Line>(&key.subject)) {
        return media_.fonts.rasterise(line->font, line->text, key.scale);
    }
    if (const auto* shape = std::get_if<engine::ShapeLook>(&key.subject)) {
        return rasterise(*shape, key.size, key.scale);
    }
    return rasterise(std::get<engine::SpinnerLook>(key.subject), key.size, key.scale);
}

Painter::Texture Painter::textureOf(const Key& key) {
    auto [bitmap, area] = rasterOf(key);
    // A picture 200 pixels wide that is to fill 300 stays at 200 in rasterOf and counts as
    // enlarged here.
    const bool enlarged = toPixels(area.width() * key.scale) > bitmap.width();
    if (key.rotated || (enlarged && !bitmap.isOpaque())) {
        // The area grows by one bitmap pixel in its own units, to match the padding: 2 for an area
        // 100 wide on 50 pixels. It comes first because it needs the width before padding.
        area = area.grown(area.width() / bitmap.size().width);
        bitmap = bitmap.padded();
    }
    SDL_Texture* texture =
        checked(SDL_CreateTextureFromSurface(&renderer_, bitmap.surface()), "cannot make a texture");
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    largestTexture_ = std::max(largestTexture_, bitmap.cost());
    return {Owned<SDL_Texture, SDL_DestroyTexture>(texture), area, bitmap.isOpaque(), bitmap.cost()};
}

// Leaves out much of the key, such as a shape's colours. Equal keys still hash alike, and
// operator== tells the others apart.
size_t Painter::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<float>()(key.scale + key.size.width);
    if (const auto* picture = std::get_if<engine::PictureLook>(&key.subject)) {
        hash ^= std::hash<std::string>()(picture->path);
    } else if (const auto* line = std::get_if<Line>(&key.subject)) {
        hash ^= std::hash<std::string>()(line->text);
    }
    return hash;
}

}  // namespace host
