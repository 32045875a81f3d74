/*
 * Runs the game on virtual time and records what it does to the outside as JSON events. The engine
 * calls back through the private overrides, most of which append to one list in call order, until
 * takeEvents empties it. wait moves the clock, now adds the time passed to the start date, and
 * draw paints the engine's current frame when asked.
 */
#include "host/headless/headless.h"

#include <SDL_image.h>

#include "host/sdl/painter.h"

namespace host {
namespace {

constexpr float kPixelsPerUnit = 2;

}  // namespace

Headless::Headless(const Options& options, Date start)
    : info_(describeSystem(options)),
      media_(info_.resources),
      mixer_(info_.resources, Mixer::Output::Silent),
      engine(media_, *this, *this),
      start_(start) {}

// From 1000, a wait of 500 with moments due at 1200 and 1700 advances to 1200 and then to 1500,
// where it stops.
void Headless::wait(engine::Millis time) {
    const engine::Millis end = engine.now() + time;
    while (!ended_ && !engine.standsStill()) {
        const engine::Millis next = std::min(engine.nextDue().value_or(end), end);
        engine.advanceTo(next);
        if (next == end) break;
    }
    // A standing engine does not use up the rest of the wait, so it is counted here. If it stands
    // still at 1200 with the end at 1500, 300 is added and elapsed() still reaches 1500.
    if (engine.standsStill()) stoodStill_ += end - engine.now();
}

// The function holds a pointer to this object, so it must not be called after the object is gone.
Journal Headless::journal() {
    return [this](nlohmann::json event) { events_.push_back(std::move(event)); };
}

Bitmap Headless::draw() {
    const engine::Size pixels = info_.screen().size() * kPixelsPerUnit;
    Bitmap canvas(toPixels(pixels.width), toPixels(pixels.height));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
        checked(SDL_CreateSoftwareRenderer(canvas.surface()), "cannot draw the screen"));
    Painter painter(*renderer, media_, info_.screen());
    painter.draw(engine.frame());
    // SDL may queue drawing commands, so they are carried out before the pixels are handed over.
    SDL_RenderFlush(renderer.get());
    return canvas;
}

void Headless::screenshot(const std::filesystem::path& file) {
    if (IMG_SavePNG(draw().surface(), file.c_str()) != 0) throwSdlError("cannot write " + file.string());
}

Headless::Date Headless::now() const {
    return start_ + std::chrono::duration_cast<Date::duration>(elapsed());
}

void Headless::print(const std::string& line) {
    events_.push_back({{"event", "print"}, {"text", line}});
}

void Headless::openUrl(const std::string& address) {
    events_.push_back({{"event", "url"}, {"address", address}});
}

void Headless::setSystemUi(engine::SystemUi mode) {
    const bool immersive = mode == engine::SystemUi::ImmersiveSticky;
    events_.push_back({{"event", "system-ui"}, {"mode", immersive ? "immersiveSticky" : "lowProfile"}});
}

void Headless::announceAlert(const std::string& title, const std::string& text) {
    events_.push_back({{"event", "alert"}, {"title", title}, {"text", text}});
}

void Headless::requestExit() {
    // However often an exit is requested, one event is recorded. A later abort still replaces the
    // reason.
    if (!std::exchange(ended_, true)) events_.push_back({{"event", "exit"}});
}

void Headless::abort(const std::string& reason) {
    failure_ = reason;
    requestExit();
}

std::optional<engine::Millis> Headless::play(int channel, const engine::Sound& sound) {
    const auto length = mixer_.length(sound);
    // A sound without a known length leaves no event, and the caller gets the empty result.
    if (length) events_.push_back({{"event", "sound"}, {"path", sound.path}, {"channel", channel}});
    return length;
}

void Headless::pause(int channel) {
    events_.push_back({{"event", "sound-pause"}, {"channel", channel}});
}

void Headless::resume(int channel) {
    events_.push_back({{"event", "sound-resume"}, {"channel", channel}});
}

}  // namespace host
