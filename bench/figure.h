// A figure is a cost of the game beside its floor: the least that this machine needs for the same work.
// Both are measured in one run. What is judged is their relation, the time of one frame, or both.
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
    bool once = false;  // the body takes one sample for each repetition
};

inline constexpr const char* kResult = "result";

// A measurement that gives its own result, as one of another process must.
Measurement sampled(std::string name, std::function<double()> sample);

// In milliseconds, at 60 frames a second.
inline constexpr double kOneFrame = 16.7;

// The cost may be `ratio` times the floor plus `margin`, and never more than `ceiling`.
struct Allowance {
    double ratio = std::numeric_limits<double>::infinity();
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
std::vector<Figure> levelFigures();
std::vector<Figure> windowFigures();
