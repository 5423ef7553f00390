// The simulated host's one source of chance: a seeded Mersenne twister with the few draws the
// simulation needs. The draws are computed here from the raw 32-bit outputs rather than with
// the standard distributions, whose results differ between standard libraries, so a seed gives
// the same ride on every platform.
#pragma once

#include <cstdint>
#include <random>

namespace sw {

class SimRandom {
public:
    explicit SimRandom(std::uint32_t seed) : m_engine(seed) {}

    // In [0, 1).
    double unit() { return static_cast<double>(m_engine()) / 4294967296.0; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Whole number from lo to hi inclusive.
    int integer(int lo, int hi) {
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<int>(static_cast<std::uint64_t>(m_engine()) % span);
    }
    bool chance(double p) { return unit() < p; }
    // Bell-shaped noise: mean 0, standard deviation `spread`, never beyond 3 x spread.
    double noise(double spread) { return spread * (unit() + unit() + unit() - 1.5) * 2.0; }

private:
    std::mt19937 m_engine;
};

}  // namespace sw
