/*
 * Turns presses, moves and releases into touches, taps and drags, and passes wheel and key input
 * on. One gesture at a time lives in gesture_, from begin until release or cancel takes it out.
 * Listeners run inside events of the engine, and objects are checked again after a listener has
 * run, as it may have removed them.
 */
#include "engine/input.h"

#include "engine/engine.h"
#include "engine/widgets/text_field.h"

namespace engine {
namespace {

// A finger that moves less than this is still pressing, not dragging.
constexpr float kDragThreshold = 8;
// A press that follows a tap this soon and this near makes a double tap of it.
constexpr Millis kDoubleTapTime{400};
// Half the side of a square, not a radius: after a press at (100, 100) it spans 84 to 116 both
// ways.
constexpr float kDoubleTapReach = 16;

// Listeners are called through a copy: one may replace or clear itself.
template <class Listener, class... Args>
auto call(Listener listener, const Args&... args) {
    using Result = decltype(listener(args...));
    // Without a listener the answer is the default of its result type, so a missing onTouch counts
    // as not capturing.
    return listener ? listener(args...) : Result();
}

// The object itself, or the nearest group around it, that has the listener.
template <class Listener>
Ref<Object> nearestWith(Listener Object::*listener, Object* object) {
    while (object != nullptr && !(object->*listener)) object = object->parent();
    return object != nullptr ? object->ref() : Ref<Object>();
}

}  // namespace

void Input::press(Point point) {
    // A gesture still open ends as cancelled before the new press is looked at, even if that press
    // is then ignored. After an ignored press gesture_ is empty, so its moves and release do
    // nothing.
    cancel();
    if (engine_.now() < ignoredUntil_ && ignored_.contains(point)) return;
    lastPress_ = point;
    engine_.dispatch("touch", [&] { begin(point); });
}

void Input::ignoreSecondTap() {
    ignored_ = Rect::around(lastPress_).grown(kDoubleTapReach);
    ignoredUntil_ = engine_.now() + kDoubleTapTime;
}

void Input::begin(Point point) {
    Gesture gesture{.start = point, .last = point};
    for (const Ref<Object>& hit : root_.objectsAt(point)) {
        if (!hit) continue;
        const bool captured = call(hit->onTouch, Touch{Touch::Phase::Began, point, point});
        if (!hit) break;
        if (captured) gesture.captor = hit;
        if (hit->onTap) gesture.tapped.push_back(hit);
        // An object whose taps pass through lets the search go on, so one press can collect
        // several objects to tap.
        if (captured || hit->onDrag || (hit->onTap && !hit->tapsPassThrough)) {
            // The drag may belong to a group around the object hit, so a press on a button can
            // still drag the list that holds it.
            gesture.draggable = nearestWith(&Object::onDrag, hit.get());
            break;
        }
    }
    gesture_ = std::move(gesture);
}

void Input::move(Point point) {
    if (!gesture_) return;
    engine_.dispatch("touch", [&, &gesture = *gesture_] {
        gesture.last = point;
        // Just the vertical distance counts. From y 100, a move to 108 is still a press and one to
        // 109 starts a drag.
        const bool farEnough = std::abs(point.y - gesture.start.y) > kDragThreshold;
        if (gesture.draggable && !gesture.dragging && farEnough) startDrag(gesture);
        deliver(gesture, Touch::Phase::Moved);
    });
}

void Input::startDrag(Gesture& gesture) {
    // The order decides who hears what: while `dragging` is false the captor is told it has lost
    // the touch, and once it is true Began goes to onDrag. Clearing the taps keeps the release
    // from tapping as well.
    deliver(gesture, Touch::Phase::Cancelled);
    gesture.tapped.clear();
    gesture.dragging = true;
    deliver(gesture, Touch::Phase::Began);
}

void Input::release(Point point) {
    // A release elsewhere counts as a move first, so it can still start a drag and drop the taps.
    if (gesture_ && gesture_->last != point) move(point);
    // Emptied before any listener runs, so a cancel from inside one does not deliver this gesture
    // again.
    const auto gesture = std::exchange(gesture_, std::nullopt);
    if (!gesture) return;
    engine_.dispatch("touch", [&] {
        deliver(*gesture, Touch::Phase::Ended);
        for (const Ref<Object>& object : gesture->tapped) {
            // Checked for each object in turn, since an earlier tap may have removed or hidden it;
            // a finger lifted outside it does not tap.
            if (object && object->alpha > 0 && object->contains(point)) call(object->onTap);
        }
    });
}

void Input::cancel() {
    if (const auto gesture = std::exchange(gesture_, std::nullopt)) {
        engine_.dispatch("touch", [&] { deliver(*gesture, Touch::Phase::Cancelled); });
    }
}

void Input::deliver(const Gesture& gesture, Touch::Phase phase) {
    const Touch touch{phase, gesture.last, gesture.start};
    if (gesture.dragging) {
        if (gesture.draggable) call(gesture.draggable->onDrag, touch);
    } else if (gesture.captor) {
        call(gesture.captor->onTouch, touch);
    }
}

// Whatever would take a touch hides what lies under it from the wheel too.
void Input::wheel(Point point, float notches) {
    engine_.dispatch("wheel", [&] {
        for (const Ref<Object>& hit : root_.objectsAt(point)) {
            if (!hit->onWheel && !hit->onTouch && !hit->onTap) continue;
            if (const auto target = nearestWith(&Object::onWheel, hit.get())) call(target->onWheel, notches);
            return;
        }
    });
}

void Input::type(const std::string& text) {
    engine_.dispatch("key", [&] {
        if (focus) focus->type(text);
    });
}

bool Input::key(const Key& key) {
    bool consumed = false;
    // onKey is asked when no field has the focus or the focused one declines the key. If a
    // listener throws, the key counts as not consumed.
    engine_.dispatch("key", [&] { consumed = (focus && focus->press(key)) || call(onKey, key); });
    return consumed;
}

}  // namespace engine
