// Routes one touch at a time, the wheel and the keyboard to the objects that listen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

class TextField;

struct Key {
    static constexpr const char* kBackspace = "Backspace";
    static constexpr const char* kEnter = "Return";

    std::string name;
};

// A host calls these. Each is one event, so an error in a listener goes to the unhandled-error listener.
class Input {
public:
    Input(Engine& engine, Group& root) : engine_(engine), root_(root) {}

    void press(Point point);
    void move(Point point);
    void release(Point point);
    void cancel();
    // Positive notches scroll towards the top.
    void wheel(Point point, float notches);

    void type(const std::string& text);
    // Whether the focused field or the key listener consumed the key.
    bool key(const Key& key);

    // For a listener that replaces the screen: if its tap turns out to be a double one, the rest is dropped.
    void ignoreSecondTap();

    std::function<bool(const Key&)> onKey;
    Ref<TextField> focus;

private:
    // The touch that is down.
    struct Gesture {
        Point start;
        Point last;
        Ref<Object> captor;
        std::vector<Ref<Object>> tapped;
        Ref<Object> draggable;
        bool dragging = false;
    };

    void begin(Point point);
    void startDrag(Gesture& gesture);
    static void deliver(const Gesture& gesture, Touch::Phase phase);

    Engine& engine_;
    Group& root_;
    std::optional<Gesture> gesture_;
    Point lastPress_;
    Rect ignored_;
    Millis ignoredUntil_{};
};

}  // namespace engine
