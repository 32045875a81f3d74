/*
 * Tracks which channels are busy and plans the end of each sound on the clock. A channel stays in
 * busy_ from play until its sound ends or is stopped, and its ending is set while it plays and
 * empty while it is paused.
 */
#include "engine/audio.h"

namespace engine {

int Audio::findFreeChannel() const {
    for (int channel = reserved_ + 1; channel <= Speaker::kChannels; ++channel) {
        if (!busy_.contains(channel)) return channel;
    }
    return 0;
}

std::optional<Sound> Audio::load(const std::string& path, Sound::Kind kind) {
    Sound sound{path, kind};
    if (!speaker_.load(sound)) return std::nullopt;
    return sound;
}

bool Audio::play(const Sound& sound, int channel, Completion onComplete) {
    if (channel < 1 || channel > Speaker::kChannels || busy_.contains(channel)) return false;
    const auto length = speaker_.play(channel, sound);
    if (!length) return false;
    busy_[channel].onComplete = std::move(onComplete);
    endAfter(channel, *length);
    return true;
}

void Audio::pause(int channel) {
    if (!busy_.contains(channel)) return;
    Channel& state = busy_.at(channel);
    if (!state.ending) return;
    // A sound due at 5000 ms and paused at 3200 keeps 1800 ms, which resume schedules anew.
    state.left = state.ending->due - clock_.now();
    clock_.cancel(*state.ending);
    state.ending.reset();
    speaker_.pause(channel);
}

void Audio::resume(int channel) {
    if (!isPaused(channel)) return;
    endAfter(channel, busy_.at(channel).left);
    speaker_.resume(channel);
}

void Audio::stop(int channel) {
    const auto node = busy_.extract(channel);
    if (!node) return;
    const Channel& state = node.mapped();
    if (state.ending) clock_.cancel(*state.ending);
    speaker_.stop(channel);
    // The completion is queued rather than called, so whoever called stop finishes first.
    if (state.onComplete) clock_.schedule({}, [onComplete = state.onComplete] { onComplete(false); });
}

void Audio::setVolume(float volume) {
    volume_ = volume;
    speaker_.setVolume(volume);
}

void Audio::endAfter(int channel, Millis left) {
    busy_.at(channel).ending = clock_.schedule(left, [this, channel] {
        // The channel is freed before the completion runs, so that callback may start another
        // sound on it. The entry is there because pause and stop cancel this task.
        const auto node = busy_.extract(channel);
        if (node.mapped().onComplete) node.mapped().onComplete(true);
    });
}

}  // namespace engine
