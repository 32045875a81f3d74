/*
 * Takes the place of two SDL functions, calls the real ones, and times the program around them.
 * Waits add up in a shared total; each present reports the time since the one before, less that
 * total, and then resets it. Frames are counted even while reporting is off.
 */
#include "probe.h"

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

namespace probe {
namespace {

bool reporting = true;
int shown = 0;
Steady::time_point lastShown = Steady::now();
Steady::duration waited;

template <class Function>
Function* original(const char* name) {
    // RTLD_NEXT looks past this library to SDL's own function. An ordinary look-up could find the
    // wrapper, which would call itself without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void noteFrame() {
    const auto now = Steady::now();
    const Frame frame{now, now - lastShown - waited};
    // A failed write, as when nothing has opened the descriptor, stops further attempts.
    if (reporting && write(kOutput, &frame, sizeof frame) < 0) reporting = false;
    lastShown = now;
    waited = {};
    ++shown;
}

}  // namespace

void setReporting(bool on) {
    reporting = on;
}

int framesShown() {
    return shown;
}

}  // namespace probe

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto* const present = probe::original<decltype(SDL_RenderPresent)>("SDL_RenderPresent");
    present(renderer);
    probe::noteFrame();
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static auto* const wait = probe::original<decltype(SDL_WaitEventTimeout)>("SDL_WaitEventTimeout");
    const auto began = probe::Steady::now();
    const int result = wait(event, timeout);
    probe::waited += probe::Steady::now() - began;
    return result;
}
