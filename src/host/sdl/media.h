// The pictures and fonts among the resources.
#pragma once

#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/host.h"
#include "host/sdl/fonts.h"

namespace host {

class SdlMedia : public engine::Media {
public:
    explicit SdlMedia(const std::filesystem::path& resources) : fonts(resources), resources_(resources) {}

    Fonts fonts;

    // Valid until the next call. Throws, naming the path, when there is no such picture.
    const Picture& picture(const std::string& path);
    // Lets go of a picture that is too large to keep, such as a background.
    void trim() { decoded_.trim(); }

    engine::Size pictureSize(const std::string& path) override;
    float textWidth(const engine::Font& font, const std::string& line) override {
        return fonts.width(font, line);
    }
    float lineHeight(const engine::Font& font) override { return fonts.lineHeight(font); }
    void collectGarbage() override { decoded_.clear(); }

private:
    // A picture is needed again only while its size on the screen changes, as the rising logo's does.
    static constexpr size_t kDecodedBytes = size_t{2} << 20U;

    std::filesystem::path resources_;
    Cache<std::string, Picture> decoded_{kDecodedBytes};
    std::unordered_map<std::string, engine::Size> sizes_;  // in pixels
    std::unordered_set<std::string> damaged_;              // those whose last decoding failed
};

}  // namespace host
