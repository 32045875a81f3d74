// A library that, loaded into an SDL program, reports each frame that the program shows. It stands in front
// of SDL's own functions, so the game and the bare program are timed alike, and neither is changed for it.
#pragma once

#include <chrono>

namespace probe {

using Steady = std::chrono::steady_clock;

// The file descriptor that the frames are written to.
inline constexpr int kOutput = 3;

struct Frame {
    Steady::time_point shown;
    Steady::duration work;  // the time since the frame before, less what was spent waiting for events
};

// For a program that has to prepare its scene first. Reporting is on at the start.
void setReporting(bool on);
// Reported or not.
int framesShown();

}  // namespace probe
