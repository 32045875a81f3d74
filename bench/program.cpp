/*
 * Starts a program from the benchmark's own directory with the probe loaded, and reads its frames
 * from a pipe. The constructor hands the write end to the child and keeps the read end, from which
 * the frame methods take whole records. Processor time and peak memory are asked of the kernel, so
 * they need the process to be there still. The destructor kills it.
 */
#include "program.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <spawn.h>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>

using engine::Millis;
using namespace std::chrono_literals;

namespace {

// The pointers lead into the words themselves, which must outlive them unchanged. The null marks
// the end of the list, as posix_spawn requires.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Program::Program(std::vector<std::string> command, Vsync vsync) {
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    command.front() = home / command.front();
    std::vector<std::string> environment{"LD_PRELOAD=" + (home / "libduplavo-probe.so").string()};
    if (vsync == Vsync::Off) environment.emplace_back("SDL_RENDER_VSYNC=0");
    for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);

    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the child. The duplicate made for it below does not
    // inherit the flag and stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    frames_ = ends[0];

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], probe::kOutput);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The pointer lists are temporaries that last until the call has returned. The error comes as
    // the result, not in errno.
    const int error = posix_spawn(&process_, command.front().c_str(), &files, nullptr,
                                  pointersTo(command).data(), pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&files);
    // With this copy closed, the child holds the write end alone. When it ends, a read returns 0
    // at once instead of waiting out the full patience.
    close(ends[1]);
    if (error != 0) {
        // The destructor does not run for a constructor that throws.
        close(frames_);
        throw std::system_error(error, std::generic_category(), command.front());
    }
}

Program::~Program() {
    kill(process_, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie.
    waitpid(process_, nullptr, 0);
    close(frames_);
}

bool Program::hasFrameWithin(Millis patience) const {
    pollfd request{.fd = frames_, .events = POLLIN};
    // The cast drops fractions, so one millisecond is added: a patience of 0.4 ms waits 1 ms, not
    // 0. An ended program also makes the pipe ready, so the read that follows must still check its
    // size.
    return patience > 0ms && poll(&request, 1, static_cast<int>(patience.count()) + 1) == 1;
}

probe::Frame Program::nextFrame() {
    probe::Frame frame{};
    if (!hasFrameWithin(2min) || read(frames_, &frame, sizeof frame) != sizeof frame) {
        throw std::runtime_error("the program showed no frame");
    }
    return frame;
}

std::vector<probe::Frame> Program::framesFor(Millis span) {
    const auto end = probe::Steady::now() + span;
    std::vector<probe::Frame> frames;
    while (hasFrameWithin(end - probe::Steady::now())) frames.push_back(nextFrame());
    // Callers divide by the number of frames or take their maximum, so an empty list must not
    // reach them.
    if (frames.empty()) throw std::runtime_error("the program's screen stood still");
    return frames;
}

Millis Program::cpuTime() const {
    clockid_t clock{};
    timespec spent{};
    if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &spent) != 0) {
        throw std::runtime_error("cannot read the program's processor time");
    }
    return std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec);
}

double Program::peakMebibytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // VmHWM is the highest resident size so far, in kibibytes: 204800 gives 200.
        if (word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("cannot read the program's peak memory");
}
