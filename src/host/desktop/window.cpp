#include "host/desktop/window.h"

#include <SDL_syswm.h>
#include <malloc.h>

#include <string_view>

#include "config.h"
#include "host/streams.h"

namespace host {
namespace {

constexpr float kShareOfScreen = 0.9F;  // leaves room for the title bar
constexpr const char* kIcon = "img/others/icon.png";

// Software OpenGL takes and frees megabytes for every frame. Were they handed back to the system each time, a
// full table would be drawn many times slower.
void keepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kKept = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kKept);
    mallopt(M_MMAP_THRESHOLD, kKept);
#endif
}

void startVideo() {
    const QuietErrors quiet;  // the libraries of X and Wayland have their own words for a missing display
    // X11 comes first even on Wayland, where it is blurred on a scaled display. A native window is not told
    // that it is minimised, so a timed level would run out unseen; and without a libdecor plugin it has no
    // title bar where the compositor draws none.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("there is no display");

    // With these, the game would run where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw std::runtime_error("there is no display: the video driver is " + std::string(driver));
    }
}

SDL_Window* openWindow(engine::Size content) {
    keepFreedMemory();
    startVideo();
    SDL_Rect room{};
    float scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &room) == 0) {
        scale = kShareOfScreen * std::min(static_cast<float>(room.w) / content.width,
                                          static_cast<float>(room.h) / content.height);
    }
    // With a whole number of pixels across, the height comes within half a pixel, which leaves no black bar.
    scale = std::floor(content.width * scale) / content.width;
    const auto open = [&, size = content * scale](Uint32 flags) {
        return SDL_CreateWindow(std::string(config::appName).c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, toPixels(size.width), toPixels(size.height),
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    };
    // Asking for OpenGL now saves the renderer from making the window a second time.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    return window != nullptr ? window : checked(open(0), "cannot open the window");
}

}  // namespace

Window::Window(SdlMedia& media, engine::Rect screen)
    : window_(openWindow(screen.size())),
      renderer_(checked(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw")),
      painter_(*renderer_, media, screen) {
    SDL_SetWindowMinimumSize(window_.get(), toPixels(screen.width() / 4), toPixels(screen.height() / 4));
    SDL_SetWindowIcon(window_.get(), media.picture(kIcon).surface());
    // Only now: setting the least size would undo a size that the window manager had given it.
    SDL_ShowWindow(window_.get());
}

void Window::show(const engine::Frame& frame) {
    painter_.draw(frame);
    SDL_RenderPresent(renderer_.get());
}

// SDL has no call for this, so the window sends itself the event.
void Window::releaseButton() {
    SDL_SysWMinfo native{};
    SDL_VERSION(&native.version);
    if (SDL_GetWindowWMInfo(window_.get(), &native) == SDL_FALSE || native.subsystem != SDL_SYSWM_X11) return;
    const auto& x11 = native.info.x11;
    XEvent release{.xbutton = {.type = ButtonRelease, .window = x11.window, .button = Button1}};
    XSendEvent(x11.display, x11.window, False, NoEventMask, &release);
    XFlush(x11.display);
}

// On a dense display the window has more pixels than the mouse has coordinates.
engine::Point Window::toContent(int x, int y) const {
    int coordinates = 0;
    int pixels = 0;
    SDL_GetWindowSize(window_.get(), &coordinates, nullptr);
    SDL_GetRendererOutputSize(renderer_.get(), &pixels, nullptr);
    const float density = static_cast<float>(pixels) / static_cast<float>(coordinates);
    return painter_.contentToPixels().inverse(
        {static_cast<float>(x) * density, static_cast<float>(y) * density});
}

}  // namespace host
