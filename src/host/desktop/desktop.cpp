/*
 * Drives the engine from SDL: one loop draws, sleeps, advances the game's clock and passes on
 * input. drawIfChanged and timeToSleep work as a pair, the first noting in nextFrame_ and
 * frameOwed_ what the second needs to choose the wait. shown_ holds the last frame drawn, and
 * clearing it is how the event handlers force a redraw. The engine calls back through the System
 * interface, where requestExit and abort only set state that the loop acts on.
 */
#include "host/desktop/desktop.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <random>

#include "engine/widgets/text_field.h"
#include "host/streams.h"

namespace host {
namespace {

using engine::Millis;
using namespace std::chrono_literals;

// Just under a sixtieth of a second, which the display's own pace makes up.
constexpr auto kFrameTime = 16600us;
// A sleep ends a little late. The next frame makes up for this much, so that lateness does not add up.
constexpr auto kLateness = 3ms;
// Bounds each wait, so that the loop comes round to onWake even when the game has nothing due.
constexpr Millis kLongestSleep = 1s;
// Of a longer hold-up, the game sees no more than this: a stall costs the player no time.
constexpr Millis kLongestStall = 200ms;

std::string environment(const char* name) {
    const char* value = SDL_getenv(name);
    return value != nullptr ? value : "";
}

std::filesystem::path homeDirectory() {
    if (!environment("HOME").empty()) return environment("HOME");
    // Without HOME, the user database is asked; a user it does not know gives an empty path.
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : "";
}

Mixer openMixer(const std::filesystem::path& resources) {
    const QuietErrors quiet;  // ALSA takes eight lines to say that there is no sound card
    return {resources, Mixer::Output::Device};
}

}  // namespace

Options desktopDefaults() {
    Options options;
    // A relative path counts as unset, and so does an empty one.
    const std::filesystem::path dataHome = environment("XDG_DATA_HOME");
    options.documents = (dataHome.is_absolute() ? dataHome : homeDirectory() / ".local/share") / "duplavo";
    // Later names override earlier ones, which gives LC_ALL the last word, as is usual for
    // locales.
    for (const char* name : {"LANG", "LC_MESSAGES", "LC_ALL"}) {
        if (!environment(name).empty()) options.locale = environment(name);
    }
    options.seed = std::random_device()();
    return options;
}

// Members are built in the order of their declaration: the event queue first, then the window and
// the mixer, and last the engine, which receives references to them.
Desktop::Desktop(const Options& options)
    : info_(describeSystem(options)),
      media_(info_.resources),
      window_(media_, info_.screen()),
      mixer_(openMixer(info_.resources)),
      engine(media_, mixer_, *this) {
    if (mixer_.output() == Mixer::Output::Silent) complain("no audio device: playing without sound");
}

void Desktop::run(const engine::Callback& onWake) {
    engine.send(engine::SystemEvent::Start);
    auto last = Steady::now();
    while (running_) {
        drawIfChanged();

        const Millis sleep = timeToSleep();
        // With a null pointer SDL leaves the event in the queue for the polling below. The wait is
        // rounded up, since 0.4 ms cut to 0 would make the loop spin until the moment came.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(sleep.count())));
        const auto woke = Steady::now();
        // The clock gets the time since the last wake-up, up to the planned sleep plus the longest
        // stall. After a sleep meant to last 16 ms, a hold-up of 5 s counts as 216 ms.
        engine.advance(std::min<Millis>(woke - std::exchange(last, woke), sleep + kLongestStall));
        if (onWake) onWake();

        for (SDL_Event event; running_ && SDL_PollEvent(&event) != 0;) handle(event);
        mixer_.setSuspended(engine.standsStill());  // a sound ends on the game's clock
        const bool typing = static_cast<bool>(engine.input.focus);
        if (typing != (SDL_IsTextInputActive() == SDL_TRUE))
            typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    engine.send(engine::SystemEvent::Exit);
    // Thrown only now, so that the game still receives its exit event after an abort.
    if (failure_) throw std::runtime_error(*failure_);
}

void Desktop::drawIfChanged() {
    frameOwed_ = Steady::now() < nextFrame_;
    if (frameOwed_ || engine.isSuspended()) return;

    const auto began = Steady::now();
    engine::Frame frame = engine.frame();
    if (!shown_ || !frame.looksLike(*shown_)) engine.dispatch("draw", [&] { window_.show(frame); });
    shown_ = std::move(frame);
    // With a frame due at 100 ms and begun at 102, the next is due at 116.6 and the delay is made
    // up. Begun at 110, it counts from 107, so the next is due at 123.6 and only 3 ms are made up.
    nextFrame_ = std::max(nextFrame_, began - kLateness) + kFrameTime;
}

Millis Desktop::timeToSleep() const {
    if (engine.isSuspended()) return kLongestSleep;

    Millis sleep = kLongestSleep;
    const bool timeRuns = !engine.standsStill();
    // A frame held back, or a transition in progress, needs the next frame slot. Otherwise the
    // wait lasts until the next timer is due or the shown frame goes out of date, and while the
    // clock stands still only an event ends it early.
    if (frameOwed_ || (timeRuns && engine.transitions.count() > 0)) {
        sleep = nextFrame_ - Steady::now();
    } else if (timeRuns) {
        for (const auto moment : {engine.nextDue(), shown_ ? shown_->validUntil : std::nullopt}) {
            if (moment) sleep = std::min(sleep, *moment - engine.now());
        }
    }
    return std::max(sleep, Millis{0});
}

// A finger arrives as the mouse: SDL turns the first one into these same events.
void Desktop::handle(const SDL_Event& event) {
    engine::Input& input = engine.input;
    switch (event.type) {
        case SDL_QUIT: requestExit(); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_RENDER_DEVICE_RESET:
            window_.forgetTextures();
            shown_.reset();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const engine::Point point = window_.toContent(event.button.x, event.button.y);
                // A release counts wherever it happens, so that a press begun inside can end
                // outside; a press has to start on the screen.
                if (event.type == SDL_MOUSEBUTTONUP) {
                    input.release(point);
                } else if (engine.screen().contains(point)) {
                    input.press(point);
                }
            }
            break;
        case SDL_MOUSEMOTION: input.move(window_.toContent(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            input.wheel(window_.toContent(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT: input.type(static_cast<const char*>(event.text.text)); break;
        case SDL_KEYDOWN: input.key({SDL_GetKeyName(event.key.keysym.sym)}); break;
        default: break;
    }
}

void Desktop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.input.cancel();
            window_.releaseButton();
            break;
        case SDL_WINDOWEVENT_MINIMIZED: setSuspended(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window may come back maximised, so either event ends the suspension. On a
        // window that was not suspended, setSuspended returns at once.
        case SDL_WINDOWEVENT_MAXIMIZED: setSuspended(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: shown_.reset(); break;
        default: break;
    }
}

void Desktop::setSuspended(bool suspended) {
    if (suspended == engine.isSuspended()) return;
    engine.send(suspended ? engine::SystemEvent::Suspend : engine::SystemEvent::Resume);
    shown_.reset();
}

void Desktop::print(const std::string& line) {
    std::puts(line.c_str());
    // Output to a pipe or a file is buffered in blocks; without the flush, lines would show up
    // late.
    std::fflush(stdout);
}

void Desktop::openUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) print(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
}

void Desktop::abort(const std::string& reason) {
    failure_ = reason;
    requestExit();
}

}  // namespace host
