// One of the build's programs, running in a window of its own with the probe loaded into it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "probe.h"

class Program {
public:
    // Waiting for the display's refresh is part of a frame's pace, but not of its cost.
    enum class Vsync { AsAsked, Off };

    // The command's first word is a file beside the benchmark.
    explicit Program(std::vector<std::string> command, Vsync vsync = Vsync::AsAsked);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Throws when the program ends, or shows nothing for minutes.
    probe::Frame nextFrame();
    // Those shown from now on, for this long.
    std::vector<probe::Frame> framesFor(engine::Millis span);

    // Both of all its threads, the software renderer's and the mixer's included.
    engine::Millis cpuTime() const;
    double peakMebibytes() const;

private:
    bool hasFrameWithin(engine::Millis patience) const;

    pid_t process_ = 0;
    int frames_ = -1;
};
