// A connection of a test's own to a database file, to see and to prepare what the game's code finds there.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

class PlainSql {
public:
    explicit PlainSql(const std::filesystem::path& file) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        db_.reset(db);
    }

    // Runs any number of statements and gives their rows as "a|b; c|d". Throws when one fails.
    std::string operator()(const std::string& sql) const {
        std::string rows;
        if (sqlite3_exec(db_.get(), sql.c_str(), appendRow, &rows, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_.get()));
        }
        return rows;
    }

private:
    static int appendRow(void* target, int count, char** cells, char** /*names*/) {
        auto& rows = *static_cast<std::string*>(target);
        if (!rows.empty()) rows += "; ";
        for (int i = 0; i < count; ++i) {
            if (i > 0) rows += '|';
            rows += cells[i] != nullptr ? cells[i] : "NULL";
        }
        return 0;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_{nullptr, sqlite3_close};
};
