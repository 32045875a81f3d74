// What several suites do with the game: whole levels, and a look into the file.
#pragma once

#include <array>

#include "soak/job.h"
#include "support/Player.h"

namespace soak {

inline constexpr std::array kTypes{TipoJogo::UmJogador, TipoJogo::ContraComputador, TipoJogo::ContraOTempo};

// Every run starts at this moment, in UTC, so that a seed always gives the same game.
inline constexpr std::string_view kStartText = "2027-03-03T10:00:00";
inline constexpr host::Headless::Date kStart = std::chrono::sys_days(std::chrono::year(2027) / 3 / 3) + 10h;

std::string nameOf(TipoJogo type);

// Short, tall and wide screens in the three languages, taken in turn by the seed.
host::Options somePhone(const std::filesystem::path& documents, unsigned seed);

// The level that the header shows; 0 when no level is on the screen.
int levelOnScreen(const Player& player);
// Plays the level just memorised up to its result. Whether it was won.
bool playLevel(Player& player);
// From a level's result to the next table, memorised, or to the menu. Whether there is a table.
bool moveOn(Player& player);
// Plays the level just memorised, as often as it takes, up to the result that says it is won.
void winLevel(Player& player);
void leave(Player& player);
// From the menu through both of its levels, and back.
void playTraining(Player& player);

// The console lines that start so.
std::vector<std::string> printed(Player& player, std::string_view start);
// No unhandled error and no failed statement, since the events were last forgotten.
void requireNoErrors(Player& player);

// The game's file as another program sees it. Rows come as "a|b; c|d".
struct SavedFile {
    explicit SavedFile(const std::filesystem::path& documents) : path(documents / "Duplavo.db") {}

    std::filesystem::path path;

    std::string sql(const std::string& statements) const;
    std::string row(std::string_view columns, std::string_view table, std::string_view world,
                    TipoJogo type) const;
    int level(std::string_view world, TipoJogo type) const;
    // In all three game types.
    void setLevel(std::string_view world, int level) const;
    // It is undamaged, and every saved game is of the level that its world has reached.
    void requireSound() const;
};

// The file as a first start leaves it.
SavedFile freshFile(const std::filesystem::path& documents);

}  // namespace soak
