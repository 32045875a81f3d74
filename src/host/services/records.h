// The player's times and achievements, as the local game services keep them.
#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/services.h"

namespace host {

struct Records {
    std::map<std::string, std::vector<std::int64_t>> times;  // by board: milliseconds, as they were posted
    std::map<std::string, std::string> unlocked;             // by achievement: the local date, YYYY-MM-DD
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Records, times, unlocked)

// Fastest first, as hh:mm:ss.
std::vector<engine::GameServices::Score> bestScores(const Records& records, const std::string& board,
                                                    int limit);

// The user's login name.
std::string playerName();

}  // namespace host
