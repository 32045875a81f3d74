/*
 * Draws whole pictures and the frames of sprite sheets. A sprite stores no current frame: progress
 * works it out from the clock and the moment play was called, and draw tells the frame when that
 * answer next changes.
 */
#include "engine/image.h"

#include "engine/engine.h"

namespace engine {

Image::Image(Engine& engine, const std::string& path, Point at) : Object(engine) {
    setPath(path);
    moveTo(at);
}

void Image::setPath(const std::string& path) {
    // The size is fetched first because this may throw; the object then keeps its old path and
    // size.
    size_ = engine().media.pictureSize(path);
    path_ = path;
}

void Image::draw(Frame& frame, const Placement& placement) const {
    drawLook(frame, placement, PictureLook{.path = path_, .tint = tint});
}

Sprite::Sprite(Engine& engine, SpriteSheet sheet, SpriteSequence sequence)
    : Object(engine), sheet_(std::move(sheet)), sequence_(std::move(sequence)) {
    // Called just for its exception when the picture cannot be loaded; the size comes from the
    // sheet.
    engine.media.pictureSize(sheet_.path);
    const bool hasFrames = sheet_.frameSize.width > 0 && sheet_.frameSize.width <= sheet_.sheetSize.width &&
                           sequence_.firstFrame >= 0 && sequence_.firstFrame < sheet_.frameCount;
    if (!hasFrames || sequence_.time <= Millis{0})
        throw std::invalid_argument("empty sprite: " + sheet_.path);
}

void Sprite::play() {
    started_ = engine().now();
}

Sprite::Progress Sprite::progress() const {
    const int frames = sheet_.frameCount - sequence_.firstFrame;
    // A single frame has to leave here: bouncing, its loop would be 2 * 1 - 2 = 0 steps, and the
    // divisions below would fail.
    if (!started_ || frames == 1) return {};

    const bool bounces = sequence_.direction == SpriteSequence::Direction::Bounce;
    // Bouncing shows the end frames once per loop: 4 frames run 0 1 2 3 2 1, which is 6 steps.
    const int loop = bounces ? 2 * frames - 2 : frames;
    const Millis each = sequence_.time / frames;
    const auto steps = static_cast<std::int64_t>((engine().now() - *started_) / each);
    if (sequence_.loopCount > 0 && steps / loop >= sequence_.loopCount) return {bounces ? 0 : frames - 1};

    const int step = static_cast<int>(steps % loop);
    // On the way back the offset counts down: step 4 of 6 gives 2. The frame holds until the next
    // step begins.
    return {step < frames ? step : loop - step, *started_ + each * (steps + 1)};
}

void Sprite::draw(Frame& frame, const Placement& placement) const {
    if (const auto until = progress().until) frame.expireAt(*until);

    const float across = sheet_.frameSize.width / sheet_.sheetSize.width;
    const float down = sheet_.frameSize.height / sheet_.sheetSize.height;
    // The quotient is the row and the remainder the column: with 4 frames across, frame 5 is in
    // row 1, column 1.
    const auto cell =
        std::div(currentFrame(), static_cast<int>(sheet_.sheetSize.width / sheet_.frameSize.width));
    const Point corner{static_cast<float>(cell.rem) * across, static_cast<float>(cell.quot) * down};
    drawLook(frame, placement,
             PictureLook{sheet_.path, {corner.x, corner.y, corner.x + across, corner.y + down}});
}

}  // namespace engine
