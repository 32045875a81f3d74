/*
 * Turns the command line into Options, and Options into the system description that the engine
 * receives. addOptions must register the options before parse runs; the values land in the
 * caller's Options during parsing, and bad ones come back as an exit status. describeSystem then
 * locates the assets and prepares the documents directory, reporting failures by exception.
 */
#include "host/options.h"

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstring>

#include "config.h"
#include "host/streams.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 4000;

// The whole text must be a number that fits the type. Blanks, a leading plus, trailing characters
// and overflow all give nothing, and so does a minus sign for an unsigned type.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

engine::Size parseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        // Unreadable digits become 0, which is below the smallest side, so one range check refuses
        // both kinds of mistake.
        const int length = wholeNumber<int>(digits).value_or(0);
        if (length >= kSmallestSide && length <= kLargestSide) return static_cast<float>(length);
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    };
    // The first x divides the text: 360x640 gives 360 and 640, while 360x640x2 leaves 640x2 as the
    // second side, which is refused. A square passes the check below.
    const size_t cross = text.find('x');
    const engine::Size size{side(text.substr(0, cross)),
                            side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
    if (size.width > size.height)
        throw CLI::ValidationError("--size", "the screen cannot be wider than it is high");
    return size;
}

std::uint64_t parseSeed(std::string_view text) {
    if (const auto seed = wholeNumber<std::uint64_t>(text)) return *seed;
    throw CLI::ValidationError("--seed", "expected a whole number, 0 or more");
}

void prepareDocuments(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    // Making files in a directory takes both write and search permission. The check is skipped
    // when creation failed, so that the first error is the one reported.
    if (!error && access(directory.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(fmt::format("cannot write to the documents directory {}: {}",
                                             directory.string(), error.message()));
    }
}

}  // namespace

// The command keeps references to `options`, which must therefore live until parsing is over. An
// option that is not given leaves its field as it was. A ValidationError thrown by the size or
// seed callback surfaces in parse, as a ParseError.
void addOptions(CLI::App& command, Options& options) {
    command.set_version_flag("--version", fmt::format("{} {}", config::appName, config::appVersion));
    command.add_option("--documents", options.documents, "Where progress is kept")->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "The content area, in content units (360x640)")
        ->type_name("WxH");
    command.add_option("--locale", options.locale, "The device's locale, such as pt_BR")->type_name("NAME");
    command
        .add_option_function<std::string>(
            "--seed", [&](const std::string& text) { options.seed = parseSeed(text); },
            "Fixes every random draw")
        ->type_name("N");
    command.add_option("--platform", options.platform, "The platform to report (Android)")->type_name("NAME");
    command.add_option("--platform-version", options.platformVersion, "Its version (13)")->type_name("V");
    command.add_flag("--offline", options.offline, "The game services report the player as not connected");
    command.add_flag("--demo-ads", options.demoAds, "Show labelled sample ads");
}

std::optional<int> parse(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        return command.exit(request);
    } catch (const CLI::ParseError& mistake) {
        complain(fmt::format("{} (see --help)", mistake.what()));
        return 2;
    }
}

fs::path findResources() {
    // The link names the running executable, so the search depends neither on the working
    // directory nor on how the program was called.
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& candidate : {home / "assets", home / DUPLAVO_INSTALLED_ASSETS}) {
        if (fs::is_directory(candidate)) return candidate;
    }
    throw std::runtime_error(fmt::format("the assets directory {} is missing", (home / "assets").string()));
}

engine::SystemInfo describeSystem(const Options& options) {
    // Assets are looked up before the documents directory is touched, so a failed search creates
    // nothing. A path given in the options is taken without a check here.
    const fs::path resources = options.resources.empty() ? findResources() : options.resources;
    prepareDocuments(options.documents);
    // The language is the part of the locale before the first separator: pt_BR gives pt, and a
    // locale without one is kept whole.
    return {.content = options.size,
            .screenOrigin = options.screenOrigin,
            .platformName = options.platform,
            .platformVersion = options.platformVersion,
            .language = options.locale.substr(0, options.locale.find_first_of("_-.@")),
            .documents = options.documents,
            .resources = resources,
            .seed = options.seed};
}

}  // namespace host
