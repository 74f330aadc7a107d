#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "base/bytes.h"

// Random damage to a scenario or a save almost always ends at the first check. So the targets that
// play the whole program take a recipe: a list of steps, any bytes of which describe something
// well-formed with hostile values in it. Steps are separated, so that a mutation stays within one.
namespace velmira::fuzz {

// The bytes of one step, read as choices. Past its end every choice is the first.
class Step {
public:
    explicit Step(ByteView bytes = {}) : mBytes(bytes) {}

    uint8_t Byte();
    int Below(int count) { return Byte() % count; }
    bool OneIn(int count) { return Below(count) == count - 1; }

    const auto& Pick(const auto& choices) {
        return std::data(choices)[Below(static_cast<int>(std::size(choices)))];
    }

    // Small, of the screen's order, or at the edge of some type or table.
    int Number();
    // Mostly a few frames.
    int Duration();

    // What is left of the step.
    ByteView Rest() const { return mBytes; }

private:
    ByteView mBytes;
};

// There is always a first step, which says how the others are to be played.
struct Recipe {
    explicit Recipe(ByteView input);

    Step manner;
    std::vector<Step> steps;
};

// Overwrites one field of the file with a hostile value, or cuts the file short. It aims near bytes
// that aren't zero, since the rest of a save is mostly padding.
void Damage(Bytes& file, Step& step);

// A recipe whose steps begin with these bytes and go on at random.
Bytes WriteRecipe(const std::vector<Bytes>& beginnings, unsigned seed);
// Adds a few random steps and drops a few.
Bytes ReplaceSomeSteps(ByteView recipe, unsigned seed);

}  // namespace velmira::fuzz
