// Desktop notifications, sent to the freedesktop notification service on the session bus.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// Returns once the service has taken the notification. Throws, saying why, when there is no bus or no
// service, or when they do not answer within a few seconds. Never starts a bus.
void notifyDesktop(const std::string& text, const std::filesystem::path& sound);

}  // namespace host
