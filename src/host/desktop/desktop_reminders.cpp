#include "host/desktop/desktop_reminders.h"

#include <fmt/format.h>

#include "host/desktop/notifier.h"

namespace host {

bool remind(const std::filesystem::path& documents, const std::filesystem::path& resources,
            std::chrono::system_clock::time_point now) {
    try {
        deliverDueReminder(documents, now, [&](const Reminder& reminder) {
            notifyDesktop(reminder.text,
                          std::filesystem::absolute(resources / reminder.sound).lexically_normal());
        });
        return true;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "duplavo: cannot deliver the reminder: {}\n", error.what());
        return false;
    }
}

void ReminderAlarm::poll() {
    const auto now = system_.now();
    if (!reminders_.takeDue(now)) return;
    const engine::SystemInfo& info = system_.info();
    delivery_ = std::async(std::launch::async, remind, info.documents, info.resources, now);
}

}  // namespace host
