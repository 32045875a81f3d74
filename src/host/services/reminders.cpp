#include "host/services/reminders.h"

#include <fmt/chrono.h>

#include "host/services/json_file.h"

template <>
struct nlohmann::adl_serializer<host::Reminder> {
    static void to_json(json& entry, const host::Reminder& reminder) {
        entry = {{"utc", reminder.utc.time_since_epoch().count()},
                 {"text", reminder.text},
                 {"badge", reminder.badge},
                 {"sound", reminder.sound}};
    }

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

constexpr const char* kFileName = "reminders.json";

}  // namespace

LocalReminders::LocalReminders(const ServiceContext& context)
    : context_(context), documents_(context.engine.system.info().documents) {}

void LocalReminders::cancelAll() {
    context_.journal({{"event", "reminders-cancel"}});
    changes() = {.cancelled = true};
}

void LocalReminders::schedule(const Reminder& reminder) {
    const std::tm utc = fmt::gmtime(std::time_t{reminder.utc.time_since_epoch().count()});
    context_.journal(
        {{"event", "reminder"}, {"utc", fmt::format("{:%Y-%m-%dT%H:%M:%S}", utc)}, {"text", reminder.text}});
    changes().added.push_back(reminder);
}

LocalReminders::Changes& LocalReminders::changes() {
    if (!unsaved_) {
        unsaved_ = Changes{};
        context_.later(engine::Millis{0}, [this] { flush(); });
    }
    return *unsaved_;
}

// The file is read again because `--remind` may have changed it meanwhile.
void LocalReminders::flush() {
    const auto made = std::exchange(unsaved_, std::nullopt);
    if (!made) return;
    const auto file = documents_ / kFileName;
    auto pending = loadJsonFile<std::vector<Reminder>>(file);
    if (pending) {
        if (made->cancelled) pending->clear();
        pending->insert(pending->end(), made->added.begin(), made->added.end());
    }
    if (!pending || !saveJsonFile(file, *pending)) fmt::print(stderr, "cannot write {}\n", file.string());
}

}  // namespace host
