/*
 * Gathers the game's scheduling calls in memory and writes them to the reminder file in one edit.
 * The first change queues a flush, and later ones join it until it runs.
 */
#include "host/services/reminders.h"

#include <fmt/chrono.h>

#include <utility>

namespace host {

LocalReminders::LocalReminders(const ServiceContext& context)
    : context_(context), documents_(context.engine.system.info().documents) {}

void LocalReminders::cancelAll() {
    context_.journal({{"event", "reminders-cancel"}});
    moments_.clear();
    // Replaces what was gathered so far, so additions not yet saved are dropped too. Scheduling A,
    // cancelling, then scheduling B leaves only B.
    changes() = {.cancelled = true};
}

void LocalReminders::schedule(const Reminder& reminder) {
    const std::tm utc = fmt::gmtime(std::time_t{reminder.utc.time_since_epoch().count()});
    context_.journal(
        {{"event", "reminder"}, {"utc", fmt::format("{:%Y-%m-%dT%H:%M:%S}", utc)}, {"text", reminder.text}});
    moments_.insert(reminder.utc);
    changes().added.push_back(reminder);
}

bool LocalReminders::takeDue(std::chrono::system_clock::time_point now) {
    const auto firstAhead = moments_.upper_bound(std::chrono::floor<std::chrono::seconds>(now));
    if (firstAhead == moments_.begin()) return false;
    moments_.erase(moments_.begin(), firstAhead);
    // Saves first, so that a caller who then reads the file finds the reminder that fell due.
    flush();
    return true;
}

LocalReminders::Changes& LocalReminders::changes() {
    if (!unsaved_) {
        unsaved_ = Changes{};
        context_.later(engine::Millis{0}, [this] { flush(); });
    }
    return *unsaved_;
}

// The game asks for no answer, so a failure is only told on the console.
void LocalReminders::flush() {
    // Taking the changes out first makes a second flush do nothing. It also means that changes
    // which fail to save are not tried again.
    const auto made = std::exchange(unsaved_, std::nullopt);
    if (!made) return;
    const auto print = std::bind_front(&ServiceContext::print, &context_);
    try {
        editReminders(documents_, print, [&](std::vector<Reminder>& pending) {
            if (made->cancelled) pending.clear();
            pending.insert(pending.end(), made->added.begin(), made->added.end());
        });
    } catch (const std::runtime_error& error) {
        print(error.what());
    }
}

}  // namespace host
