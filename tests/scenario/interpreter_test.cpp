/*
 * Compiles small scripts, runs them in the program on a simulated desktop, and checks the
 * variables, game state, frame counts and error boxes that they leave. Play runs a script to its
 * end and returns the frames it took. Begin just starts one, so that a test can step it with
 * RunFrames, press keys between the frames and finish with RunToEnd, which counts from the start
 * and returns 0 if its limit comes first. Faults in a command's parameters are expected to close
 * the program, while missing media files are reported and passed over.
 */
#include <gmock/gmock.h>

#include <climits>

#include "base/text.h"
#include "scenario/snr_base_screen.h"
#include "screens/host.h"
#include "services/save_data.h"
#include "support/scenario_rig.h"
#include "support/script_errors.h"

namespace velmira {
namespace {

using namespace authoring;
using enum Command;
using testing::ElementsAre;
using testing::IsEmpty;

class Interpreter : public testing::Test, public ScenarioRig {
protected:
    // Copies a half-open range, so Variables(10, 5) holds the variables 10 to 14 as they are now,
    // and later frames don't change the result. Pointers can't become ints, so the braces pick the
    // vector's constructor from two iterators.
    std::vector<int> Variables(int first, int count) {
        return {&State().variables[first], &State().variables[first + count]};
    }
};

// Takes params by value and returns the longer copy, which lets it stand inside a table of cases.
// Repeated({0, 0}, 17 * 4, 0) makes 70 parameters.
Params Repeated(Params params, int count, const Param& param) {
    params.insert(params.end(), count, param);
    return params;
}

// Puts the cases one after another into a single script. Case n jumps to label n over an
// assignment that sets variable n to 1, so the variable stays 0 where the jump is taken and
// becomes 1 where it isn't.
TEST_F(Interpreter, JumpsOnlyWhenItsConditionHolds) {
    // IF reads triples of value, operator and value, which must hold together. The operator may be
    // a sign in half or full width or a number from 0 to 5; the unknown 7 makes the condition fail
    // without an error. The first false triple ends the reading, so the string after {1, "=", 2}
    // does no harm. ONJP counts its targets from 0: with {2, 77, 77} the appended label is target
    // 2, while 3 and -1 pick none and the story runs on.
    const struct {
        Command command;
        Params params;
        bool jumps;
    } cases[] = {
        {JP, {}, true},
        {IF, {5, "≧", 5}, true},
        {IF, {4, ">=", 5}, false},
        {IF, {5, "＝", 5, 1, "=", 1, Var(500) + 2, "==", 2}, true},
        {IF, {1, "≠", 2, 1, "!=", 2, 1, "<>", 2}, true},
        {IF, {INT_MIN, "＜", 1, -1, "<", 0, 2, "＞", 1, 0, ">", -1, 1, "≦", 1, 1, "<=", 2}, true},
        {IF, {1, 0, 1, 1, 1, 2, 1, 2, 2, 2, 3, 1, 1, 4, 1, 1, 5, 1}, true},
        {IF, {1, "=", 1, 1, "<", 1}, false},
        {IF, {1, ">", 1}, false},
        {IF, {5, 7, 5}, false},
        {IF, {1, "=", 2, "never looked at", "=", 1}, false},
        {ONJP, {2, 77, 77}, true},
        {ONJP, {3, 77, 77}, false},
        {ONJP, {-1, 77, 77}, false},
        {CMPSTR, {"abc", "ABC"}, true},
        {CMPSTR, {"abc", "abcd"}, false},
        {CMPSTR, {"Ａ", "ａ"}, false},
        {CMPSTR, {"ア", "ヂ"}, false},  // their second bytes are "A" and "a"
    };
    Script script;
    std::vector<int> passed;
    // The parameters are copied, not referenced, because the label is appended to them below and
    // the table is const.
    for (auto [command, params, jumps] : cases) {
        const std::string label = std::to_string(passed.size());
        params.push_back(To(label));
        script.Add(command, params).Set(static_cast<int>(passed.size()), 1).Label(label);
        passed.push_back(!jumps);
    }

    // One frame is enough for the whole script: neither jumps and comparisons nor assignments end
    // the frame.
    EXPECT_EQ(Play(script), 1);
    EXPECT_EQ(Variables(0, std::ssize(passed)), passed);
}

TEST_F(Interpreter, ContinuesInAnotherFile) {
    // This file is stored directly, without the help of Play, so it needs an ending of its own;
    // running off its end would be a fatal error.
    Put("ZSD/NEXT.ZSD", WithEnding(Script().Set(1, Var(0) * 2)).Compile());

    // The variables carry over into the next file: 21 is doubled there to 42. The assignment
    // behind Chain must not run, as it would turn the result into 0.
    EXPECT_EQ(Play(Script().Set(0, 21).Chain("NEXT").Set(0, 0)), 1);
    EXPECT_EQ(Variable(1), 42);
    EXPECT_EQ(host().SaveData().GetSnrFName(), "NEXT");
}

// The limits may come in either order and both can be drawn. From 10 and 3 there are 8 numbers, so
// the draw 41 gives 3 + 41 % 8 = 4. The span from INT_MIN to INT_MAX has 2^32 numbers, more than
// an int can count, and there the draw is simply added to the lower limit.
TEST_F(Interpreter, DrawsRandomNumbersBetweenItsLimits) {
    Play(Script().Add(RANDOM, 0, 10, 3).Add(RANDOM, 1, 4, 4).Add(RANDOM, 2, INT_MAX, INT_MIN));

    // Seed 1 draws 41 and then 18467; equal limits draw nothing.
    EXPECT_THAT(Variables(0, 3), ElementsAre(3 + 41 % 8, 4, INT_MIN + 18467));
}

// No command in this loop ends the frame, so the interpreter has to break off by itself and go on
// from the same place in the next frame. Without that the first RunFrames wouldn't return.
TEST_F(Interpreter, AnEndlessLoopStillEndsItsFrames) {
    Begin(Script().Label("again").Set(0, Var(0) + 1).Jump("again"));
    RunFrames();
    const int afterOneFrame = Variable(0);
    RunFrames();

    EXPECT_GT(afterOneFrame, 1000);
    EXPECT_GT(Variable(0), afterOneFrame);
}

// Shows that a frame is cut off by the clock and not by a number of commands. Each assignment
// takes 10 ms here, so three of them fill a frame of 30 ms and variable 0 reads 3, then 6.
TEST_F(Interpreter, SlowCommandsSpreadOverFrames) {
    struct SlowScreen : CDIBSnrBaseScreen {
        explicit SlowScreen(Host& host) : CDIBSnrBaseScreen(host, nullptr) {}
        // The base's Initialize is followed here by a read of the start file, since a screen built
        // by hand has to load its own script.
        bool Initialize(const ScenarioStart& start) override {
            return CDIBSnrBaseScreen::Initialize(start) && mpBuffer->Read(start.file);
        }
        void MoveCmdMOV() override {
            host().Time().Sleep(10);
            CDIBSnrBaseScreen::MoveCmdMOV();
        }
    };
    // Begin comes first because it stores the script as START and brings up the host that the
    // second screen borrows. From then on the test moves that screen itself and runs no frames of
    // the program.
    Begin(Script().Label("again").Set(0, Var(0) + 1).Jump("again"));
    SlowScreen screen(host());
    ASSERT_TRUE(screen.Initialize({.file = "START"}));

    for (const int count : {3, 6}) {
        screen.Move();
        EXPECT_EQ(Variable(0), count);
    }
}

// The first list must run through in a single frame, while the commands of the second end their
// frame one by one. Variable 1 is set to a command's number just before the command runs, so after
// each frame it names the command that stopped there.
TEST_F(Interpreter, CommandsEndTheFrameOrLetTheNextOneRun) {
    const std::vector<std::pair<Command, Params>> sameFrame = {
        {LPT, {0}},
        {MOVIE, {}},
        {IMFREE, {0}},
        {LYIMAGE, {0, 0}},
        {LYPOS, {0, 1, 2, 3}},
        {LYSIZE, {0, 1, 2}},
        {LYCOLOR, {0, 1, 2, 3, 4}},
        {LYBLEND, {0, 1}},
        {LYANTI, {0, 1}},
        {LYACTION, {0, -1}},
        {LYCAMSTATE, {0, 1, 1, 1, 1}},
        {CURSOR, {9, 0}},
        {BGMLIST, {0, "A"}},
        {VOICELIST, {0, "A"}},
        {CHKSCEXEC, {0}},
        {SUBTITLE, {"A"}},
        {SETCGFLAG, {"A"}},
        {SETSCENEFLAG, {"A"}},
        {ACTMAKE, {0, 7, "unknown kind"}},
        {SAVESAM, {99, "unknown kind"}},
    };
    std::vector<std::pair<Command, Params>> nextFrame = {
        {ATIMES, {0}},          {AWAIT, {0, 0, 0, 0, 0, 0}},
        {BGMSTOP, {0, 0}},      {BGMWAIT, {0}},
        {VOICESTOP, {}},        {VOICEWAIT, {}},
        {SEPLAY, {0, 0, 0, 0}}, {SESTOP, {0, 0, 0}},
        {SEWAIT, {0, 0}},       {SEWAIT, {0, 1}},
        {SEWAIT, {0, 2}},       {SEFREE, {0}},
        {ACTFREE, {0}},         {ACTPLAY, {0}},
        {ACTSTOP, {0}},         {SCREENACT, {-1}},
        {MOVIEPAUSE, {"A", 1}}, {MOVIERATE, {"A", 1}},
        {MOVIELOOP, {"A", 1}},
    };
    // These commands do nothing in the base screen but end the frame. The parameters "any" and 1
    // are the same for the whole list, and no error may come of them.
    for (const Command leftToTheTitle :
         {MSG,       MWO,         MWC,       SELECT,       SETMESSKIP,    MESFTSIZE,   MESFTCOLOR,
          MESFTBLOD, MESFTSHADOW, MESTXAREA, MESTXKINSOKU, MESTXDOWN,     MESNAME,     MESVPLAY,
          MESVSTOP,  MESRUN,      SELMAKE,   SELRUN,       BLOGSAVEBEGIN, BLOGSAVEEND, FACE}) {
        nextFrame.push_back({leftToTheTitle, {"any", 1}});
    }
    Script script;
    for (const auto& [command, params] : sameFrame) script.Add(command, params);
    for (const auto& [command, params] : nextFrame) {
        script.Set(1, command).Add(command, params);
    }

    Begin(script);
    for (const auto& [command, params] : nextFrame) {
        RunFrames();
        ASSERT_EQ(Variable(1), static_cast<int>(command));
    }
    // RunToEnd also counts the frames already stepped above. The total catches what variable 1
    // can't show, such as one of the three SEWAIT in a row not ending its frame; the one frame
    // more is for the script's ending.
    EXPECT_EQ(RunToEnd(), std::ssize(nextFrame) + 1);
    EXPECT_THAT(Errors(), IsEmpty());
}

// With a first parameter of 0 AWAIT lets the whole time pass, and the keys pressed meanwhile are
// noted, not obeyed. Its other parameters are the numbers of the variables that receive the keys.
TEST_F(Interpreter, WaitsOutItsTimerAndTellsWhichKeysWerePressed) {
    Begin(Script().Set(10, 7).Add(ATIMES, 300).Add(AWAIT, 0, 10, 11, 12, 13, 14));
    RunFrames();
    Press(Key::RightButton);
    Press(Key::Space);

    // ATIMES, ten frames of 30 ms, and the frame after AWAIT.
    EXPECT_EQ(RunToEnd(), 12);
    // Variable 10 held 7 before the wait, so its 0 shows that AWAIT also writes the variables of
    // keys that weren't pressed.
    EXPECT_THAT(Variables(10, 5), ElementsAre(0, 1, 0, 0, 1));
}

// A negative ATIMES sets no time limit, so 50 frames pass without an end until Escape comes. Both
// waits are then over within a single frame, and the second one's variables stay 0: a key press is
// reported to one wait, not to two.
TEST_F(Interpreter, AWaitWithoutALimitEndsOnlyByAKey) {
    Begin(Script()
              .Add(ATIMES, -5)
              .Add(AWAIT, 1, 10, 11, 12, 13, 14)
              .Add(AWAIT, 0, 20, 21, 22, 23, 24));
    ASSERT_EQ(RunToEnd(50), 0);
    Press(Key::Escape);

    EXPECT_NE(RunToEnd(1), 0);
    EXPECT_THAT(Variables(10, 5), ElementsAre(0, 0, 0, 1, 0));
    EXPECT_THAT(Variables(20, 5), ElementsAre(0, 0, 0, 0, 0));
}

// Has the lists of pictures and scenes in place before the program starts, then lets one script
// write to the subtitle, the gallery and a selection item. The variable 1999 and the item 255 are
// the highest numbers in use.
TEST_F(Interpreter, FillsTheGameState) {
    Put("ZSD/CGLIST.ZSD", Script().ListPicture(2, {"SEA", "SEA_NIGHT"}).Compile());
    Put("ZSD/SCENELIST.ZSD", Script().ListScene(1, "PICNIC").Compile());
    Begin(Script()
              .Add(SUBTITLE, "第一章")
              .Add(SETCGFLAG, "sea_night.zgd")
              .Add(SETSCENEFLAG, "PICNIC")
              .Add(CHKSCEXEC, 1999)
              .Add(SELITEM, 255, "PARTS", 1, 2, 3, 4, 5, "MAP", 6, 7, 8, 9, 10, 11, 12, 13, -1));
    // Set between Begin and the first frame: the state has to exist already, and CHKSCEXEC must
    // still find the flag when it copies it into variable 1999.
    State().sceneReplay = true;
    RunToEnd();

    EXPECT_EQ(State().subtitle, ToSjis("第一章"));
    // The flag was set by "sea_night.zgd", yet it reaches the entry SEA_NIGHT, so neither case nor
    // extension counts. The numbers are those of ListPicture, 2, then the first entry and the
    // second name within it.
    EXPECT_TRUE(host().SaveData().GetGallery().IsPictureSeen(2, 0, 1));
    EXPECT_TRUE(host().SaveData().GetGallery().IsSceneSeen(1, 0));
    EXPECT_EQ(Variable(1999), 1);
    const SelectItem& item = State().selectItems[255];
    EXPECT_EQ(std::tuple(item.partsName, item.hitMapName, item.id, item.position, item.enabled),
              std::tuple("PARTS", "MAP", 6, Point{7, 8}, true));
    EXPECT_THAT(item.parts, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(item.jumpTargets, ElementsAre(10, 11, 12, 13, -1));
}

// FACE ends its frame, so each RunFrames carries out one SAVESAM and the thumbnail can be looked
// at before the next one changes the choice.
TEST_F(Interpreter, ChoosesTheThumbnailOfSaves) {
    PutPicture("COVER", {8, 8}, 0xFF123456);
    Begin(Script()
              .Add(SAVESAM, 30, 255, 128, 300)
              .Add(FACE)
              .Add(SAVESAM, 40, "COVER")
              .Add(FACE)
              .Add(SAVESAM, 99)
              .Add(FACE)
              .Add(SAVESAM, 20, 2)
              .Add(FACE)
              .Add(SAVESAM, 0, 0, 0, 0)
              .Add(FACE)
              .Add(SAVESAM, 10, 4));
    CDIBImage screen;
    screen.Create(kScreenWidth, kScreenHeight);
    screen.FillFull(0xFF808080);
    const CDIBImage& thumbnail = host().SaveData().Thumbnail();

    // The colour parts keep just their low eight bits, so 300 becomes 300 - 256 = 44, or 2C. The
    // others are the picture COVER, black for the unknown kind 99, the grey of the screen itself,
    // and black given as 0, 0, 0.
    for (const uint32_t expected : {0xFFFF802C, 0xFF123456, 0xFF000000, 0xFF808080, 0xFF000000}) {
        RunFrames();
        host().SaveData().CreateSaveSum(screen);
        EXPECT_EQ(thumbnail.At(80, 60), expected);
    }

    // The mosaic gives each block a shade of its own.
    RunFrames();
    host().SaveData().CreateSaveSum(screen);
    int edges = 0;
    for (int x = 1; x < thumbnail.Width(); ++x) {
        edges += thumbnail.At(x, 60) != thumbnail.At(x - 1, 60);
    }
    // Blocks of 4 pixels put one change of shade at every fourth column, so a row has about a
    // quarter of its width in edges. The tolerance allows for the borders and for neighbours of
    // the same shade.
    EXPECT_NEAR(edges, thumbnail.Width() / 4, 2);
}

// The command fills slot 7 of the cursor table, and ChangeCursor then picks that slot by its
// number.
TEST_F(Interpreter, SetsACursor) {
    ASSERT_GT(Play(Script().Add(CURSOR, 7, 0x7F89)), 0);
    MoveMouse({10, 10});
    host().ChangeCursor(7);
    RunFrames();

    EXPECT_TRUE(desktop().cursors.Shows(SystemCursor::Hand));
}

// The value is a system cursor's id. Any other number, also a table index or one above 0xFFFF,
// leaves its slot without a cursor, and the story goes on.
TEST_F(Interpreter, ACursorIdThatNamesNoSystemCursorLoadsNothing) {
    Script script;
    script.Add(CURSOR, 0, 0x7F03);
    // 0x17F89 ends in the same 16 bits as the hand's id 0x7F89, so it would load the hand if the
    // number were cut to 16 bits.
    for (const int id : {5, 0, 0x7F05, 0x17F89, 0x10000, -1}) {
        script.Add(CURSOR, 0, id).Add(CURSOR, 1, id);
    }
    ASSERT_GT(Play(script), 0);
    MoveMouse({10, 10});
    host().ChangeCursor(1);
    host().ChangeCursor(0);

    EXPECT_TRUE(desktop().cursors.Shows(SystemCursor::Cross));
    EXPECT_THAT(desktop().dialogs.shown, IsEmpty());
}

TEST_F(Interpreter, EndClosesTheProgramWithoutAsking) {
    Begin(Script().End());

    EXPECT_TRUE(RunUntilExit(2));
    EXPECT_THAT(desktop().dialogs.shown, IsEmpty());
}

// Uses a new rig for each case, as every error in the table closes the program. CountError names
// how many parameters were given, while TypeError and ValueError name the place of the wrong one,
// counted from 1.
TEST(ScriptError, ShowsOneBoxAndClosesBeforeAnotherCommandRuns) {
    const std::string tooLong(64, 'x');
    const std::string unknown = "【未知のコマンド】コマンドシークエラー";
    // Lists are checked up to their last allowed entry. CAMMOVE has 2 parameters and then 4 for
    // each key, so 16 keys end at parameter 66 and the error names 67, the start of the 17th.
    // ACTMAKE of kind 1 has 5 and then 3 for each point: 5 + 16 * 3 = 53, and the error names 54.
    const struct {
        Command command;
        Params params;
        std::string box;
    } cases[] = {
        {Command{0}, {}, unknown},
        {Command{2039}, {}, unknown},
        {Command{0xFFFF}, {}, unknown},
        {LS, {"GONE"}, "【LS】読み込みエラー(ファイル名：GONE)"},
        {LS, {tooLong}, ValueError("LS", 1)},
        {JP, {9}, "【JP】ラベルが不正エラー(ファイル名：START ラベル：9番)"},
        {ONJP, {0}, CountError("ONJP", 1)},
        {ONJP, {1, "x", 0}, TypeError("ONJP", 2)},
        {MOV, {1}, CountError("MOV", 1)},
        {MOV, {1, "x"}, TypeError("MOV", 2)},
        {MOV, {2000, 0}, ValueError("MOV", 1)},
        {MOV, {0, Var(2000)}, ValueError("MOV", 2)},
        {IF, {0}, CountError("IF", 1)},
        {IF, {1, "=", 1, 1, 0}, CountError("IF", 5)},
        {IF, {5, "GE", 5, 0}, TypeError("IF", 2)},
        {IF, {5, "=", 5, "x"}, TypeError("IF", 4)},
        {AWAIT, {0, 1000, 1, 2, 3, -1}, ValueError("AWAIT", 6)},
        {AWAIT, {0, 1000, 1, "x", 3, 4}, TypeError("AWAIT", 4)},
        {RANDOM, {-1, 0, 1}, ValueError("RANDOM", 1)},
        {CMPSTR, {"a", 1, 0}, TypeError("CMPSTR", 2)},
        {CMPSTR, {StringVar{256}, "a", 0}, ValueError("CMPSTR", 1)},
        {IMREAD, {256, "A"}, ValueError("IMREAD", 1)},
        {LYIMAGE, {0, 256}, ValueError("LYIMAGE", 2)},
        {LYPOS, {16, 0, 0, 0}, ValueError("LYPOS", 1)},
        {LYACTION, {0, 256}, ValueError("LYACTION", 2)},
        {OVERLAP, {}, CountError("OVERLAP", 0)},
        {OVERLAP, {1, 500, 0}, CountError("OVERLAP", 3)},
        {OVERLAP, {2, 800, 1, 5}, TypeError("OVERLAP", 4)},
        {CAMMOVE, {0, 0, 1, 2, 3}, CountError("CAMMOVE", 5)},
        {CAMMOVE, Repeated({0, 0}, 17 * 4, 0), ValueError("CAMMOVE", 67)},
        {BGMLIST, {0, tooLong}, ValueError("BGMLIST", 2)},
        {BGMPLAY, {256, 0, 0, 0}, ValueError("BGMPLAY", 1)},
        {BGMWAIT, {2}, ValueError("BGMWAIT", 1)},
        {VOICEPLAY, {0, 0}, CountError("VOICEPLAY", 2)},
        {VOICESTOP, {0}, CountError("VOICESTOP", 1)},
        {SEPLAY, {0, 0, 0}, CountError("SEPLAY", 3)},
        {SEWAIT, {0, 3}, ValueError("SEWAIT", 2)},
        {SUBTITLE, {tooLong}, ValueError("SUBTITLE", 1)},
        {SELITEM, Repeated({0, "A"}, 15, 0), TypeError("SELITEM", 8)},
        {ACTMAKE, {4, 4, 1, 2, 3}, CountError("ACTMAKE", 5)},
        {ACTMAKE, {-1, 4}, ValueError("ACTMAKE", 1)},
        {ACTMAKE, Repeated({0, 1}, 3 + 17 * 3, 0), ValueError("ACTMAKE", 54)},
        {ACTPLAY, Repeated({}, 11, 0), CountError("ACTPLAY", 11)},
        {SCREENACT, {256}, ValueError("SCREENACT", 1)},
        {SAVESAM, {10}, CountError("SAVESAM", 1)},
        {MOVIERATE, {0, 100}, TypeError("MOVIERATE", 1)},
    };
    for (const auto& [command, params, box] : cases) {
        SCOPED_TRACE(box);
        ScenarioRig rig;
        // The player's variables outlast the program, so they show what ran.
        rig.Begin(Script().Set(1000, 1).Add(command, params).Set(1000, 2));

        ASSERT_TRUE(rig.RunUntilExit(3));
        EXPECT_THAT(rig.Errors(), ElementsAre(box));
        // The program has closed, so it's started again to read what the variable kept: 1 means
        // that the command before the faulty one ran and the one after it didn't.
        ASSERT_TRUE(rig.StartBlank());
        EXPECT_EQ(rig.Variable(1000), 1);
    }
}

// BeginBare adds no ending to the script. The position in the message is where the reading
// stopped, behind the one assignment.
TEST_F(Interpreter, RunningOffTheEndIsFatal) {
    BeginBare(Script().Set(0, 1));

    EXPECT_TRUE(RunUntilExit(2));
    EXPECT_THAT(Errors(), ElementsAre("【START】シナリオ終端エラー(位置：14)"));
}

// The "{}" and "%s" in a file name must reach the message unchanged, so the name may not be used
// as a format. Each command that fails is followed by another that still runs.
TEST_F(Interpreter, MissingFilesAreReportedAndTheStoryGoesOn) {
    PutPicture("OLD", {1, 1}, 0);
    Play(Script()
             .Add(IMREAD, 0, "OLD")
             .Add(IMREAD, 0, "絵{}%s")
             .Add(LYIMAGE, 0, "OLD")
             .Add(LYIMAGE, 0, "B")
             .Add(BGMPLAY, "C", 1, 0, 0)
             .Add(VOICEPLAY, "D", 1)
             .Add(SEREAD, 0, "E"));

    ASSERT_TRUE(IsRunning() && IsDone());
    EXPECT_THAT(Errors(), ElementsAre("【IMREAD】読み込みエラー(ファイル名：絵{}%s)",
                                      "【LYIMAGE】読み込みエラー(ファイル名：B)",
                                      "【BGMPLAY】読み込みエラー(ファイル名：C)",
                                      "【VOICEPLAY】読み込みエラー(ファイル名：D)",
                                      "【SEREAD】読み込みエラー(ファイル名：E)"));
    // Slot and layer held OLD before the failed commands, so a failed load empties its target
    // instead of leaving the old picture there.
    EXPECT_FALSE(State().images[0]);
    EXPECT_FALSE(Pages().GetBackLayer(0).GetProp().image);
}

}  // namespace
}  // namespace velmira
