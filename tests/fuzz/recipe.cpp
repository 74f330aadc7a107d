/*
 * Turns arbitrary bytes into lists of steps and reads choices from them, and builds and mutates
 * such lists. A recipe is split at its separators, and each step then hands out its bytes in
 * order, with zeros once it runs out, so any input gives a full set of choices. Damage spends a
 * step in this way to pick a place in a file and what to write there. Seeds and mutations are put
 * together from whole steps, with a generator that repeats its result for the same seed.
 */
#include "fuzz/recipe.h"

#include <algorithm>
#include <limits>
#include <random>

namespace velmira::fuzz {
namespace {

constexpr uint8_t kSeparator = 0xFF;
// Split returns up to 25 parts, as the first one isn't counted here. Whatever follows them is
// dropped.
constexpr size_t kMaxSteps = 24;
constexpr size_t kRandomStepSize = 24;

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kEdges[] = {-1,      -2,         63,    64,        127,    128,       255,
                          256,     599,        600,   799,       800,    -600,      -800,
                          1000,    1999,       2000,  4096,      16384,  32767,     32768,
                          -32768,  -32769,     65535, 65536,     100000, -46341,    1 << 24,
                          1 << 30, -(1 << 30), kMost, kMost - 1, kLeast, kLeast + 1};

using Floats = std::numeric_limits<float>;
constexpr float kFloatEdges[] = {Floats::quiet_NaN(),
                                 Floats::infinity(),
                                 -Floats::infinity(),
                                 Floats::max(),
                                 Floats::lowest(),
                                 Floats::denorm_min(),
                                 -1,
                                 0.5F,
                                 1e-9F,
                                 4e9F,
                                 -4e9F,
                                 32768};

// The views point into the recipe, which has to outlive them. Even an empty recipe gives one part,
// an empty one, so front() is valid for the callers.
std::vector<ByteView> Split(ByteView recipe) {
    std::vector<ByteView> steps;
    for (auto begin = recipe.begin(); steps.size() <= kMaxSteps;) {
        const auto end = std::find(begin, recipe.end(), kSeparator);
        steps.emplace_back(begin, end);
        if (end == recipe.end()) break;
        begin = end + 1;
    }
    return steps;
}

Bytes Join(const std::vector<Bytes>& steps) {
    Bytes recipe;
    for (const Bytes& step : steps) {
        recipe.insert(recipe.end(), step.begin(), step.end());
        recipe.push_back(kSeparator);
    }
    // A separator left at the end would be read back as one more, empty step. This needs at least
    // one step.
    recipe.pop_back();
    return recipe;
}

// The remainder is at most 254, so a random byte is never the separator and can't split the step.
Bytes GoOnAtRandom(Bytes step, std::mt19937& random) {
    while (step.size() < kRandomStepSize) step.push_back(random() % kSeparator);
    return step;
}

// Where each run of bytes other than zero begins.
std::vector<size_t> FindFields(ByteView file) {
    // Offset 0 is always in the list, so Damage can take a remainder by its size. The bytes 0 0 5
    // 6 0 7 give 0, 2 and 5.
    std::vector<size_t> fields{0};
    for (size_t at = 1; at < file.size(); ++at) {
        if (file[at] != 0 && file[at - 1] == 0) fields.push_back(at);
    }
    return fields;
}

}  // namespace

uint8_t Step::Byte() {
    if (mBytes.empty()) return 0;
    const uint8_t byte = mBytes.front();
    mBytes = mBytes.subspan(1);
    return byte;
}

// The low two bits choose the range and the rest the value: 82 has remainder 2 and choice 20,
// which gives 20 * 25 - 400 = 100.
int Step::Number() {
    const int byte = Byte();
    const int choice = byte / 4;
    switch (byte % 4) {
        case 0: return choice % 8;
        case 1: return choice * 3;
        case 2: return choice * 25 - 400;
        default: return kEdges[choice % std::size(kEdges)];
    }
}

int Step::Duration() {
    return OneIn(4) ? Number() : Below(150);
}

Recipe::Recipe(ByteView input) {
    const std::vector<ByteView> parts = Split(input);
    manner = Step(parts.front());
    for (const ByteView part : std::span(parts).subspan(1)) steps.emplace_back(part);
}

void Damage(Bytes& file, Step& step) {
    const std::vector<size_t> fields = FindFields(file);
    const size_t low = step.Byte();
    // Two bytes count in base 255, as a step holds no 255. The bytes 3 and 1 make 258, which is
    // field 58 of 100.
    size_t at = fields[(low + step.Byte() * size_t{kSeparator}) % fields.size()];
    // The field of a float begins up to three bytes earlier, and a zero field lies further on.
    if (step.OneIn(2)) at = at + step.Below(4) * sizeof(int32_t) - step.Below(4);
    // Going back past the start wraps round to a huge offset, which ends here too, as does an
    // empty file.
    if (at >= file.size()) return;

    ByteWriter value;
    const int kind = step.Below(32);
    if (kind < 18) {
        value.I32(step.Number());
    } else if (kind < 25) {
        value.F32(step.Pick(kFloatEdges));
    } else if (kind < 30) {
        value.U8(step.Byte());
    } else if (kind < 31) {
        value.Append(Bytes(step.Byte() * size_t{2}, step.Byte()));
    } else {
        return file.resize(at);
    }
    // A value that reaches past the end is clipped, so the file never grows.
    std::copy_n(value.Data().begin(), std::min(value.Position(), file.size() - at), &file[at]);
}

Bytes WriteRecipe(const std::vector<Bytes>& beginnings, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<Bytes> steps;
    for (const Bytes& beginning : beginnings) steps.push_back(GoOnAtRandom(beginning, random));
    return Join(steps);
}

Bytes ReplaceSomeSteps(ByteView recipe, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<Bytes> steps;
    for (const ByteView step : Split(recipe)) {
        if (steps.empty() || random() % 4 != 0) steps.emplace_back(step.begin(), step.end());
    }
    for (unsigned added = random() % 4; added < 4; ++added) {
        // Places run from just after the first step to the end, so the first one stays in front.
        const auto place = steps.begin() + 1 + random() % steps.size();
        // Half are of a kind that is there already, which keeps to the recipe's subject.
        const Bytes& model = steps[random() % steps.size()];
        const size_t kept = std::min<size_t>(random() % 2, model.size());
        steps.insert(place, GoOnAtRandom({model.begin(), model.begin() + kept}, random));
    }
    return Join(steps);
}

}  // namespace velmira::fuzz
