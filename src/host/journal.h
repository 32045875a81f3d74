// Where a host notes what the game does to the world outside it. The driver reports these as its events.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>

namespace host {

// Takes an object with "event" and that event's fields. Never empty.
using Journal = std::function<void(nlohmann::json)>;

}  // namespace host
