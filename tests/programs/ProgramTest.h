// Runs the built programs as a user would, from a shell in an empty directory that has no display.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::vector<std::string> out;
        std::vector<std::string> err;
    };

    TempDir directory;

    Outcome shell(const std::string& command, const std::string& input = "") {
        // The temporary stream closes at the end of this statement, so the input is complete on
        // disk before the shell opens it.
        std::ofstream(directory.path() / "in") << input;
        // The braces make the redirections cover a whole pipeline or chain, and they open after
        // cd, so in, out and err lie in the test's directory. PROGRAMS_DIR comes first in PATH to
        // win over installed copies.
        const std::string line = fmt::format(
            "cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && "
            "export PATH='{}':\"$PATH\" XDG_DATA_HOME=\"$PWD\" && {{ {}; }} <in >out 2>err",
            directory.path().string(), PROGRAMS_DIR, command);
        const int ending = std::system(line.c_str());
        // A shell ended by a signal has no exit code; -1 stands apart from real ones, which are 0
        // to 255.
        return {WIFEXITED(ending) ? WEXITSTATUS(ending) : -1, linesOf("out"), linesOf("err")};
    }

private:
    std::vector<std::string> linesOf(const char* name) const {
        std::ifstream file(directory.path() / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};
