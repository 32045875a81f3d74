// The pending reminders, kept in the documents directory so that they outlive the run.
// The game and `--remind` may use the file at the same moment; they take turns.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/services.h"
#include "host/services/json_file.h"

namespace host {

using Reminder = engine::Notifications::Reminder;

// Hands the pending reminders to `edit`, and stores what it leaves. Throws when that cannot be done.
// `print` is told of a damaged file that is set aside.
void editReminders(const std::filesystem::path& documents, const Print& print,
                   const std::function<void(std::vector<Reminder>&)>& edit);

// Shows the latest reminder that is due, and forgets all that are. If `show` throws, they are kept.
void deliverDueReminder(const std::filesystem::path& documents, std::chrono::system_clock::time_point now,
                        const std::function<void(const Reminder&)>& show);

}  // namespace host
