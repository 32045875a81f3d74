// A game under the driver's commands, checked after each of them and written down as a script.
#pragma once

#include <fstream>

#include "drive/driver.h"
#include "soak/invariants.h"

namespace soak {

class Session {
public:
    // Keeps the script, and the documents as they are now, in `directory`, and prints how to replay them.
    Session(const host::Options& options, const std::filesystem::path& directory, Tally& tally);

    // Throws when the command brings an error that was not raised on purpose, or breaks an invariant.
    void send(const std::string& command);
    void touch(std::string_view verb, Point at) { send(fmt::format("{} {:.1f} {:.1f}", verb, at.x, at.y)); }
    void wait(int milliseconds) { send(fmt::format("wait {}", milliseconds)); }

    const std::vector<host::Seen>& screen() const { return screen_; }
    // The centre of the topmost object that has this text, or a picture whose path ends so.
    std::optional<Point> find(std::string_view name) const;
    // Whether it was there to be tapped.
    bool tap(std::string_view name);

    App& app() { return driver_.app; }
    // Null when no level is on the screen.
    const Jogo* level() const { return driver_.host.engine.scenes.state<Jogo>(); }

private:
    std::ofstream script_;
    Driver driver_;
    Invariants invariants_;
    std::vector<host::Seen> screen_;
    Tally& tally_;
};

}  // namespace soak
