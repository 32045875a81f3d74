// Someone in front of the headless host: sees the screen, taps what is on it, and waits.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/headless/headless.h"
#include "host/headless/screen.h"

using namespace std::chrono_literals;

// Things are known by their text, or by the end of their picture's path ("btConfigA.png").
class Viewer {
public:
    explicit Viewer(const host::Options& options,
                    host::Headless::Date start = std::chrono::system_clock::now())
        : host(options, start) {}

    host::Headless host;
    engine::Engine& engine = host.engine;

    void wait(engine::Millis time) { host.wait(time); }

    std::vector<host::Seen> screen() const { return host::describe(engine.frame()); }
    // Bottom to top.
    std::vector<host::Seen> findAll(std::string_view name) const;
    // The topmost one. Throws, listing the texts on the screen, when there is none.
    host::Seen find(std::string_view name) const;
    bool sees(std::string_view name) const { return !findAll(name).empty(); }

    void tap(engine::Point point);
    void tap(std::string_view name) { tap(find(name).bounds.center()); }
    void drag(engine::Point from, engine::Point to);

    // One field of each event of this kind, since the start or since they were last forgotten.
    std::vector<std::string> events(std::string_view kind, const std::string& field = "event");
    void forgetEvents();

private:
    std::vector<nlohmann::json> events_;
};
