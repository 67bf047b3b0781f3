#pragma once
// The game's random source: seeded, so that a test replays it.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : generator_(seed) {}
    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    // A whole number in [low, high): an empty range gives low.
    std::int64_t Range(std::int64_t low, std::int64_t high) {
        if (high <= low) return low;
        return std::uniform_int_distribution<std::int64_t>(low, high - 1)(generator_);
    }
    // A number in [low, high].
    float Range(float low, float high) { return std::uniform_real_distribution<float>(low, high)(generator_); }
    double Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
