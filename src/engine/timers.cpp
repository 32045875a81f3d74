/*
 * Runs delayed and repeated actions on a clock that fires once per schedule. A timer with a ticket
 * is running; one without is paused and waits with the time it has left. Firing looks the timer up
 * by its id, so one that was cancelled or has lost its owner does nothing.
 */
#include "engine/timers.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Millis kShortest{1};

}  // namespace

TimerId Timers::after(Millis delay, Callback action, Object* owner) {
    return every(delay, std::move(action), owner, 1);
}

TimerId Timers::every(Millis period, Callback action, Object* owner, int times) {
    // Orphaned timers are skipped everywhere else and swept out here, whenever a new one is made.
    std::erase_if(timers_, [](const auto& entry) { return entry.second.orphaned(); });

    const TimerId id{++lastId_};
    Timer& timer = timers_[id] = {std::max(period, kShortest), times, std::move(action)};
    if (owner != nullptr) timer.owner = owner->ref();
    arm(id, timer, timer.period);
    return id;
}

std::optional<Millis> Timers::pause(TimerId id) {
    Timer* timer = find(id);
    if (timer == nullptr) return std::nullopt;
    if (timer->ticket) {
        // An overdue timer keeps the shortest delay: due at 100 and paused at 105, it has 1 left
        // instead of -5.
        timer->left = std::max(timer->ticket->due - clock_.now(), kShortest);
        clock_.cancel(*timer->ticket);
        timer->ticket.reset();
    }
    return timer->left;
}

void Timers::resume(TimerId id) {
    Timer* timer = find(id);
    // Only the interrupted round is shortened; fire arms the later ones with the full period.
    if (timer != nullptr && !timer->ticket) arm(id, *timer, timer->left);
}

void Timers::cancel(TimerId id) {
    pause(id);
    timers_.erase(id);
}

std::vector<TimerId> Timers::pauseAll() {
    std::vector<TimerId> running = ids();
    // Leaves out timers that were paused before, so the caller can resume just the ones stopped
    // here.
    std::erase_if(running, [this](TimerId id) { return !isRunning(id); });
    for (TimerId id : running) pause(id);
    return running;
}

void Timers::resumeAll() {
    for (TimerId id : ids()) resume(id);
}

void Timers::cancelAll() {
    // Walks a copy of the ids, because cancel erases from the map.
    for (TimerId id : ids()) cancel(id);
}

bool Timers::isRunning(TimerId id) const {
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second.ticket && !found->second.orphaned();
}

int Timers::count() const {
    return static_cast<int>(ids().size());
}

Timers::Timer* Timers::find(TimerId id) {
    const auto found = timers_.find(id);
    return found == timers_.end() || found->second.orphaned() ? nullptr : &found->second;
}

std::vector<TimerId> Timers::ids() const {
    std::vector<TimerId> live;
    for (const auto& [id, timer] : timers_) {
        if (!timer.orphaned()) live.push_back(id);
    }
    return live;
}

void Timers::arm(TimerId id, Timer& timer, Millis delay) {
    timer.ticket = clock_.schedule(delay, [this, id] { fire(id); });
}

// The next round is armed before the action runs, so that the action can pause or cancel it.
void Timers::fire(TimerId id) {
    Timer* timer = find(id);
    if (timer == nullptr) return;

    // Copied, since the entry may be erased below or by the action itself while it runs.
    const Callback action = timer->action;
    // With two times left, the first firing leaves one and arms again; the second reaches zero and
    // erases the timer.
    if (timer->timesLeft != kForever && --timer->timesLeft <= 0) {
        timers_.erase(id);
    } else {
        arm(id, *timer, timer->period);
    }
    action();
}

}  // namespace engine
