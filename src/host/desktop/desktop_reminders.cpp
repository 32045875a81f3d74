/*
 * Turns a due reminder into a desktop notification, either directly through remind or from the
 * running game, where ReminderAlarm::poll hands the same function to another thread.
 */
#include "host/desktop/desktop_reminders.h"

#include <fmt/format.h>

#include "host/desktop/notifier.h"
#include "host/streams.h"

namespace host {

bool remind(const std::filesystem::path& documents, const std::filesystem::path& resources,
            std::chrono::system_clock::time_point now) {
    try {
        deliverDueReminder(documents, now, [&](const Reminder& reminder) {
            // The path is made absolute because the process that plays the sound has its own
            // working directory.
            notifyDesktop(reminder.text,
                          std::filesystem::absolute(resources / reminder.sound).lexically_normal());
        });
        return true;
    } catch (const std::runtime_error& error) {
        complain(fmt::format("cannot deliver the reminder: {}", error.what()));
        return false;
    }
}

void ReminderAlarm::poll() {
    const auto now = system_.now();
    if (!reminders_.takeDue(now)) return;
    const engine::SystemInfo& info = system_.info();
    // The future must be kept: dropping one from std::async waits for its task. Replacing it waits
    // for the previous delivery too, so two never overlap.
    delivery_ = std::async(std::launch::async, remind, info.documents, info.resources, now);
}

}  // namespace host
