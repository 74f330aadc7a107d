#pragma once

#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace velmira::fuzz {

// One way of feeding damaged input to the engine. A run may end in any error that the engine
// reports; it must not crash, hang, leak or allocate without bound. Defining a Target enters it in
// the program's list.
class Target {
public:
    enum class Input {
        File,    // The bytes of a file.
        Recipe,  // Instructions for making files and playing them; see recipe.h.
    };

    using Run = void (*)(ByteView input);
    using Seeds = std::vector<Bytes> (*)();

    Target(std::string_view targetName, Input kind, Run runOne, Seeds makeSeeds);

    const std::string_view name;
    const Input input;
    const Run run;
    const Seeds seeds;
};

// Makes a finding of a wrong result.
void Expect(bool condition, std::string_view expectation);

}  // namespace velmira::fuzz
