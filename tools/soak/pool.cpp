/*
 * Runs the jobs of a suite in child processes, up to the given number at a time, and adds up their
 * tallies. A child leaves its log and, once it has succeeded, its tally in a directory of its own;
 * the parent waits for any child to end, then reads these files. Nothing else but the exit status
 * comes back, so a crash costs one job and not the run. Passing takes both: no failed job, and
 * every required count above zero.
 */
#include "soak/pool.h"

#include <fmt/chrono.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "files.h"
#include "soak/process.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr unsigned kSecondsUntilHung = 600;
constexpr size_t kReportsInALog = 10;

pid_t start(const Job& job, const fs::path& directory) {
    fs::create_directory(directory);
    return spawn([&] {
        // When the time is up the signal ends the process, so a hung job turns into a failed one
        // and frees its place.
        alarm(kSecondsUntilHung);
        require(std::freopen((directory / "log").c_str(), "w", stdout) != nullptr, "cannot write the log");
        // Without a buffer, all that was printed before a crash or a kill is already in the log.
        std::setvbuf(stdout, nullptr, _IONBF, 0);
        dup2(STDOUT_FILENO, STDERR_FILENO);

        Tally tally;
        job.run(directory, tally);
        // Written last, so a job that throws on the way leaves no tally.
        require(files::replace(directory / "tally", nlohmann::json(tally).dump()), "cannot write the tally");
    });
}

// Whether the job passed.
bool collect(const Job& job, const fs::path& directory, int status, Tally& total) {
    if (const std::string trouble = troubleIn(status); !trouble.empty()) {
        fmt::print("\nFAILED: {} ({}; its files are in {})\n{}\n", job.name, trouble, directory.string(),
                   files::read(directory / "log").value_or(""));
        return false;
    }
    const auto tally = nlohmann::json::parse(files::read(directory / "tally").value_or("")).get<Tally>();
    for (const auto& [name, count] : tally) total[name] += count;
    fs::remove_all(directory);
    return true;
}

// One line that is rewritten on a terminal; a few lines in a log.
void showProgress(const std::string& title, size_t done, size_t all, size_t failed, Clock::duration elapsed) {
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    // In a log, a line is due when the rounded-down tenth changes. Of 200 jobs the 20th gives 1
    // where the 19th gave 0, so every 20th is reported.
    if (!terminal && done * kReportsInALog / all == (done - 1) * kReportsInALog / all) return;
    fmt::print("{}: {}/{} jobs, {} failed, {:%M:%S}{}", title, done, all, failed,
               std::chrono::floor<std::chrono::seconds>(elapsed), terminal && done < all ? '\r' : '\n');
    std::fflush(stdout);
}

bool report(const Tally& total, const std::vector<std::string>& mustReach) {
    for (const auto& [name, count] : total) fmt::print("{:>10}  {}\n", count, name);
    bool reached = true;
    for (const std::string& name : mustReach) {
        if (total.contains(name) && total.at(name) > 0) continue;
        fmt::print("FAILED: never reached: {}\n", name);
        reached = false;
    }
    return reached;
}

}  // namespace

bool runSuite(const std::string& title, const Suite& suite, unsigned workers) {
    const auto began = Clock::now();
    std::string root = fs::temp_directory_path() / "duplavo-soak-XXXXXX";
    // mkdtemp writes the name it has chosen over the X's in this very string, so the paths below
    // must be built after it.
    require(mkdtemp(root.data()) != nullptr, "cannot create {}", root);
    const auto directoryOf = [&](size_t job) { return fs::path(root) / std::to_string(job); };

    const std::vector<Job>& jobs = suite.jobs;
    std::map<pid_t, size_t> running;
    Tally total;
    size_t failed = 0;
    for (size_t next = 0, done = 0; done < jobs.size();) {
        for (; next < jobs.size() && running.size() < workers; ++next)
            running[start(jobs[next], directoryOf(next))] = next;

        int status = 0;
        // A process that is not in the map gives an empty node and is not counted as a job.
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        if (!collect(jobs[ended.mapped()], directoryOf(ended.mapped()), status, total)) ++failed;
        showProgress(title, ++done, jobs.size(), failed, Clock::now() - began);
    }
    // This removes an empty directory only, which it is when every job has passed and deleted its
    // own.
    if (failed == 0) fs::remove(root);
    // The report comes first so that the tallies are printed after a failure too.
    return report(total, suite.mustReach) && failed == 0;
}

}  // namespace soak
