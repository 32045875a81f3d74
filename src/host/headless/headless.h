// A host without a window, on a virtual clock. What the game does to the outside becomes a list of events.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "host/journal.h"
#include "host/options.h"
#include "host/sdl/media.h"
#include "host/sdl/mixer.h"

namespace host {

class Headless : private engine::System, private engine::Speaker {
    engine::SystemInfo info_;
    SdlMedia media_;
    Mixer mixer_;

public:
    using Date = std::chrono::system_clock::time_point;

    explicit Headless(const Options& options, Date start = std::chrono::system_clock::now());

    engine::Engine engine;

    // Lets time pass, jumping from one due moment to the next. It stops when the game has ended.
    void wait(engine::Millis time);
    // Since the start, the time for which the game stood still included.
    engine::Millis elapsed() const { return engine.now() + stoodStill_; }

    Journal journal();
    // What has happened since the last call.
    std::vector<nlohmann::json> takeEvents() { return std::exchange(events_, {}); }

    // The screen at two pixels to the unit; and as a PNG file, which throws when it cannot be written.
    Bitmap draw();
    void screenshot(const std::filesystem::path& file);

    bool hasEnded() const { return ended_; }
    // Why the game gave up, when it has.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    const engine::SystemInfo& info() const override { return info_; }
    Date now() const override;
    void print(const std::string& line) override;
    void openUrl(const std::string& address) override;
    void setSystemUi(engine::SystemUi mode) override;
    void announceAlert(const std::string& title, const std::string& text) override;
    void requestExit() override;
    void abort(const std::string& reason) override;

    bool load(const engine::Sound& sound) override { return mixer_.load(sound); }
    std::optional<engine::Millis> play(int channel, const engine::Sound& sound) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void stop(int /*channel*/) override {}
    void setVolume(float /*volume*/) override {}

    Date start_;
    engine::Millis stoodStill_{};
    std::vector<nlohmann::json> events_;
    bool ended_ = false;
    std::optional<std::string> failure_;
};

}  // namespace host
