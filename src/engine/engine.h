// The engine: the display tree, and all that happens to it as time passes and input arrives.
#pragma once

#include <any>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/timers.h"
#include "engine/transitions.h"

namespace engine {

enum class SystemEvent { Start, Suspend, Resume, Exit };

struct Error {
    std::string message;  // empty when what was thrown carries none
    std::string trace;    // the kind of event, and the scene, in which it arose
};

class Engine {
    Clock clock_;
    std::shared_ptr<Group> root_;

public:
    Engine(Media& hostMedia, Speaker& speaker, System& hostSystem);

    Media& media;
    System& system;

    Group& stage;    // the scene, and whatever the game puts over it
    Group& overlay;  // above all of the game: alerts, and what the services show
    Color background = kBlack;

    Timers timers{clock_};
    Transitions transitions{clock_};
    Audio audio;
    Input input{*this, *root_};
    Scenes scenes{*this, stage};
    Random random;

    std::function<bool(SystemEvent)> onSystemEvent;
    // Answers whether the error is handled. One that is not ends the program.
    std::function<bool(const Error&)> onError;

    // Game time since the start. It stands still while the application is suspended or covered.
    Millis now() const { return clock_.now(); }
    bool standsStill() const { return suspended_ || cover_; }
    // For what takes the whole screen from the game, until it is removed. It is still drawn and touched.
    void coverWith(Ref<Object> cover);
    std::tm localTime() const;
    Rect screen() const { return system.info().screen(); }

    // Runs `action` as an event of its own. Unlike a timer, it cannot be paused or cancelled.
    void post(Millis delay, Callback action) { clock_.schedule(delay, std::move(action)); }
    // Runs `action` now, as one event: an exception that leaves it goes to `onError`.
    void dispatch(std::string_view kind, const Callback& action);
    // Keeps something alive until the running event is over.
    void retire(std::any thing) { retired_.push_back(std::move(thing)); }

    // For the host: events of the application, the passing of time, and what to draw.
    void send(SystemEvent event);
    bool isSuspended() const { return suspended_; }
    // Runs all that falls due, in order, each with the clock at its own moment.
    void advance(Millis elapsed) { advanceTo(now() + elapsed); }
    void advanceTo(Millis moment);
    std::optional<Millis> nextDue() const { return clock_.nextDue(); }
    Frame frame() const;
    int countObjects() const { return stage.countDescendants() + overlay.countDescendants(); }

private:
    void report(const Error& error);

    bool suspended_ = false;
    Ref<Object> cover_;
    int depth_ = 0;  // of events inside events
    std::vector<std::any> retired_;
};

}  // namespace engine
