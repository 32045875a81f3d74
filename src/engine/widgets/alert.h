// A message over everything else, until one of its buttons is tapped. The game runs on under it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

struct Alert {
    std::string title;
    std::string text;
    std::vector<std::string> buttons{"OK"};
    std::function<void(size_t button)> onDismiss;
};

// Draws it, and lets the host know.
void showAlert(Engine& engine, const Alert& alert);

// Only draws it: for the pop-ups that a host shows in the same manner.
void drawAlert(Engine& engine, const Alert& alert);

// A new layer of the overlay that dims the game and keeps every touch from it.
Ref<Group> newModalLayer(Engine& engine);

}  // namespace engine
