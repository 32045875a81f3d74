/*
 * Passes each command to the driver, having first written it to the script, then looks through the
 * answer for errors, takes stock of the new frame, and checks the invariants if a level is on.
 * find() and tap() look at that stock, so they know the screen as the latest command left it.
 */
#include "soak/session.h"

#include "soak/play.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

std::ofstream beginScript(const host::Options& options, const fs::path& directory) {
    const fs::path script = directory / "script";
    const fs::path atStart = directory / "documents-at-start";
    fs::copy(options.documents, atStart);
    // The replay uses the driver program that lies beside the running one.
    const fs::path driver = fs::read_symlink("/proc/self/exe").replace_filename("duplavo-drive");
    fmt::print(
        "This replays the game up to the fault:\n"
        "  d=$(mktemp -d); cp {}/* $d; TZ=UTC {} --documents $d --size {}x{} --locale {} --seed {} "
        "--now {}{}{} <{}\n",
        atStart.string(), driver.string(), options.size.width, options.size.height, options.locale,
        options.seed, kStartText, options.offline ? " --offline" : "", options.demoAds ? " --demo-ads" : "",
        script.string());
    return {script};
}

}  // namespace

// script_ is declared before driver_, so the documents are copied before the driver is started on
// them.
Session::Session(const host::Options& options, const fs::path& directory, Tally& tally)
    : script_(beginScript(options, directory)), driver_(options, kStart), invariants_(tally), tally_(tally) {}

void Session::send(const std::string& command) {
    script_ << command << '\n' << std::flush;  // before it runs, since it may crash
    const nlohmann::json answer = driver_.answer(command);
    require(!answer.contains("error"), "the driver does not understand \"{}\"", command);
    for (const auto& event : answer.at("events")) {
        // An event without a text gives an empty line, which passes.
        const std::string line = event.value("text", "");
        const bool error = line.starts_with("Erro: ") || line.starts_with("Database error: ");
        require(!error || command == "fail", "{}", line);
    }
    require(!driver_.host.hasEnded(), "the game has ended: {}", driver_.host.failure().value_or("by itself"));

    screen_ = host::describe(driver_.host.engine.frame());
    if (const Jogo* jogo = level()) invariants_.check(*jogo, screen_);
    ++tally_["commands"];
}

std::optional<Point> Session::find(std::string_view name) const {
    // Goes from the back, where the topmost objects are. A text must match as a whole, a picture
    // only by the end of its path.
    const auto found = std::find_if(screen_.rbegin(), screen_.rend(), [&](const host::Seen& seen) {
        return seen.kind == host::Seen::Kind::Image ? seen.name.ends_with(name) : seen.name == name;
    });
    return found == screen_.rend() ? std::nullopt : std::optional(found->bounds.center());
}

bool Session::tap(std::string_view name) {
    const auto at = find(name);
    if (at) touch("tap", *at);
    return at.has_value();
}

}  // namespace soak
