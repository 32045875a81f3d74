// The one source of chance: the same seed gives the same game.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    // Uniform, with both ends included.
    int between(int lowest, int highest) {
        return std::uniform_int_distribution(lowest, highest)(generator_);
    }

    // A position in a list that is not empty.
    size_t index(size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(generator_); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
