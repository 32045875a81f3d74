// The scene manager. One scene is on screen, and it is made afresh at every entry.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/object.h"

namespace engine {

class Scenes {
public:
    Scenes(Engine& engine, Group& stage) : engine_(engine), stage_(stage) {}

    // At each entry `create` is given a new State{context, view}, which lasts as long as the view does.
    template <class State, class Context>
    void define(const std::string& name, Context& context, void (*create)(State&)) {
        creators_[name] = [this, &context, create] {
            const auto state = std::shared_ptr<State>(new State{context, *view_});
            state_ = state;
            create(*state);
        };
    }

    // Removes the scene on screen and creates this one. One that throws while it is created is not kept.
    void goTo(const std::string& name);
    // Ends the view, and with it the scene's transitions, listeners and the timers that the view owns.
    // The state lasts until the running callback returns.
    void removeScene();

    // Empty when no scene is on screen.
    const std::string& current() const { return current_; }

    // The state of the scene on screen; null when that is of another type.
    template <class State>
    State* state() const {
        const auto* held = std::any_cast<std::shared_ptr<State>>(&state_);
        return held != nullptr ? held->get() : nullptr;
    }

private:
    Engine& engine_;
    Group& stage_;
    std::map<std::string, Callback> creators_;
    std::string current_;
    Ref<Group> view_;
    std::any state_;
};

}  // namespace engine
