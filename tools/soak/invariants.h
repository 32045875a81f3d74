// What must hold of a level at every moment, whatever the player does.
#pragma once

#include <set>

#include "game/jogo.h"
#include "host/headless/screen.h"
#include "soak/job.h"

namespace soak {

// Looks at the game after each command, and tallies the states that it comes through.
class Invariants {
public:
    explicit Invariants(Tally& tally) : tally_(tally) {}

    // Throws when a rule is broken.
    void check(const Jogo& jogo, const std::vector<host::Seen>& screen);

private:
    // What has been seen of the level on the screen.
    struct Level {
        Ref<Button> mark;  // goes with the level
        std::set<Posicao> matched;
        std::optional<size_t> timersAtEnd;
        bool timedOut = false;  // at the last look
        std::set<std::string> reached;
    };

    void checkMatches(const Jogo& jogo);
    void checkEnd(const Jogo& jogo);
    void count(const Jogo& jogo, bool settingsOpen);

    Tally& tally_;
    Level level_;
};

}  // namespace soak
