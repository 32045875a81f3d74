// The one trial that needs the real window, and so a display.
#pragma once

#include "soak/job.h"

namespace soak {

// Wins a level, in real time, on a machine where no audio driver can be opened.
void playWithoutAudioDevice(const std::filesystem::path& directory, Tally& tally);

}  // namespace soak
