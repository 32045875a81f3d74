// The fixture of the database tests: launches of the game on one documents directory.
#pragma once

#include <gmock/gmock.h>

#include "db/db.h"
#include "files.h"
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

    // A file from before the game against the clock, the Roman numerals and the present levels.
    void writeEarlyFile() const {
        sql(R"(
            BEGIN;
            CREATE TABLE Jogador (id INTEGER PRIMARY KEY autoincrement, nome STRING, somMusica INTEGER, somJogo INTEGER);
            CREATE TABLE versaoJogo (versao STRING);
            CREATE TABLE tbMundos (id INTEGER PRIMARY KEY autoincrement, nome STRING, levelMax INTEGER);
            CREATE TABLE tbItensMundo (id INTEGER PRIMARY KEY autoincrement, idMundo INTEGER, nivel INTEGER,
                                       itemA STRING, itemB String);
            CREATE TABLE JogadorMundos (id INTEGER PRIMARY KEY autoincrement, idJogador INTEGER, idMundo INTEGER,
                                        tipoMundo INTEGER, nivel INTEGER, tempo INTEGER);
            INSERT INTO Jogador VALUES (1, 'JOGADOR', 0, 1);
            INSERT INTO versaoJogo VALUES ('1.0');
            INSERT INTO tbMundos VALUES (1, 'Música', 9), (2, 'Números', 10), (3, 'Notas Musicais II', 6),
                                        (4, 'Letras', 13), (5, 'Placas II', 26), (6, 'Frutas I', 20);
            INSERT INTO tbItensMundo VALUES (1, 1, 1, 'C', 'Dó'), (2, 2, 1, '1', 'I'), (3, 3, 1, 'C', 'sounds/C.mp3');
            INSERT INTO JogadorMundos (idJogador, idMundo, tipoMundo, nivel, tempo) VALUES
                (1, 1, 1, 5, 300), (1, 1, 2, 1, 0), (1, 2, 1, 3, 40), (1, 2, 2, 2, 7), (1, 3, 1, 1, 0),
                (1, 3, 2, 1, 0), (1, 4, 2, 4, 9), (1, 5, 1, 26, 900), (1, 5, 2, 1, 0), (1, 6, 1, 8, 50);
            COMMIT;)");
    }
};
