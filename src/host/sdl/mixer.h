// Sound through SDL_mixer. Without an audio device it plays into a silent one.
#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/host.h"
#include "host/sdl/sdl.h"

namespace host {

class Mixer : public engine::Speaker {
public:
    enum class Output { Device, Silent };

    // Falls back to the silent output when the device does not open, and throws only when that
    // fails too. Ask output() which one it became.
    Mixer(std::filesystem::path resources, Output wanted);

    Output output() const { return output_; }
    // Loads the sound if need be. Empty when it cannot be loaded or its length is unknown.
    std::optional<engine::Millis> length(const engine::Sound& sound);
    // Holds all sound, and lets go on what was playing.
    void setSuspended(bool suspended);

    bool load(const engine::Sound& sound) override;
    std::optional<engine::Millis> play(int channel, const engine::Sound& sound) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void stop(int channel) override;
    void setVolume(float volume) override;

private:
    Mix_Chunk* effect(const std::string& path);
    Mix_Music* stream(const std::string& path);
    void hold(int channel, bool held) const;

    std::filesystem::path resources_;
    Output output_;
    // Members go in reverse order: the loaded sounds are freed first, then the device closes, then
    // the subsystem ends. The two maps must stay below these holders.
    QuitLast<SDL_QuitSubSystem, SDL_INIT_AUDIO> subsystem_;
    QuitLast<Mix_CloseAudio> device_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>> streams_;
    // 0 means that no channel has the stream.
    int streamChannel_ = 0;
    std::set<int> paused_;
    bool suspended_ = false;
};

}  // namespace host
