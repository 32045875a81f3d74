// duplavo-soak: plays the whole game for a long time, well and badly. scripts/soak runs all of it.
#include <CLI/CLI.hpp>
#include <thread>

#include "host/options.h"
#include "soak/pool.h"

int main(int argc, char** argv) try {
    // The keys are also the suite names that the command line accepts, so the lookup further down
    // cannot miss.
    const std::map<std::string, soak::Suite (*)(unsigned)> suites{
        {"levels", soak::everyLevel}, {"random", soak::randomPlay},  {"kills", soak::kills},
        {"files", soak::badFiles},    {"machine", soak::badMachine},
    };
    std::vector<std::string> chosen;
    bool shortRun = false;
    std::string only;
    unsigned seed = 1;
    // The library may answer 0 when it does not know the number of cores, and with no workers no
    // job would ever start.
    unsigned workers = std::max(std::thread::hardware_concurrency(), 1U);

    CLI::App command("Plays Duplavo for a long time, well and badly.", "duplavo-soak");
    command.add_option("suites", chosen, "What to run")->required()->check(CLI::IsMember(suites));
    command.add_flag("--short", shortRun, "A slice of each suite");
    command.add_option("--only", only, "Only the jobs that have this in their names");
    command.add_option("--seed", seed, "Another number gives other deals, taps and damage (1)");
    command.add_option("--workers", workers, "Jobs at a time (one for each core)")
        ->check(CLI::PositiveNumber);
    if (const auto status = host::parse(command, argc, argv)) return *status;

    bool passed = true;
    for (const std::string& name : chosen) {
        soak::Suite suite = suites.at(name)(seed);
        // An empty text is found in every name, so without --only nothing is dropped on its
        // account.
        std::erase_if(suite.jobs, [&](const soak::Job& job) {
            return (shortRun && !job.inShortRun) || job.name.find(only) == std::string::npos;
        });
        // A few picked jobs cannot be expected to reach every goal. The short run keeps the goals,
        // so its slice has to reach them all.
        if (!only.empty()) suite.mustReach.clear();
        if (suite.jobs.empty()) fmt::print("{}: no such job\n", name);
        // The suite stands before the && so that it runs even when an earlier one has failed.
        passed = soak::runSuite(name, suite, workers) && passed;
    }
    return passed ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "duplavo-soak: {}\n", error.what());
    return 1;
}
