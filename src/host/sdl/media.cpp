#include "host/sdl/media.h"

#include <SDL_image.h>

namespace host {
namespace {

// None for any other kind of file.
std::optional<engine::Size> sizeInPngHeader(const std::filesystem::path& path) {
    constexpr int kWidthOffset = 16;
    const Owned<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file || IMG_isPNG(file.get()) == 0) return std::nullopt;
    SDL_RWseek(file.get(), kWidthOffset, RW_SEEK_SET);
    const engine::Size size{static_cast<float>(SDL_ReadBE32(file.get())),
                            static_cast<float>(SDL_ReadBE32(file.get()))};
    if (engine::Rect::of(size).empty()) return std::nullopt;
    return size;
}

}  // namespace

const Picture& SdlMedia::picture(const std::string& path) {
    return decoded_.get(path, [&] {
        Surface surface(IMG_Load((resources_ / path).c_str()));
        if (!surface) {
            damaged_.insert(path);
            throwSdlError("cannot load the picture " + path);
        }
        damaged_.erase(path);
        return Picture(std::move(surface));
    });
}

// Where the header tells the size, decoding waits for the first draw: a table's pictures then pass through
// memory one at a time. Once a draw has failed, the scene that asks for the picture fails too.
engine::Size SdlMedia::pictureSize(const std::string& path) {
    if (damaged_.contains(path)) {
        sizes_[path] = picture(path).size();
    } else if (!sizes_.contains(path)) {
        const auto told = sizeInPngHeader(resources_ / path);
        sizes_[path] = told ? *told : picture(path).size();
    }
    const engine::Size pixels = sizes_.at(path);
    return {pixels.width / DUPLAVO_PIXELS_PER_UNIT, pixels.height / DUPLAVO_PIXELS_PER_UNIT};
}

}  // namespace host
