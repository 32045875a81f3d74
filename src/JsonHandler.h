// Tables kept as JSON files, in the documents directory or among the app's resources.
//
// A table with just the keys 1 to n is an array and any other an object, whose number keys come back as
// texts. A behaviour table is not saved.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "table.h"

struct JsonHandler {
    std::filesystem::path documents;
    std::filesystem::path resources;
    std::function<void(const std::string& line)> print;

    // False, with the old file as it was, when the file cannot be written or JSON cannot hold the table: a
    // cycle, a number that is not finite, a text that is not UTF-8, a key that is neither text nor number.
    [[nodiscard]] bool saveTable(const Table& table, const std::string& name) const;

    // Null when the file cannot be read or does not hold a JSON object or array of reasonable depth.
    [[nodiscard]] TableRef loadTable(const std::string& name) const;

    // The same among the resources. The folder is put before the name as it is, with no separator added.
    [[nodiscard]] bool saveTableFromDir(const Table& table, const std::string& name,
                                        const std::string& folder) const;
    [[nodiscard]] TableRef loadTableFromDir(const std::string& name, const std::string& folder) const;
};
