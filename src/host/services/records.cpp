/*
 * Ranks and formats the posted times for display, and finds a name for the player.
 */
#include "host/services/records.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>

namespace host {
namespace {

// Fractions of a second are dropped: 3725999 ms becomes 01:02:05. Hours do not wrap at 24.
std::string formatTime(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::vector<engine::GameServices::Score> bestScores(const Records& records, const std::string& board,
                                                    int limit) {
    const auto posted = records.times.find(board);
    if (posted == records.times.end()) return {};
    // Sorts a copy, so the records keep the order of posting.
    std::vector<std::int64_t> times = posted->second;
    std::sort(times.begin(), times.end());

    const std::string player = playerName();
    std::vector<engine::GameServices::Score> scores;
    // A limit of zero or less gives no scores. Equal times still get successive ranks.
    for (int i = 0; i < limit && i < std::ssize(times); ++i) {
        scores.push_back({.formatted = formatTime(times[i]), .rank = i + 1, .player = player});
    }
    return scores;
}

std::string playerName() {
    for (const char* variable : {"LOGNAME", "USER"}) {
        if (const char* name = std::getenv(variable); name != nullptr && *name != '\0') return name;
    }
    // Reached only when both variables are unset or empty.
    const passwd* account = getpwuid(getuid());
    return account != nullptr ? account->pw_name : "player";
}

}  // namespace host
