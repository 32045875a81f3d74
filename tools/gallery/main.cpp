// duplavo-gallery: a window with every kind of engine object, or with every component of the UI kit.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/shape.h"
#include "engine/text.h"
#include "host/desktop/desktop.h"
#include "pages.h"

namespace {

void show(const std::string& pageName) {
    // Nothing is saved, so the player's own documents are left out of it.
    host::Desktop desktop({.documents = std::filesystem::temp_directory_path(), .size = gallery::kPageSize});
    engine::Engine& engine = desktop.engine;
    vardel::Vardel kit(engine);

    const engine::Rect screen = engine.screen();
    // Added before anything else on the stage, so that the pages are drawn over it.
    engine::newShape(engine.stage,
                     {.at = screen.center(),
                      .size = screen.size(),
                      .fill = engine::Paint::gradient({0.2F, 0.4F, 0.6F}, {0.6F, 0.45F, 0.3F})});
    const auto status = engine::newText(engine.stage, {.at = {screen.center().x, screen.bottom - 14}});
    // The pages copy this into their callbacks. It holds `status` itself but only refers to the
    // engine, so no callback may run once `desktop` is gone.
    const gallery::Report report = [status, &engine](const std::string& line) {
        status->setText(line);
        engine.system.print(line);
    };

    // main lets only "engine" and "kit" through, so the other branch stands for "engine". A new
    // page needs its name there and a branch here.
    if (pageName == "kit") {
        gallery::showKitPage(kit, engine.stage, report);
    } else {
        gallery::showEnginePage(engine.stage, report);
    }
    // Has to be called from here, while the kit and the engine that the callbacks refer to still
    // exist.
    desktop.run();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App command("Shows what the engine and the UI kit can draw.", "duplavo-gallery");
    std::string page = "engine";
    command.add_option("--page", page, "The page to show")
        ->check(CLI::IsMember({"engine", "kit"}))
        ->capture_default_str();
    if (const auto status = host::parse(command, argc, argv)) return *status;

    show(page);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "duplavo-gallery: {}\n", error.what());
    return 1;
}
