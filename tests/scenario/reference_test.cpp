/*
 * Holds the written reference against the code's own lists of commands and transitions. Both tests
 * gather what they miss and compare it with an empty list, so one failure names all the gaps.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario/command.h"
#include "screens/transitions/transition.h"

namespace velmira {
namespace {

using testing::IsEmpty;

struct Listed {
    std::string word;
    int number;
};

// A file that cannot be opened gives an empty string, which fails the asserts at the head of both
// tests.
std::string Reference() {
    std::ifstream file(SCENARIO_COMMANDS_REFERENCE);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each command has its row in the reference, or its place in a sentence there.
TEST(Reference, DescribesEveryCommand) {
    const std::string reference = Reference();
    ASSERT_FALSE(reference.empty()) << SCENARIO_COMMANDS_REFERENCE;

#define SCENARIO_COMMAND_LISTED(word, number) {#word, number},
    const std::vector<Listed> commands{SCENARIO_COMMANDS(SCENARIO_COMMAND_LISTED)};
#undef SCENARIO_COMMAND_LISTED
    const auto has = [&](const std::string& text) {
        return reference.find(text) != reference.npos;
    };
    std::vector<std::string> missing;
    for (const auto& [word, number] : commands) {
        // Left open after the word: a space or a closing backquote must follow, so a longer
        // command that begins with the same word doesn't count.
        const std::string row = "| " + std::to_string(number) + " | `" + word;
        if (!has(row + " ") && !has(row + "`") &&
            !has("`" + word + "` (" + std::to_string(number) + ")")) {
            missing.push_back(word);
        }
    }
    EXPECT_THAT(missing, IsEmpty());
}

TEST(Reference, DescribesEveryTransition) {
    const std::string reference = Reference();
    const size_t start = reference.find("### Transitions");
    ASSERT_NE(start, std::string::npos);
    // Without a later heading, find gives npos, and the count is still large enough for substr to
    // run to the end.
    const std::string section = reference.substr(start, reference.find("\n#", start + 1) - start);

    std::vector<int> missing;
    for (int kind = 0; kind < kTransitionKinds; ++kind) {
        // The line break ties the number to the first column, and the bar after it keeps 1 from
        // matching 12.
        const std::string row = "\n| " + std::to_string(kind) + " | ";
        if (section.find(row) == section.npos) missing.push_back(kind);
    }
    EXPECT_THAT(missing, IsEmpty());
}

}  // namespace
}  // namespace velmira
