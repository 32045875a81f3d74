// One-shot, counted and repeating timers.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/object.h"

namespace engine {

// Never reused, so an id may outlive its timer: every operation on it then does nothing.
enum class TimerId : std::uint64_t { None };

class Timers {
public:
    static constexpr int kForever = -1;

    explicit Timers(Clock& clock) : clock_(clock) {}

    // A timer that has an owner ends when that object is removed.
    TimerId after(Millis delay, Callback action, Object* owner = nullptr);
    TimerId every(Millis period, Callback action, Object* owner = nullptr, int times = kForever);

    // The time left, at least 1 ms; nothing for a timer that will not fire again.
    std::optional<Millis> pause(TimerId id);
    void resume(TimerId id);
    void cancel(TimerId id);

    // Gives the timers that were running until now.
    std::vector<TimerId> pauseAll();
    void resumeAll();
    void cancelAll();

    bool isRunning(TimerId id) const;
    // Of those that may still fire, paused or not.
    int count() const;

private:
    struct Timer {
        Millis period;
        int timesLeft;
        Callback action;
        std::optional<Ref<Object>> owner;
        std::optional<Clock::Ticket> ticket;  // none while paused
        Millis left{};                        // while paused

        bool orphaned() const { return owner && !*owner; }
    };

    Timer* find(TimerId id);
    std::vector<TimerId> ids() const;
    void arm(TimerId id, Timer& timer, Millis delay);
    void fire(TimerId id);

    Clock& clock_;
    std::uint64_t lastId_ = 0;
    std::map<TimerId, Timer> timers_;
};

}  // namespace engine
