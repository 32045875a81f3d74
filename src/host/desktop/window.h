// The portrait window that stands in for the phone.
#pragma once

#include "host/sdl/painter.h"

namespace host {

class Window {
public:
    // As large as fits the display. Throws when there is no display to show it on.
    Window(SdlMedia& media, engine::Rect screen);

    void show(const engine::Frame& frame);
    void forgetTextures() { painter_.forget(); }

    // Has SDL count the left button as up. Its release may go to another window, and SDL would then drop the
    // next press as no change.
    void releaseButton();

    // From the coordinates of mouse events to content units.
    engine::Point toContent(int x, int y) const;

private:
    QuitLast<SDL_QuitSubSystem, SDL_INIT_VIDEO> subsystem_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Painter painter_;
};

}  // namespace host
