// Changes of an object's place, scale, alpha and size over time.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/object.h"

namespace engine {

enum class Easing {
    Linear,
    OutBack,  // overshoots at the end
    InBack    // pulls back at the start
};

struct Tween {
    Millis time{};
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> alpha;
    std::optional<float> width;  // these two for shapes only
    std::optional<float> height;
    Easing easing = Easing::Linear;
    Callback onComplete;
};

// Never reused, so an id may outlive its transition.
enum class TransitionId : std::uint64_t { None };

// A transition ends, without completing, when it is cancelled or its object is removed.
class Transitions {
public:
    explicit Transitions(Clock& clock) : clock_(clock) {}

    // From the object's present values to the given ones, and the other way round.
    TransitionId to(Object& target, Tween tween);
    TransitionId from(Object& target, Tween tween);

    void cancel(TransitionId id);
    void cancel(const Object& target);
    void cancelAll();

    int count() const;

    // Puts every moving object where it is at the clock's present moment.
    void update();

private:
    struct Track {
        float* value;  // inside the target, so good for as long as that is
        float start;
        float end;
    };

    struct Transition {
        Ref<Object> target;
        std::vector<Track> tracks;
        Millis time;
        Easing easing;
        Callback onComplete;
        Clock::Ticket ending;
    };

    void complete(TransitionId id);
    void cancelIf(const std::function<bool(const Transition&)>& matches);

    Clock& clock_;
    Millis updated_{};
    std::uint64_t lastId_ = 0;
    std::map<TransitionId, Transition> running_;
};

}  // namespace engine
