// A value kept in a JSON file of the documents directory.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "files.h"

namespace host {

using Print = std::function<void(const std::string& line)>;

// A missing file holds the empty value. So does one whose content is wrong, once it is set aside, which is
// printed. Throws when the file cannot be read or set aside: the caller must then leave it alone.
template <class Value>
Value loadJsonFile(const std::filesystem::path& path, const Print& print) {
    std::error_code ignored;
    if (symlink_status(path, ignored).type() == std::filesystem::file_type::not_found) return {};
    const auto text = files::read(path);
    if (!text) throw std::runtime_error("cannot read " + path.string());
    try {
        return nlohmann::json::parse(*text).get<Value>();
    } catch (const nlohmann::json::exception&) {
        const auto kept = files::setAside(path);
        if (!kept) throw std::runtime_error(path.string() + " is damaged, and cannot be renamed");
        print(path.filename().string() + " was damaged, and has been kept as " + kept->string());
        return {};
    }
}

[[nodiscard]] inline bool saveJsonFile(const std::filesystem::path& path, const nlohmann::json& value) {
    return files::replace(path, value.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace host
