/*
 * Forks a child to run a function, and turns its wait status into a word, which is empty for exit
 * code zero.
 */
#include "soak/process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "soak/job.h"

namespace soak {

pid_t spawn(const std::function<void()>& work) {
    // Output still in the buffers would be copied by the fork and written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    require(child >= 0, "cannot start a process: {}", std::strerror(errno));
    if (child > 0) return child;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::fflush(nullptr);
        // Skips the exit handlers, which would flush too, hence the flush just before.
        _exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);  // the leak check runs at exit
}

int reap(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return status;
}

std::string troubleIn(int status) {
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? "hung" : strsignal(WTERMSIG(status));
    return WEXITSTATUS(status) == EXIT_SUCCESS ? "" : "failed";
}

}  // namespace soak
