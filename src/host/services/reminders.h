// The pending reminders, kept in the documents directory so that they outlive the run.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/services.h"
#include "host/services/context.h"

namespace host {

using Reminder = engine::Notifications::Reminder;

// Changes reach the file together, after the event that made them.
class LocalReminders : public engine::Notifications {
public:
    explicit LocalReminders(const ServiceContext& context);
    ~LocalReminders() override { flush(); }

    void cancelAll() override;
    void schedule(const Reminder& reminder) override;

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
};

}  // namespace host
