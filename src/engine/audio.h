// Audio channels. A sound's end is an event on the game's clock, like any other.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/host.h"

namespace engine {

class Audio {
public:
    // Told whether the sound played to its end, or was stopped.
    using Completion = std::function<void(bool completed)>;

    Audio(Clock& clock, Speaker& speaker) : clock_(clock), speaker_(speaker) {}

    // Keeps channels 1 to `count` from being picked as free.
    void reserveChannels(int count) { reserved_ = count; }
    // 0 when all are taken.
    int findFreeChannel() const;

    // Nothing when the file fails to load.
    std::optional<Sound> load(const std::string& path, Sound::Kind kind);
    // False, and no completion, when the channel is taken or the sound cannot be played.
    bool play(const Sound& sound, int channel, Completion onComplete = {});
    void pause(int channel);
    void resume(int channel);
    void stop(int channel);

    bool isPlaying(int channel) const { return busy_.contains(channel) && busy_.at(channel).ending; }
    bool isPaused(int channel) const { return busy_.contains(channel) && !busy_.at(channel).ending; }

    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    struct Channel {
        Completion onComplete;
        std::optional<Clock::Ticket> ending;  // none while paused
        Millis left{};                        // while paused
    };

    void endAfter(int channel, Millis left);

    Clock& clock_;
    Speaker& speaker_;
    int reserved_ = 0;
    float volume_ = 1;
    std::map<int, Channel> busy_;
};

}  // namespace engine
