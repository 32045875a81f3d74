/*
 * Fills list screens from the player's records, in the screen's language. listLeaderboards adds
 * one section for each board that has an entry in the records, and boardName leads from its id
 * through the configuration to the world's name in the menu. listAchievements adds a single
 * section that goes through the configured achievements and marks the unlocked ones. Both append
 * to screen.sections and leave what is already there.
 */
#include "host/services/game_screens.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "config.h"
#include "texts/carrossel.h"
#include "texts/textos.h"

namespace host {
namespace {

constexpr int kTimesPerBoard = 5;
constexpr std::array kMedals = {palette::kGold, palette::kSilver, palette::kBronze};

constexpr Traducao kNoTimes{"Ainda não há tempos.\nTermine um mundo e marque o seu.",
                            "Todavía no hay tiempos.\nTermina un mundo y marca el tuyo.",
                            "No times yet.\nFinish a world to set one."};
// Filled in through fmt::runtime, so the holes are not checked when compiling. Every language
// needs them in the order unlocked, then total.
constexpr Traducao kTally{"{} de {} desbloqueadas", "{} de {} desbloqueados", "{} of {} unlocked"};
constexpr Traducao kUnlockedOn{"Desbloqueada em {}", "Desbloqueado el {}", "Unlocked on {}"};
constexpr Traducao kLocked{"Bloqueada", "Bloqueado", "Locked"};

// The Portuguese name is the achievement's key.
constexpr auto kAchievementNames = std::to_array<Traducao>({
    {"Treino", "Entrenamiento", "Training"},
    {"Um Mundo", "Un Mundo", "One World"},
    {"Quatro Mundos", "Cuatro Mundos", "Four Worlds"},
    {"Todos os Mundos", "Todos los Mundos", "All Worlds"},
    {"Jogador x Computador", "Jugador x Computadora", "Player vs Computer"},
    {"Um Mundo Contra o Tempo", "Un Mundo Contra el Tiempo", "One World Against Time"},
});

// A key without an entry in the table is shown as it is, so a newly configured achievement still
// gets a label.
std::string achievementName(std::string_view key, Lingua language) {
    const auto* name = std::ranges::find(kAchievementNames, key, &Traducao::pt);
    return name != kAchievementNames.end() ? (*name)[language] : std::string(key);
}

// The menu breaks long names, and centres them with blanks.
std::string onOneLine(const std::string& text) {
    // Reading word by word drops line breaks and runs of blanks alike: "  Um\n Mundo" becomes "Um
    // Mundo".
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) line += (line.empty() ? "" : " ") + word;
    return line;
}

// A board goes by its world's name in the menu. A player's database may hold an id that this build
// no longer knows.
std::string boardName(const std::string& id, const Textos& texts) {
    const auto* board = std::ranges::find(config::leaderboards, id, &config::ServiceId::id);
    // Each step has its own fallback: an unknown id is shown itself, and a board without a world
    // in the menu shows its key.
    if (board == config::leaderboards.end()) return id;
    const auto* world = std::ranges::find(kCarrossel, board->key, &MundoDoMenu::mundo);
    return world != kCarrossel.end() ? onOneLine(texts[world->rotulo]) : std::string(board->key);
}

}  // namespace

void listLeaderboards(ListScreen& screen, const Records& records) {
    const Textos texts = montaTextos(screen.language, texto::kCliqueNoMundo);
    for (const auto& [id, times] : records.times) {
        ListSection section{.heading = boardName(id, texts)};
        for (const auto& score : bestScores(records, id, kTimesPerBoard)) {
            // The medal goes by the row's place, counted from 0, while the number shown is the
            // score's rank. From the fourth row on the badge is faint.
            const size_t place = section.rows.size();
            section.rows.push_back({.badge = std::to_string(score.rank),
                                    .badgeColor = place < kMedals.size() ? kMedals[place] : palette::kFaint,
                                    .label = score.player,
                                    .value = score.formatted});
        }
        screen.sections.push_back(std::move(section));
    }
    // The records go by id, so the order that the player sees has to be made from the finished
    // headings.
    std::ranges::sort(screen.sections, {}, &ListSection::heading);
    if (screen.sections.empty()) screen.notice = kNoTimes[screen.language];
}

void listAchievements(ListScreen& screen, const Records& records) {
    ListSection section;
    int count = 0;
    // Going by the configuration lists the locked ones too. An unlocked id that is not configured
    // gets no row and is not counted.
    for (const config::ServiceId& achievement : config::achievements) {
        ListRow row{.badgeColor = palette::kFaint,
                    .label = achievementName(achievement.key, screen.language),
                    .detail = kLocked[screen.language]};
        if (const auto date = records.unlocked.find(std::string(achievement.id));
            date != records.unlocked.end()) {
            row.badgeColor = palette::kGold;
            row.detail = fmt::format(fmt::runtime(kUnlockedOn[screen.language]), date->second);
            ++count;
        }
        section.rows.push_back(std::move(row));
    }
    // Set after the loop, when both the count and the number of rows are known.
    section.heading = fmt::format(fmt::runtime(kTally[screen.language]), count, section.rows.size());
    screen.sections.push_back(std::move(section));
}

}  // namespace host
