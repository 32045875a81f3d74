// Pictures: a whole file, or the frames of a sprite sheet one after another.
#pragma once

#include <string>

#include "engine/object.h"

namespace engine {

class Image : public Object {
public:
    // Throws when the picture cannot be loaded.
    Image(Engine& engine, const std::string& path, Point at = {});

    Color tint = kWhite;  // multiplies every pixel

    const std::string& path() const { return path_; }
    void setPath(const std::string& path);

    Rect localBounds() const override { return Rect::of(size_); }

private:
    void draw(Frame& frame, const Placement& placement) const override;

    std::string path_;
    Size size_;
};

// Frames of one size, row by row.
struct SpriteSheet {
    std::string path;
    Size sheetSize;
    Size frameSize;
    int frameCount = 1;
};

struct SpriteSequence {
    enum class Direction { Forward, Bounce };

    std::string name;
    int firstFrame = 0;  // it runs from there to the sheet's last
    Millis time{1000};   // from the first frame to the last
    int loopCount = 0;   // 0: without end
    Direction direction = Direction::Forward;
};

class Sprite : public Object {
public:
    Sprite(Engine& engine, SpriteSheet sheet, SpriteSequence sequence);

    void play();
    int currentFrame() const { return sequence_.firstFrame + progress().offset; }

    Rect localBounds() const override { return Rect::of(sheet_.frameSize); }

private:
    struct Progress {
        int offset = 0;  // from the sequence's first frame
        std::optional<Millis> until;
    };

    Progress progress() const;
    void draw(Frame& frame, const Placement& placement) const override;

    SpriteSheet sheet_;
    SpriteSequence sequence_;
    std::optional<Millis> started_;
};

}  // namespace engine
