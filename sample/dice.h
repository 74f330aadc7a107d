#pragma once

#include <cstdint>
#include <random>

namespace velmira::sample {

// Repeatable chance: one seed gives the same stars and raindrops with every standard library.
// Roll in separate statements or inside braces, because arguments have no order of evaluation.
class Dice {
public:
    explicit Dice(uint32_t seed) : mEngine(seed) {}

    double Between(double low, double high) {
        return low + (high - low) * (static_cast<double>(mEngine()) / 0x1p32);
    }
    bool Chance(double probability) { return Between(0, 1) < probability; }

private:
    std::mt19937 mEngine;
};

}  // namespace velmira::sample
