/*
 * Swaps the scene on screen. The name is looked up first, so an unknown one throws while the
 * running scene is still untouched.
 */
#include "engine/scenes.h"

#include "engine/engine.h"

namespace engine {

void Scenes::goTo(const std::string& name) {
    const Callback& create = creators_.at(name);
    removeScene();
    current_ = name;
    view_ = stage_.add<Group>();
    view_->toBack();
    try {
        create();
    } catch (...) {
        removeScene();
        throw;
    }
}

void Scenes::removeScene() {
    view_.remove();
    engine_.retire(std::exchange(state_, {}));
    current_.clear();
}

}  // namespace engine
