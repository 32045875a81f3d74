// Ownership of SDL's objects and subsystems, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace host {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void throwSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <class T>
T* checked(T* object, const std::string& what) {
    if (object == nullptr) throwSdlError(what);
    return object;
}

// Calls the function that ends a library's use, when its holder goes.
template <auto quit, auto... arguments>
struct QuitLast {
    QuitLast() = default;
    QuitLast(const QuitLast&) = delete;
    QuitLast& operator=(const QuitLast&) = delete;
    ~QuitLast() { quit(arguments...); }
};

}  // namespace host
