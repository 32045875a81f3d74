// The desktop host: a window, the mouse and keyboard, the speakers and the real clock.
#pragma once

#include "engine/engine.h"
#include "host/desktop/window.h"
#include "host/options.h"
#include "host/sdl/mixer.h"

namespace host {

// The user's data directory, the environment's locale and a fresh seed.
Options desktopDefaults();

class Desktop : private engine::System {
    // From here on, SIGINT and SIGTERM wait in the queue as a request to close the window.
    struct EventQueue : QuitLast<SDL_QuitSubSystem, SDL_INIT_EVENTS> {
        EventQueue() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    };

    EventQueue events_;
    engine::SystemInfo info_;
    SdlMedia media_;
    Window window_;
    Mixer mixer_;

public:
    explicit Desktop(const Options& options);

    engine::Engine engine;

    // Sends the start event, and runs until the game or the user ends it. Throws when the game gives up.
    // `onWake` is called at least once a second, also while the window is minimised.
    void run(const engine::Callback& onWake = {});

private:
    using Steady = std::chrono::steady_clock;

    void drawIfChanged();
    engine::Millis timeToSleep() const;
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void setSuspended(bool suspended);

    const engine::SystemInfo& info() const override { return info_; }
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
    void print(const std::string& line) override;
    void openUrl(const std::string& address) override;
    // A desktop has no system bars to hide, and an alert needs no more than the engine draws.
    void setSystemUi(engine::SystemUi /*mode*/) override {}
    void announceAlert(const std::string& /*title*/, const std::string& /*text*/) override {}
    void requestExit() override { running_ = false; }
    void abort(const std::string& reason) override;

    bool running_ = true;
    std::optional<std::string> failure_;
    std::optional<engine::Frame> shown_;  // none when the window must be drawn whatever has changed
    Steady::time_point nextFrame_;
    bool frameOwed_ = false;
};

}  // namespace host
