#include "host/streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace host {
namespace {

void discard(int stream) {
    const int nowhere = open("/dev/null", O_RDWR);
    if (nowhere < 0 || nowhere == stream) return;
    dup2(nowhere, stream);
    close(nowhere);
}

}  // namespace

void secureStreams() {
    // The number of a closed stream would go to the next thing opened, and our lines into the display's
    // socket.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) < 0) discard(stream);
    }
    // Caught, not ignored: the browser that we start would inherit an ignored signal.
    std::signal(SIGPIPE, [](int) {});
}

void complain(std::string line) {
    std::ranges::replace(line, '\n', ' ');
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
}

QuietErrors::QuietErrors() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (saved_ >= 0) discard(STDERR_FILENO);
}

QuietErrors::~QuietErrors() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace host
