/*
 * Runs short stories with a recording debug library installed and compares the calls it receives,
 * taken as lines of text, with what the interpreter did. The library has to be in place before the
 * story starts, because it is loaded once the first screen has been made. TakeDebugCalls hands
 * over the calls since it was last asked, so a comparison covers one stretch of the run.
 */
#include "services/debug_library.h"

#include <gmock/gmock.h>

#include "scenario/snr_base_screen.h"
#include "screens/host.h"
#include "support/scenario_rig.h"

namespace velmira {
namespace {

using namespace authoring;
using enum Command;
using testing::ElementsAre;

class Debugging : public testing::Test, public ScenarioRig {};

constexpr int kCallsPerLayer = 11;

TEST_F(Debugging, TheLibraryFollowsAStoryFromStartToExit) {
    InstallDebugLibrary(DEBUG_RECORDER);
    Put("Novel.ini", AsBytes("[MainWindow]\nDebugWndAttach=1\n"));
    Put("ZSD/NEXT.ZSD", Script().Add(AWAIT, 0, 1, 2, 3, 4, 5).End().Compile());
    Begin(Script().Set(7, -42).Add(RANDOM, 7, 1, 2).Add(CHKSCEXEC, 8).Chain("NEXT"));
    // The first screen is made before the library is loaded.
    EXPECT_THAT(TakeDebugCalls(), ElementsAre("Initialize attached"));

    RunUntilExit();
    // The number after Command is the position of the command that comes next: 4 + 5 + 5 = 14
    // after the assignment, 19 more for RANDOM and 9 more for CHKSCEXEC. In NEXT it starts over at
    // 0, and AWAIT takes 4 + 6 * 5 = 34; the end command doesn't move on, hence 34 twice.
    EXPECT_THAT(TakeDebugCalls(),
                ElementsAre("Value 7 -42", "Command 14", "Command 33", "Value 8 0", "Command 42",
                            "File NEXT", "Command 0", "Value 1 0", "Value 2 0", "Value 3 0",
                            "Value 4 0", "Value 5 0", "Command 34", "Command 34", "Release"));
}

// The switch is read once the first screen has been made, from the file as it is then.
TEST_F(Debugging, TheSwitchIsReadAfterTheFirstScreen) {
    InstallDebugLibrary(DEBUG_RECORDER);
    EXPECT_FALSE(Start([this](Host&) {
        Put("Novel.ini", AsBytes("[MainWindow]\nDebugWndAttach=1\n"));
        return nullptr;
    }));
    EXPECT_THAT(TakeDebugCalls(), ElementsAre("Initialize attached", "Release"));
}

TEST_F(Debugging, ANewInterpreterReportsItsVariablesAndBothPages) {
    InstallDebugLibrary(DEBUG_RECORDER);
    Begin(Script());
    EXPECT_THAT(TakeDebugCalls(), ElementsAre("Initialize alone"));
    State().variables[999] = 5;
    State().variables[1000] = 6;

    CDIBSnrBaseScreen replay(host(), CurrentScreen());
    ASSERT_TRUE(replay.Initialize({}));
    const std::vector<std::string> calls = TakeDebugCalls();
    // Variables 0 to 999 are followed by 11 calls for each of 32 layers, 16 to a page. Variable
    // 1000 lies beyond the reported range, and it also outlives the new game below, which clears
    // 999.
    ASSERT_EQ(calls.size(), 1000 + 32 * kCallsPerLayer);
    EXPECT_EQ(calls[999], "Value 999 5");
    EXPECT_THAT(std::span(calls).subspan(1000, kCallsPerLayer),
                ElementsAre("Image 0 0 '' 0 0 00000000", "Pos 0 0 0 0 0", "Size 0 0 0 0",
                            "Color 0 0 FFFFFFFF", "Blend 0 0 1", "Anti 0 0 0", "Action 0 0 0",
                            "Camera 0 0 1", "Billboard 0 0 0", "XYRate 0 0 1", "WRate 0 0 1"));

    CDIBSnrBaseScreen newGame(host(), nullptr);
    ASSERT_TRUE(newGame.Initialize({}));
    EXPECT_EQ(TakeDebugCalls().at(999), "Value 999 0");
    EXPECT_EQ(Variable(1000), 6);
}

TEST_F(Debugging, LayerCommandsAndTheSwapAreReported) {
    InstallDebugLibrary(DEBUG_RECORDER);
    PutPicture("BOX", {3, 2}, 0xFF123456);
    Play(Script()
             .Add(LYIMAGE, 4, "BOX")
             .Add(LYPOS, 4, 1, 2, 3)
             .Add(LYSIZE, 4, 5, 6)
             .Add(LYCOLOR, 4, 1, 2, 3, 4)
             .Add(LYBLEND, 4, 0)
             .Add(LYANTI, 4, 9)
             .Add(LYACTION, 4, -1)
             .Add(LYCAMSTATE, 4, 0, 9, 100, 50)
             .Add(OVERLAP, 0, 0));
    std::vector<std::string> calls = TakeDebugCalls();
    std::erase_if(calls, [](const std::string& call) { return call.starts_with("Command"); });

    // One call comes before the commands, which make 11, and the swap is the twelfth. Then the 16
    // layers of page 1 are reported afresh, and one more call follows.
    ASSERT_EQ(calls.size(), 1 + 12 + 16 * kCallsPerLayer + 1);
    // The 9s given as switches arrive as 1, and the rates of 100 and 50 percent as 1 and 0.5.
    EXPECT_THAT(std::span(calls).subspan(1, 13),
                ElementsAre("Image 1 4 'BOX' 3 2 FF123456", "Pos 1 4 1 2 3", "Size 1 4 5 6",
                            "Color 1 4 01020304", "Blend 1 4 0", "Anti 1 4 1", "Action 1 4 -1",
                            "Camera 1 4 0", "Billboard 1 4 1", "XYRate 1 4 1", "WRate 1 4 0.5",
                            "Overlap", "Image 1 0 '' 0 0 00000000"));
}

TEST_F(Debugging, MissingEntryPointsAreSkipped) {
    InstallDebugLibrary(SPARSE_DEBUG_RECORDER);
    Play(Script().Add(LYPOS, 0, 1, 2, 3).Add(OVERLAP, 0, 0));
    Quit();

    // This recorder takes only the swap, so not even loading and releasing it leave a trace.
    EXPECT_THAT(TakeDebugCalls(), ElementsAre("Overlap"));
}

TEST_F(Debugging, AFileThatIsNoLibraryIsIgnored) {
    Put(kDebugLibraryName, AsBytes("not a library"));

    EXPECT_EQ(Play(Script()), 1);
    EXPECT_FALSE(host().Debug().IsLoaded());
}

}  // namespace
}  // namespace velmira
