// A value kept in a JSON file of the documents directory.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "files.h"

namespace host {

// A missing file holds the empty value. So does a damaged one, once it is set aside; when even that
// fails there is no value, and the caller must leave the file alone.
template <class Value>
std::optional<Value> loadJsonFile(const std::filesystem::path& path) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return Value{};
    try {
        return nlohmann::json::parse(files::read(path).value_or("")).get<Value>();
    } catch (const nlohmann::json::exception&) {
        return files::setAside(path) ? std::optional(Value{}) : std::nullopt;
    }
}

[[nodiscard]] inline bool saveJsonFile(const std::filesystem::path& path, const nlohmann::json& value) {
    return files::replace(path, value.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace host
