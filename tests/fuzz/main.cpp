// libFuzzer's entry points. It leaves options that start with two dashes to us:
//
//     --list              prints the targets' names
//     --target=NAME       chooses the target
//     --write-seeds=DIR   puts its seeds into that folder first

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "fuzz/recipe.h"
#include "fuzz/target.h"
#include "platform/files.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace velmira::fuzz {
namespace {

std::map<std::string_view, const Target*>& Targets() {
    static std::map<std::string_view, const Target*> targets;
    return targets;
}

const Target* gTarget = nullptr;

std::optional<std::string_view> FindOption(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return std::nullopt;
}

void WriteSeeds(const Path& folder) {
    std::filesystem::create_directories(folder);
    for (int number = 0; const Bytes& seed : gTarget->seeds()) {
        Expect(ReplaceFile(folder / fmt::format("seed-{}", number++), seed), "seeds are written");
    }
}

void Initialize(std::span<char*> arguments) {
    if (FindOption(arguments, "--list")) {
        for (const auto& [name, target] : Targets()) fmt::print("{}\n", name);
        std::exit(EXIT_SUCCESS);
    }
    const auto found = Targets().find(FindOption(arguments, "--target=").value_or(""));
    if (found == Targets().end()) {
        fmt::print(stderr, "Give --target= one of the names that --list prints.\n");
        std::exit(EXIT_FAILURE);
    }
    gTarget = found->second;
    if (const auto folder = FindOption(arguments, "--write-seeds=")) WriteSeeds(*folder);
}

// A run of the whole program is too slow to grow its input a byte at a time, so every other
// mutation of a recipe works on whole steps.
size_t Mutate(std::span<uint8_t> room, size_t size, unsigned seed) {
    if (gTarget->input == Target::Input::File || seed % 2 == 0) {
        return LLVMFuzzerMutate(room.data(), size, room.size());
    }
    const Bytes recipe = ReplaceSomeSteps(room.first(size), seed);
    size = std::min(recipe.size(), room.size());
    std::copy_n(recipe.begin(), size, room.begin());
    return size;
}

}  // namespace

Target::Target(std::string_view targetName, Input kind, Run runOne, Seeds makeSeeds)
    : name(targetName), input(kind), run(runOne), seeds(makeSeeds) {
    Targets().emplace(name, this);
}

void Expect(bool condition, std::string_view expectation) {
    if (condition) return;
    fmt::print(stderr, "Expected that {}.\n", expectation);
    std::abort();
}

}  // namespace velmira::fuzz

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    velmira::fuzz::Initialize({*arguments, static_cast<size_t>(*count)});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmira::fuzz::gTarget->run({data, size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
    return velmira::fuzz::Mutate({data, maxSize}, size, seed);
}
