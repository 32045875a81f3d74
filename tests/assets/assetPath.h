// Finds a rendered asset, beside the test program.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

inline std::string assetPath(const std::string& name) {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return base.get() + ("assets/" + name);
}
