// The pictures and fonts among the resources.
#pragma once

#include <filesystem>
#include <unordered_map>

#include "engine/host.h"
#include "host/sdl/fonts.h"

namespace host {

class SdlMedia : public engine::Media {
public:
    explicit SdlMedia(const std::filesystem::path& resources) : fonts(resources), resources_(resources) {}

    Fonts fonts;

    // Valid until the next call. Throws, naming the path, when there is no such picture.
    const Bitmap& picture(const std::string& path);

    engine::Size pictureSize(const std::string& path) override;
    float textWidth(const engine::Font& font, const std::string& line) override {
        return fonts.width(font, line);
    }
    float lineHeight(const engine::Font& font) override { return fonts.lineHeight(font); }
    void collectGarbage() override { decoded_.clear(); }

private:
    // Room for the largest table with its background, so that a level's pictures are decoded only once.
    static constexpr size_t kDecodedBytes = size_t{23} << 20U;

    std::filesystem::path resources_;
    Cache<std::string, Bitmap> decoded_{kDecodedBytes};
    std::unordered_map<std::string, engine::Size> sizes_;
};

}  // namespace host
