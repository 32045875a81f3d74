// Reminders that fall due become desktop notifications: from `--remind`, and while the game runs.
#pragma once

#include <filesystem>
#include <future>

#include "host/services/reminders.h"

namespace host {

// Shows the latest reminder that is due and forgets all that are; it needs no engine and no window.
// After a failure, which it tells on standard error, it gives false and the reminders are still pending.
bool remind(const std::filesystem::path& documents, const std::filesystem::path& resources,
            std::chrono::system_clock::time_point now);

// Does the same for the running game, on a thread of its own so that a slow desktop holds up no frame.
// It goes by the wall clock, and so works while the game is suspended too.
class ReminderAlarm {
public:
    ReminderAlarm(LocalReminders& reminders, const engine::System& system)
        : reminders_(reminders), system_(system) {}

    // Delivers what has fallen due since the last call.
    void poll();

private:
    LocalReminders& reminders_;
    const engine::System& system_;
    std::future<bool> delivery_;
};

}  // namespace host
