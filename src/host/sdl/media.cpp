#include "host/sdl/media.h"

#include <SDL_image.h>

namespace host {

const Bitmap& SdlMedia::picture(const std::string& path) {
    return decoded_.get(path, [&] {
        sizes_.erase(path);  // should the file have gone, whoever asks for its size must hear of that too
        Bitmap bitmap(
            Surface(checked(IMG_Load((resources_ / path).c_str()), "cannot load the picture " + path)));
        const engine::Size pixels = bitmap.size();
        sizes_[path] = {pixels.width / DUPLAVO_PIXELS_PER_UNIT, pixels.height / DUPLAVO_PIXELS_PER_UNIT};
        return bitmap;
    });
}

engine::Size SdlMedia::pictureSize(const std::string& path) {
    if (!sizes_.contains(path)) picture(path);
    return sizes_.at(path);
}

}  // namespace host
