// The game in a desktop window.
#include <CLI/CLI.hpp>

#include "host/desktop/desktop.h"
#include "host/desktop/desktop_reminders.h"
#include "host/services/local_services.h"
#include "host/streams.h"
#include "startup.h"

namespace {

void play(const host::Options& options) {
    // The order of these locals matters: each later one uses an earlier one, and they are
    // destroyed in reverse.
    host::Desktop desktop(options);
    host::LocalServices services(desktop.engine, options, [](const nlohmann::json&) {});
    App app{desktop.engine, services.clients()};
    // Passed as a function, so that a language chosen during play is seen too.
    services.setLanguageSource([&app] { return app.setLanguage; });
    iniciaApp(app);
    host::ReminderAlarm alarm(services.reminders(), desktop.engine.system);
    desktop.run([&alarm] { alarm.poll(); });
}

}  // namespace

// The try spans the whole body, so an exception from parsing, start-up or play ends in a message
// and exit status 1.
int main(int argc, char** argv) try {
    host::secureStreams();
    host::Options options = host::desktopDefaults();
    CLI::App command("Duplavo, a memory card game.", "duplavo");
    host::addOptions(command, options);
    bool remind = false;
    command.add_flag("--remind", remind, "Show the reminder that is due, if any, and exit");
    if (const auto status = host::parse(command, argc, argv)) return *status;

    // Returns before `play`, with 0 when `host::remind` gives true and 1 otherwise.
    if (remind) {
        const auto now = std::chrono::system_clock::now();
        return host::remind(options.documents, host::findResources(), now) ? 0 : 1;
    }
    play(options);
    return 0;
} catch (const std::exception& error) {
    host::complain(error.what());
    return 1;
}
