/*
 * Changes the reminder file as one locked step: read, edit, compare, write. Delivery is just such
 * an edit, which shows one reminder and erases those that are due.
 */
#include "host/services/reminder_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "host/streams.h"

template <>
struct nlohmann::adl_serializer<host::Reminder> {
    static void to_json(json& entry, const host::Reminder& reminder) {
        entry = {{"utc", reminder.utc.time_since_epoch().count()},
                 {"text", reminder.text},
                 {"badge", reminder.badge},
                 {"sound", reminder.sound}};
    }

    // A missing key or a wrong type throws a JSON exception, which makes loadJsonFile set the
    // whole file aside.
    static void from_json(const json& entry, host::Reminder& reminder) {
        reminder = {
            .utc = std::chrono::sys_seconds(std::chrono::seconds(entry.at("utc").get<std::int64_t>())),
            .text = entry.at("text"),
            .badge = entry.at("badge"),
            .sound = entry.at("sound")};
    }
};

namespace host {
namespace {

namespace fs = std::filesystem;

// It is the directory that is locked, because the file is a new one after every change.
// Where locks cannot be had, the worst outcome is a reminder too many.
class DirectoryLock {
public:
    // Waits until any other holder is done. If the directory cannot be opened, the edit goes on
    // without a lock.
    explicit DirectoryLock(const fs::path& directory)
        : descriptor_(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
    }
    // Closing the descriptor also releases the lock.
    ~DirectoryLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int descriptor_;
};

}  // namespace

void editReminders(const fs::path& documents, const Print& print,
                   const std::function<void(std::vector<Reminder>&)>& edit) {
    // Must be held from the read to the write. Otherwise two processes could read the same list,
    // and the later write would undo the earlier one.
    const DirectoryLock lock(documents);
    const fs::path file = documents / "reminders.json";
    auto pending = loadJsonFile<std::vector<Reminder>>(file, print);

    // Compared as JSON, so an edit that changes nothing leaves the file untouched.
    const nlohmann::json before = pending;
    edit(pending);
    const nlohmann::json after = pending;
    if (after != before && !saveJsonFile(file, after))
        throw std::runtime_error("cannot write " + file.string());
}

void deliverDueReminder(const fs::path& documents, std::chrono::system_clock::time_point now,
                        const std::function<void(const Reminder&)>& show) {
    editReminders(documents, complain, [&](std::vector<Reminder>& pending) {
        std::ranges::stable_sort(pending, {}, &Reminder::utc);
        // Points at the first reminder still ahead. At 12:00:05.7 one set for 12:00:05 is due and
        // one for 12:00:06 is not.
        const auto firstAhead = std::ranges::upper_bound(
            pending, std::chrono::floor<std::chrono::seconds>(now), {}, &Reminder::utc);
        // Showing comes before erasing, and an exception from `show` leaves editReminders before
        // it saves.
        if (firstAhead != pending.begin()) show(*std::prev(firstAhead));
        pending.erase(pending.begin(), firstAhead);
    });
}

}  // namespace host
