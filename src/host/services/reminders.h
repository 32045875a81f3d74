// The local notifications that the game schedules. Showing them is left to a host that has a desktop.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "host/services/context.h"
#include "host/services/reminder_file.h"

namespace host {

// Changes reach the file together, after the event that made them.
class LocalReminders : public engine::Notifications {
public:
    explicit LocalReminders(const ServiceContext& context);
    ~LocalReminders() override { flush(); }

    void cancelAll() override;
    void schedule(const Reminder& reminder) override;

    // Whether one that was scheduled in this run has fallen due since the last asking. Each counts once,
    // so that a desktop that takes no notification is not tried again and again.
    bool takeDue(std::chrono::system_clock::time_point now);

private:
    struct Changes {
        bool cancelled = false;
        std::vector<Reminder> added;
    };

    Changes& changes();
    void flush();

    const ServiceContext& context_;
    std::filesystem::path documents_;
    std::optional<Changes> unsaved_;
    std::set<std::chrono::sys_seconds> moments_;
};

}  // namespace host
