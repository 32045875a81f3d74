// The fixture of the database tests: launches of the game on one documents directory.
#pragma once

#include <gmock/gmock.h>

#include "db/db.h"
#include "files.h"
#include "support/EarlyFile.h"
#include "support/PlainSql.h"
#include "support/TempDir.h"

struct DatabaseTest : testing::Test {
    TempDir dir;
    std::filesystem::path file = dir.path() / "Duplavo.db";
    std::vector<std::string> console;
    Banco banco{[this](const std::string& line) { console.push_back(line); }};

    // Gives the path of a damaged file that was set aside.
    std::optional<std::filesystem::path> launch(Lingua device = Lingua::en) {
        console.clear();
        return IniciaDB(banco, dir.path(), device, [this] { console.emplace_back("last steps"); });
    }

    std::string sql(const std::string& statements) const { return PlainSql(file)(statements); }

    [[nodiscard]] std::string bytes() const { return files::read(file).value_or(""); }

    // Every row of every table.
    [[nodiscard]] std::string contents() const {
        return sql(
            sql("SELECT 'SELECT ''' || name || ''', * FROM ' || name FROM sqlite_master WHERE type = 'table' "
                "ORDER BY name"));
    }

    static std::string idOf(const std::string& world) {
        return "(SELECT id FROM tbMundos WHERE nome = '" + world + "')";
    }

    // Type, level and time of each of the world's progress rows.
    [[nodiscard]] std::string progressOf(const std::string& world) const {
        return sql("SELECT tipoMundo, nivel, tempo FROM JogadorMundos WHERE idMundo = " + idOf(world) +
                   " ORDER BY 1");
    }

    // How many progress rows and saved games there are.
    [[nodiscard]] std::string rowCounts() const {
        return sql("SELECT (SELECT count(*) FROM JogadorMundos), (SELECT count(*) FROM jogoSalvo)");
    }

    void writeEarlyFile() const { sql(kEarlyFile); }
};
