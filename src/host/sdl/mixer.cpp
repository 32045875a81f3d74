/*
 * Plays the engine's sounds through SDL_mixer: streams on its one music player, effects on its
 * numbered channels. play asks length first, which loads the file, so a sound that cannot be
 * loaded is refused before any state changes. streamChannel_ remembers which engine channel the
 * music stands for, and hold and stop look at it to choose between the music calls and the channel
 * calls.
 */
#include "host/sdl/mixer.h"

#include <utility>

namespace host {
namespace {

constexpr int kRate = 44100;
constexpr int kOutputs = 2;
constexpr int kBufferFrames = 1024;

bool openDevice() {
    // Signals are the window's business. Without one they must end the program as they usually do.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputs, kBufferFrames, nullptr, 0) == 0) return true;
    // The constructor may try again with another driver, so a failed attempt gives back the
    // subsystem it started.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

Mixer::Mixer(std::filesystem::path resources, Output wanted)
    : resources_(std::move(resources)), output_(wanted) {
    if (output_ == Output::Silent || !openDevice()) {
        output_ = Output::Silent;
        // The override priority beats a driver named in the environment, which would otherwise win
        // over this hint.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice()) throwSdlError("cannot start the mixer");
    }
    // SDL_mixer counts channels from 0 and the engine's run from 1 to kChannels, so one more is
    // needed for the last to exist.
    Mix_AllocateChannels(kChannels + 1);
}

// Effects are decoded when they are first played, which keeps them out of the launch.
bool Mixer::load(const engine::Sound& sound) {
    if (sound.kind == engine::Sound::Kind::Stream) return stream(sound.path) != nullptr;
    return Owned<SDL_RWops, SDL_RWclose>(SDL_RWFromFile((resources_ / sound.path).c_str(), "rb")) != nullptr;
}

std::optional<engine::Millis> Mixer::length(const engine::Sound& sound) {
    double seconds = 0;
    if (sound.kind == engine::Sound::Kind::Stream) {
        if (Mix_Music* music = stream(sound.path)) seconds = Mix_MusicDuration(music);
    } else if (const Mix_Chunk* chunk = effect(sound.path)) {
        // alen counts bytes as the device plays them: 2 bytes by 2 outputs by 44100 frames, so
        // 176400 bytes last one second.
        seconds = chunk->alen / double{sizeof(Sint16) * kOutputs * kRate};
    }
    // A failed load leaves 0 here, and SDL_mixer reports an unknown music length as -1.
    if (seconds <= 0) return std::nullopt;
    return std::chrono::duration<double>(seconds);
}

std::optional<engine::Millis> Mixer::play(int channel, const engine::Sound& sound) {
    const auto time = length(sound);
    if (!time) return std::nullopt;
    // The new sound is running, so an older pause must not make setSuspended pass this channel
    // over.
    paused_.erase(channel);
    if (sound.kind == engine::Sound::Kind::Stream) {
        streamChannel_ = channel;
        Mix_PlayMusic(stream(sound.path), 0);
    } else {
        if (channel == streamChannel_) streamChannel_ = 0;
        Mix_PlayChannel(channel, effect(sound.path), 0);
    }
    return time;
}

void Mixer::pause(int channel) {
    paused_.insert(channel);
    hold(channel, true);
}

void Mixer::resume(int channel) {
    paused_.erase(channel);
    hold(channel, false);
}

void Mixer::stop(int channel) {
    channel == streamChannel_ ? Mix_HaltMusic() : Mix_HaltChannel(channel);
}

void Mixer::setVolume(float volume) {
    const auto level = static_cast<int>(volume * MIX_MAX_VOLUME);
    Mix_Volume(-1, level);
    Mix_VolumeMusic(level);
}

void Mixer::setSuspended(bool suspended) {
    if (std::exchange(suspended_, suspended) == suspended) return;
    for (int channel = 1; channel <= kChannels; ++channel) {
        // A channel that the game paused itself is left out both ways, so the end of a suspension
        // does not start it.
        if (!paused_.contains(channel)) hold(channel, suspended);
    }
}

void Mixer::hold(int channel, bool held) const {
    if (channel == streamChannel_) {
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else {
        held ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

Mix_Chunk* Mixer::effect(const std::string& path) {
    // The entry is made even when loading fails, so the null is remembered and the file is not
    // tried again.
    if (!effects_.contains(path)) effects_[path].reset(Mix_LoadWAV((resources_ / path).c_str()));
    return effects_[path].get();
}

Mix_Music* Mixer::stream(const std::string& path) {
    if (!streams_.contains(path)) streams_[path].reset(Mix_LoadMUS((resources_ / path).c_str()));
    return streams_[path].get();
}

}  // namespace host
