// duplavo-bench: measures the game's costs against their floors. Takes Google Benchmark's options.
#include <fmt/core.h>

#include <cstdlib>

#include "figure.h"

int main(int argc, char** argv) try {
    // Shuffled repetitions spread a busy spell of the machine over a cost and its floor alike.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;

    std::vector<Figure> figures;
    for (const auto subject : {databaseFigures, levelFigures, windowFigures}) {
        for (const Figure& figure : subject()) figures.push_back(figure);
    }
    return measure(figures) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "duplavo-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
