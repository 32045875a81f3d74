// Whole files, handled so that no failure loses what was there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// No value when the path is not a file that can be read.
std::optional<std::string> read(const std::filesystem::path& path);

// Writes beside the file and renames, so that a reader or a crash finds all of the old contents or all of
// the new. On any failure it gives false, and the old file is as it was.
[[nodiscard]] bool replace(const std::filesystem::path& path, std::string_view contents);

// Renames a damaged file to "<name>.damaged-<n>", with the first n not taken. Gives the new path, or no
// value when the file could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path);

}  // namespace files
