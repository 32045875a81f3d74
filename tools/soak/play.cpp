/*
 * Drives the game through a Player, reads levels and results off the screen, and queries the
 * database file from outside. The steps of play form a chain: playLevel needs a memorised table
 * and stops at the result, and moveOn goes from there to the next table or the menu. winLevel
 * repeats the two until a win and stops at that result, so its caller still has to move on. A
 * SavedFile holds no more than a path, so it can be queried while the game runs.
 */
#include "soak/play.h"

#include "support/PlainSql.h"

namespace soak {
namespace {

// A player who forgets nothing loses only when the computer begins, and is lucky.
constexpr int kMostDefeatsInARow = 30;

std::string ofWorld(std::string_view world) {
    // The name goes between the quotes as it is, so it must not contain a single quote. An unknown
    // world matches no row.
    return fmt::format("idMundo = (SELECT id FROM tbMundos WHERE nome = '{}')", world);
}

}  // namespace

std::string nameOf(TipoJogo type) {
    constexpr std::array kNames{"one player", "against the computer", "against the clock"};
    // The types count from one and the array from zero. A value outside the three throws.
    return kNames.at(static_cast<size_t>(type) - 1);
}

host::Options somePhone(const std::filesystem::path& documents, unsigned seed) {
    constexpr auto kSizes = std::to_array<engine::Size>({{360, 640}, {360, 800}, {600, 800}, {320, 480}});
    constexpr std::array kLocales{"en_US", "pt_BR", "es_ES"};
    // Seed 5, for example, gives the size at 5 % 4 = 1, which is 360 by 800, and the language at 5
    // % 3 = 2, Spanish.
    return {.documents = documents,
            .size = kSizes.at(seed % kSizes.size()),
            .locale = kLocales.at(seed % kLocales.size()),
            .seed = seed};
}

int levelOnScreen(const Player& player) {
    const std::string& word = player.app.allTexto[texto::kNivel];
    for (const host::Seen& seen : player.screen()) {
        // The separator tells the header from other texts that begin with the same word. stoi
        // skips a blank before the number and stops after its digits.
        if (seen.name.starts_with(word) && seen.name.find(" ~ ") != std::string::npos)
            return std::stoi(seen.name.substr(word.size()));
    }
    return 0;
}

bool playLevel(Player& player) {
    player.waitForPlay();
    player.matchAll();
    return !player.result().ends_with(player.app.allTexto[texto::kNivelPerdido]);
}

bool moveOn(Player& player) {
    player.waitForNextLevel();
    if (levelOnScreen(player) > 0) return true;
    player.waitForMenu();
    return false;
}

void winLevel(Player& player) {
    for (int defeats = 0; !playLevel(player); ++defeats) {
        // The count is of earlier defeats, so 30 in a row are borne and the next one throws.
        require(defeats < kMostDefeatsInARow, "the computer cannot be beaten");
        // A defeat can lead to a new table or back to the menu; from the menu the world has to be
        // entered again.
        if (!moveOn(player)) player.enter();
    }
}

void leave(Player& player) {
    player.tap(player.app.allTexto[texto::kVoltar]);
    player.waitForMenu();
}

void playTraining(Player& player) {
    // On a short screen its button has to be scrolled to.
    const std::string& button = player.app.allTexto[texto::kComoJogar];
    // The wheel turns over this point, just above the banner. The button is in reach once its
    // centre is higher than that, clear of the banner.
    const Point panel{player.app._CentroX, player.app.topoDoBanner() - 30};
    const auto inReach = [&] {
        return player.sees(button) && player.find(button).bounds.center().y < panel.y;
    };
    for (int notches = 0; notches < 20 && !inReach(); ++notches) player.engine.input.wheel(panel, -1);
    player.tap(button);
    do {
        player.followGuide();
    } while (moveOn(player));
}

std::vector<std::string> printed(Player& player, std::string_view start) {
    auto lines = player.events("print", "text");
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
    return lines;
}

void requireNoErrors(Player& player) {
    for (const char* start : {"Erro: ", "Database error: "}) {
        const auto lines = printed(player, start);
        require(lines.empty(), "{}", fmt::join(lines, "\n"));
    }
}

std::string SavedFile::sql(const std::string& statements) const {
    return PlainSql(path)(statements);
}

std::string SavedFile::row(std::string_view columns, std::string_view table, std::string_view world,
                           TipoJogo type) const {
    return sql(fmt::format("SELECT {} FROM {} WHERE idJogador = 1 AND {} AND tipoMundo = {}", columns, table,
                           ofWorld(world), static_cast<int>(type)));
}

int SavedFile::level(std::string_view world, TipoJogo type) const {
    // The one column comes back as a bare number. Without a matching row the text is empty, and
    // stoi throws.
    return std::stoi(row("nivel", "JogadorMundos", world, type));
}

void SavedFile::setLevel(std::string_view world, int level) const {
    // Both tables must change together, since requireSound rejects a saved game whose level
    // differs from its world's.
    for (const char* table : {"JogadorMundos", "jogoSalvo"})
        sql(fmt::format("UPDATE {} SET nivel = {} WHERE {}", table, level, ofWorld(world)));
}

void SavedFile::requireSound() const {
    requireEqual("the integrity check", sql("PRAGMA integrity_check"), "ok");
    requireEqual("the list of saved games on another level than their world",
                 sql("SELECT idMundo, p.nivel, s.nivel FROM JogadorMundos p JOIN jogoSalvo s "
                     "USING (idMundo, tipoMundo) WHERE p.nivel != s.nivel"),
                 "");
}

SavedFile freshFile(const std::filesystem::path& documents) {
    std::filesystem::create_directories(documents);
    // The database object lives no longer than this function, so the caller gets a file that this
    // process no longer holds open through it.
    Banco banco([](const std::string&) {});
    require(!IniciaDB(banco, documents, Lingua::en, [] {}), "a fresh file reads as damaged");
    return SavedFile(documents);
}

}  // namespace soak
