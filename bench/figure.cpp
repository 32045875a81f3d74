/*
 * Runs the cost and the floor of each figure as two separate benchmarks, then prints a table that
 * judges one against the other. The measuring function first registers them, and Recorder keeps
 * their medians while the usual report is printed. The table then looks the medians up by name.
 * Names are the only link between a figure and its results, so each cost needs a name of its own.
 */
#include "figure.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cmath>
#include <map>

namespace {

// Each result is the median of this many repetitions.
constexpr int kRepetitions = 7;

// Prints as usual, and remembers each median.
struct Recorder : benchmark::ConsoleReporter {
    std::map<std::string, double> results;  // not a number for a measurement that failed

    Recorder() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Color : OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The entry is made even for a run that is no median, so a benchmark that ran but
            // failed stays in the map as not a number. An existing median is left as it is.
            double& result = results.try_emplace(run.run_name.function_name, NAN).first->second;
            if (run.aggregate_name != "median") continue;
            const auto counter = run.counters.find(kResult);
            // A counter set by the body takes precedence over the clock. The time is in
            // milliseconds, the unit set at registration.
            result = counter != run.counters.end() ? counter->second.value : run.GetAdjustedRealTime();
        }
    }
};

// Both names begin with the figure's, so that one filter selects the two.
std::string floorName(const Figure& figure) {
    return figure.cost.name + "/floor";
}

void enlist(const std::string& name, const Measurement& measurement) {
    auto* entry = benchmark::RegisterBenchmark(name.c_str(), measurement.body);
    entry->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions)->DisplayAggregatesOnly();
    // Otherwise the library would choose the number of iterations and repeat a costly sample.
    if (measurement.once) entry->Iterations(1);
}

// A ratio of 1.5 with a ceiling of 16.7 reads "1.5 x, 16.7 ms"; without a finite ratio only the
// ceiling is shown.
std::string describe(const Allowance& allowed, const std::string& unit) {
    if (!std::isfinite(allowed.ratio)) return fmt::format("{} {}", allowed.ceiling, unit);
    std::string text = fmt::format("{} x", allowed.ratio);
    if (allowed.margin != 0) text += fmt::format(" + {} {}", allowed.margin, unit);
    if (std::isfinite(allowed.ceiling)) text += fmt::format(", {} {}", allowed.ceiling, unit);
    return text;
}

}  // namespace

Measurement sampled(std::string name, std::function<double()> sample) {
    const auto body = [sample = std::move(sample)](benchmark::State& state) {
        // The counter is overwritten, not summed, so the measurement is marked to run one
        // iteration for each repetition.
        for ([[maybe_unused]] auto _ : state) state.counters[kResult] = sample();
    };
    return {std::move(name), body, true};
}

bool measure(const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) {
        enlist(figure.cost.name, figure.cost);
        enlist(floorName(figure), figure.floor);
    }
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    constexpr const char* kRow = "{:<36} {:>12}   {:<40} {:>12} {:>7}   {:<16} {}\n";
    fmt::print("\n");
    fmt::print(kRow, "Figure", "", "Floor", "", "Ratio", "At most", "");
    bool allMet = true;
    for (const Figure& figure : figures) {
        // The filter can leave a figure out. One with only half of its pair measured is skipped
        // too, having nothing to be compared with.
        if (!recorder.results.contains(figure.cost.name) || !recorder.results.contains(floorName(figure)))
            continue;
        const double cost = recorder.results[figure.cost.name];
        const double floor = recorder.results[floorName(figure)];
        const auto& [ratio, margin, ceiling] = figure.allowed;
        // Both limits must hold: a cost of 20 over a floor of 10 misses a ratio of 1.5, whatever
        // the ceiling. Comparisons with not a number are false, so a failed cost counts as missed.
        const bool met = cost <= ratio * floor + margin && cost <= ceiling;
        const auto amount = [&](double value) { return fmt::format("{:.2f} {}", value, figure.unit); };
        fmt::print(kRow, figure.cost.name, amount(cost), figure.floor.name, amount(floor),
                   fmt::format("{:.2f}", cost / floor), describe(figure.allowed, figure.unit),
                   met ? "ok" : "MISSED");
        allMet = allMet && met;
    }
    return allMet;
}
