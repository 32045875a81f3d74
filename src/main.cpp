// The game in a desktop window.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "host/desktop/desktop.h"
#include "host/services/local_services.h"
#include "startup.h"

namespace {

void play(const host::Options& options) {
    host::Desktop desktop(options);
    host::LocalServices services(desktop.engine, options, [](const nlohmann::json&) {});
    App app{desktop.engine, services.clients()};
    services.setLanguageSource([&app] { return app.setLanguage; });
    iniciaApp(app);
    desktop.run();
}

}  // namespace

int main(int argc, char** argv) try {
    host::Options options = host::desktopDefaults();
    CLI::App command("Duplavo, a memory card game.", "duplavo");
    host::addOptions(command, options);
    if (const auto status = host::parse(command, argc, argv)) return *status;

    play(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "duplavo: {}\n", error.what());
    return 1;
}
