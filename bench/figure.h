// A figure is a cost of the game beside its floor: the least that this machine needs for the same work.
// Both are measured in one run, and only their relation is judged.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

// The result is the wall time of one iteration in milliseconds, or the counter kResult where a body sets it.
struct Measurement {
    std::string name;
    std::function<void(benchmark::State&)> body;
};

inline constexpr const char* kResult = "result";

// The cost may be `ratio` times the floor plus `margin`, and never more than `ceiling`.
struct Allowance {
    double ratio = 1;
    double margin = 0;
    double ceiling = std::numeric_limits<double>::infinity();
};

struct Figure {
    Measurement cost;
    Measurement floor;
    Allowance allowed;
    std::string unit = "ms";
};

// Runs the figures that the benchmark filter selects, and prints their table. False when one is over its
// allowance or could not be measured.
bool measure(const std::vector<Figure>& figures);

// The figures, by subject.
std::vector<Figure> databaseFigures();
