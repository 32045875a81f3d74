#include "host/sdl/media.h"

#include <SDL_image.h>

namespace host {

const Bitmap& SdlMedia::picture(const std::string& path) {
    return decoded_.get(path, [&] {
        return Bitmap(Surface(checked(IMG_Load((resources_ / path).c_str()), "cannot load the picture " + path)));
    });
}

engine::Size SdlMedia::pictureSize(const std::string& path) {
    if (const auto known = sizes_.find(path); known != sizes_.end()) return known->second;
    const engine::Size pixels = picture(path).size();
    return sizes_[path] = {pixels.width / DUPLAVO_PIXELS_PER_UNIT, pixels.height / DUPLAVO_PIXELS_PER_UNIT};
}

}  // namespace host
