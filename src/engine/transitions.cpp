/*
 * Moves numbers inside objects from one value to another as the clock advances. to() notes where
 * each number starts and ends and schedules complete() on the clock; until then update() writes
 * the eased values in between, and complete() writes the exact ends and calls back. from() is to()
 * with the ends swapped. An entry of running_ has its ending on the clock, so whatever drops the
 * entry early must cancel that ending too.
 */
#include "engine/transitions.h"

#include <algorithm>

#include "engine/shape.h"

namespace engine {
namespace {

float eased(Easing easing, float t) {
    constexpr float kOvershoot = 1.70158F;  // a tenth of the way
    // Dips below zero before it climbs to 1: u = 0.5 gives 0.25 * (1.35 - 1.70), about -0.09.
    // OutBack is this curve turned round, so half-way it stands at about 1.09.
    const auto inBack = [](float u) { return u * u * ((kOvershoot + 1) * u - kOvershoot); };
    switch (easing) {
        case Easing::InBack: return inBack(t);
        case Easing::OutBack: return 1 - inBack(1 - t);
        case Easing::Linear: break;
    }
    return t;
}

}  // namespace

TransitionId Transitions::to(Object& target, Tween tween) {
    std::vector<Track> tracks;
    const auto track = [&](float& value, std::optional<float> end) {
        if (end) tracks.push_back({&value, value, *end});
    };
    track(target.x, tween.x);
    track(target.y, tween.y);
    track(target.xScale, tween.xScale);
    track(target.yScale, tween.yScale);
    track(target.alpha, tween.alpha);
    if (tween.width || tween.height) {
        // Throws std::bad_cast when the target is not a Shape, before anything has been scheduled
        // or stored.
        Size& size = dynamic_cast<Shape&>(target).size;
        track(size.width, tween.width);
        track(size.height, tween.height);
    }

    const TransitionId id{++lastId_};
    const Clock::Ticket ending = clock_.schedule(tween.time, [this, id] { complete(id); });
    running_[id] = {target.ref(), std::move(tracks),           tween.time,
                    tween.easing, std::move(tween.onComplete), ending};
    return id;
}

TransitionId Transitions::from(Object& target, Tween tween) {
    const TransitionId id = to(target, std::move(tween));
    for (Track& track : running_.at(id).tracks) {
        // The present value becomes the end. The start is written at once, or the object would
        // stand at its end until the next update.
        std::swap(track.start, track.end);
        *track.value = track.start;
    }
    return id;
}

void Transitions::cancel(TransitionId id) {
    if (const auto node = running_.extract(id)) clock_.cancel(node.mapped().ending);
}

void Transitions::cancel(const Object& target) {
    cancelIf([&](const Transition& transition) { return transition.target.get() == &target; });
}

void Transitions::cancelAll() {
    cancelIf([](const Transition&) { return true; });
}

int Transitions::count() const {
    const auto isLive = [](const auto& entry) { return static_cast<bool>(entry.second.target); };
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), isLive));
}

void Transitions::update() {
    if (std::exchange(updated_, clock_.now()) == clock_.now()) return;

    // Has to come before the loop: the tracks of a removed object point into memory that went with
    // it.
    cancelIf([](const Transition& transition) { return !transition.target; });
    for (const auto& [id, transition] : running_) {
        const Millis left = transition.ending.due - clock_.now();
        const float t = left > Millis{0} ? static_cast<float>(1 - left / transition.time) : 1;
        const float way = eased(transition.easing, t);
        for (const Track& track : transition.tracks) *track.value = std::lerp(track.start, track.end, way);
    }
}

void Transitions::complete(TransitionId id) {
    // The update at this very moment may have dropped it, with its ending already off the clock.
    const auto node = running_.extract(id);
    if (!node || !node.mapped().target) return;
    const Transition& transition = node.mapped();
    for (const Track& track : transition.tracks) *track.value = track.end;
    // The entry has already left running_, so the callback may start or cancel transitions, while
    // node keeps the callback itself alive.
    if (transition.onComplete) transition.onComplete();
}

void Transitions::cancelIf(const std::function<bool(const Transition&)>& matches) {
    std::erase_if(running_, [&](const auto& entry) {
        if (!matches(entry.second)) return false;
        clock_.cancel(entry.second.ending);
        return true;
    });
}

}  // namespace engine
