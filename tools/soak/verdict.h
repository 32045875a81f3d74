// What becomes of a player who comes back to a game with which something is wrong.
#pragma once

#include "soak/play.h"

namespace soak {

// The world that the player goes on with, and the level reached there.
inline constexpr std::string_view kPlayedWorld = "Natal I";
inline constexpr int kPlayedLevel = 3;

// The file of someone who has played for a while.
SavedFile usedFile(const std::filesystem::path& documents);

struct Verdict {
    enum class Kind {
        Works,     // as if nothing were wrong
        SetAside,  // on a fresh file, with an alert; the damaged one is kept
        Explains,  // some things fail, each with its reason on the console
        Refuses    // the program ends, with its reason
    };

    Kind kind = Kind::Works;
    std::string reasons;
};

// Launches the game, wins a level in each game type, does the training, and stays at the menu for a while.
// Throws at a failure without a reason, at errors that keep coming, and at lost progress.
Verdict comeBack(const host::Options& options, Tally& tally);

}  // namespace soak
