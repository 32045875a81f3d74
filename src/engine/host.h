// What the engine needs of the machine it runs on. A host implements these three interfaces.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/frame.h"

namespace engine {

// The sizes of pictures and texts. Paths are relative to the resource directory.
class Media {
public:
    virtual ~Media() = default;

    // In content units. Throws, naming the path, when the file is missing or is no picture.
    virtual Size pictureSize(const std::string& path) = 0;

    // Both at font size 1.
    virtual float textWidth(const Font& font, const std::string& line) = 0;
    virtual float lineHeight(const Font& font) = 0;

    // Gives back the memory of whatever can be loaded again.
    virtual void collectGarbage() = 0;
};

struct Sound {
    enum class Kind {
        Effect,  // short: held in memory
        Stream   // long: read from its file as it plays, one at a time
    };

    std::string path;
    Kind kind = Kind::Effect;
};

// Sound output, on channels that count from 1.
class Speaker {
public:
    static constexpr int kChannels = 32;

    virtual ~Speaker() = default;

    // False when there is no such sound.
    virtual bool load(const Sound& sound) = 0;
    // The length of the sound, or nothing when it cannot be played after all.
    virtual std::optional<Millis> play(int channel, const Sound& sound) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(float volume) = 0;
};

struct SystemInfo {
    Size content{360, 640};
    Point screenOrigin;  // the screen's top left corner; negative where margins surround the content
    std::string platformName;
    std::string platformVersion;
    std::string language;  // of the device's locale, such as "pt"
    std::filesystem::path documents;
    std::filesystem::path resources;
    std::uint64_t seed = 1;

    // All that can be seen: the content area with its margins.
    Rect screen() const {
        return {screenOrigin.x, screenOrigin.y, content.width - screenOrigin.x,
                content.height - screenOrigin.y};
    }
};

enum class SystemUi { ImmersiveSticky, LowProfile };

class System {
public:
    virtual ~System() = default;

    virtual const SystemInfo& info() const = 0;
    virtual std::chrono::system_clock::time_point now() const = 0;

    // One line on the console.
    virtual void print(const std::string& line) = 0;
    virtual void openUrl(const std::string& address) = 0;
    virtual void setSystemUi(SystemUi mode) = 0;
    // The engine draws alerts itself; this only lets the host know of one.
    virtual void announceAlert(const std::string& title, const std::string& text) = 0;

    // Both end the program once the running callback has returned; `abort` as a failure, saying why.
    virtual void requestExit() = 0;
    virtual void abort(const std::string& reason) = 0;
};

}  // namespace engine
