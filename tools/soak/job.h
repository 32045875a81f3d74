// A job of the soak test: one trial, run in a process and a directory of its own.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace soak {

// How often each thing worth knowing has happened.
using Tally = std::map<std::string, long>;

// A job fails by throwing, crashing or hanging. Its directory is then kept, and what it printed is shown.
struct Job {
    std::string name;
    bool inShortRun = false;
    std::function<void(const std::filesystem::path& directory, Tally& tally)> run;
};

struct Suite {
    std::vector<Job> jobs;
    std::vector<std::string> mustReach;  // a run that never tallies one of these has proved too little
};

Suite everyLevel(unsigned seed);
Suite randomPlay(unsigned seed);
Suite kills(unsigned seed);
Suite badFiles(unsigned seed);
Suite badMachine(unsigned seed);

template <class... Args>
void require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(otherwise, std::forward<Args>(args)...));
}

inline void requireEqual(std::string_view what, const std::string& actual, const std::string& expected) {
    require(actual == expected, R"({} is "{}" instead of "{}")", what, actual, expected);
}

}  // namespace soak
