// A fresh phone for each test: a player at the menu, on a real database file and the real assets.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/jogo.h"
#include "support/PlainSql.h"
#include "support/Player.h"
#include "support/TempDir.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// In the zone of TZ.
inline host::Headless::Date localDate(int year, int month, int day, int hour = 10, int minute = 0) {
    std::tm date{.tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - 1900,
                 .tm_isdst = -1};
    return std::chrono::system_clock::from_time_t(std::mktime(&date));
}

class GameTest : public testing::Test {
protected:
    TempDir documents;
    host::Options options{.documents = documents.path()};
    host::Headless::Date date = localDate(2027, 3, 3);
    Clients clients;
    std::unique_ptr<Player> player;
    TipoJogo type = TipoJogo::UmJogador;
    bool expectsErrors = false;

    void SetUp() override { launch(); }
    void TearDown() override {
        if (player && !expectsErrors) {
            EXPECT_THAT(errors(), IsEmpty());
        }
    }

    // Ends the game if it is running, and starts it again.
    void launch() {
        player.reset();
        player = std::make_unique<Player>(options, date, clients);
        player->waitForMenu();
    }

    Banco& banco() { return player->app.banco; }
    IdMundo id(std::string_view world) { return ObtemMundo(banco(), world); }
    // Only for what no screen shows.
    Jogo& jogo() { return *player->engine.scenes.state<Jogo>(); }

    // Both read the file itself, and give the columns joined by "|".
    std::string sql(const std::string& statement) {
        return PlainSql(documents.path() / "Duplavo.db")(statement);
    }
    std::string row(std::string_view columns, std::string_view table, std::string_view world) {
        return sql(fmt::format("SELECT {} FROM {} WHERE idMundo = {} AND tipoMundo = {}", columns, table,
                               id(world).value_or(0), static_cast<int>(type)));
    }
    std::string progress(std::string_view world) { return row("nivel, tempo", "JogadorMundos", world); }
    std::string savedGame(std::string_view world) {
        return row("nivel, tempo, tempoExtra, cartas, carregar", "jogoSalvo", world);
    }
    std::string bank() { return sql("SELECT tempo, tempoExtra FROM tbTempoExtra"); }

    // Up to the end of the deal, and up to the start of play.
    void deal(std::string_view world, int level = 1, int storedTime = 0) {
        AlteraMundoJogador(banco(), kJogador, id(world), type, level, storedTime);
        player->choose(world, type);
        player->enter();
    }
    void play(std::string_view world, int level = 1, int storedTime = 0) {
        deal(world, level, storedTime);
        player->waitForPlay();
    }
    // Level after level from the one on the table, back to the menu. Gives the last result.
    std::string playToTheEnd() {
        for (;;) {
            player->waitForPlay();
            player->matchAll();
            std::string result = player->result();
            player->waitUntil([&] { return player->result().empty(); });
            if (!player->sees("<< Back")) return result;
            player->memorise();
        }
    }
    void leave() {
        player->tap("<< Back");
        player->waitForMenu();
    }
    void raiseError() {
        expectsErrors = true;
        player->engine.dispatch("test", [] { throw std::runtime_error("raised on purpose"); });
    }

    std::vector<std::string> printed() { return player->events("print", "text"); }
    std::vector<std::string> errors() {
        auto lines = printed();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Erro: "); });
        return lines;
    }
    bool musicPlays() { return player->engine.audio.isPlaying(App::sdBackgroundChannel); }
};
