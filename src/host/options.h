// The command line that the game and the driver share, and the machine that it describes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/host.h"

namespace CLI {
class App;
}

namespace host {

struct Options {
    std::filesystem::path documents;
    engine::Size size{360, 640};
    std::string locale = "en_US";
    std::uint64_t seed = 1;
    std::string platform = "Android";
    std::string platformVersion = "13";
    bool offline = false;
    bool demoAds = false;
    engine::Point screenOrigin;       // negative for margins around the content, as some phones have
    std::filesystem::path resources;  // when empty, the assets that came with the program
};

// What `options` holds at this moment become the defaults.
void addOptions(CLI::App& command, Options& options);

// The exit status when the program should end here: after --help or --version, or a mistake, which
// is told in one line on standard error.
std::optional<int> parse(CLI::App& command, int argc, char** argv);

// The assets beside the program, or where installing puts them. Throws when there are none.
std::filesystem::path findResources();

// Creates the documents directory when it is missing. Throws when it cannot be written.
engine::SystemInfo describeSystem(const Options& options);

}  // namespace host
