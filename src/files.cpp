/*
 * Reads whole files and swaps them by renaming. replace() and setAside() both begin by creating a
 * numbered neighbour of the file: one fills it and renames it over the original, the other renames
 * the original over it. When a later step fails, the neighbour is removed again.
 */
#include "files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace files {
namespace {

namespace fs = std::filesystem;

// unique_ptr does not call this for a null pointer, so a failed fopen needs no care here.
struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Close>;

struct NewFile {
    fs::path path;
    File file;
};

// Creating is the test for a free name, so two processes never get the same one.
std::optional<NewFile> createBeside(const fs::path& path, const char* suffix) {
    for (int n = 1;; ++n) {
        const fs::path candidate = path.string() + suffix + std::to_string(n);
        if (File file{std::fopen(candidate.c_str(), "wbx")}) return NewFile{candidate, std::move(file)};
        // Only a taken name leads to the next number: with "a.new-1" there, "a.new-2" is tried.
        // Any other error, such as a missing directory, would repeat for ever.
        if (errno != EEXIST) return std::nullopt;
    }
}

bool writeToDisk(std::FILE* file, std::string_view contents) {
    // Written as a single item, so 1 means all of it; an empty one would give 0 and is skipped.
    // fflush hands the data to the system, and only then can fsync put it on disk.
    return (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file) == 1) &&
           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

// A rename outlasts a power cut only once its directory is on disk. Not every file system can promise that.
bool renameOnDisk(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    // A bare file name has no parent path and lies in the current directory.
    const fs::path parent = to.has_parent_path() ? to.parent_path() : ".";
    if (const int directory = open(parent.c_str(), O_RDONLY | O_DIRECTORY); directory >= 0) {
        fsync(directory);
        close(directory);
    }
    return true;
}

}  // namespace

std::optional<std::string> read(const fs::path& path) {
    const File file{std::fopen(path.c_str(), "rb")};
    if (!file) return std::nullopt;
    std::string contents;
    std::array<char, BUFSIZ> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        contents.append(block.data(), count);
    }
    // fread gives 0 both at the end and on an error. Without this test a file read in part would
    // pass for a whole one.
    if (std::ferror(file.get()) != 0) return std::nullopt;
    return contents;
}

bool replace(const fs::path& path, std::string_view contents) {
    const auto draft = createBeside(path, ".new-");
    if (!draft) return false;
    // The contents must be on disk before the rename, or a power cut could leave the name on an
    // incomplete file.
    if (writeToDisk(draft->file.get(), contents) && renameOnDisk(draft->path, path)) return true;
    std::remove(draft->path.c_str());
    return false;
}

std::optional<fs::path> setAside(const fs::path& path) {
    const auto reserved = createBeside(path, ".damaged-");
    if (!reserved) return std::nullopt;
    if (renameOnDisk(path, reserved->path)) return reserved->path;
    std::remove(reserved->path.c_str());
    return std::nullopt;
}

}  // namespace files
