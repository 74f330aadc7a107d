/*
 * Builds scenario files by hand or with the Script writer, reads them through CSnrBuffer and
 * checks the commands, parameters, expressions, jumps and saved states that come out. The fixture
 * supplies a temporary folder as the source, three number variables and three strings, and its
 * Read writes a file there and opens it by name. The reader then holds a position that
 * NextCommand, the jumps, SeekBegin and Load move, so the order of the checks within a test
 * matters. Damaged input has to end in a refusal, a finished reader or no value.
 */
#include "resources/snr_buffer.h"

#include <gtest/gtest.h>

#include <climits>

#include "authoring/script.h"
#include "base/text.h"
#include "resources/file_join.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

using namespace authoring;
using namespace std::string_literals;

constexpr size_t kHeaderSize = 1112;

// A file without labels or load points, around commands spelled out by hand.
Bytes FileOf(const std::string& commands) {
    std::string file = "ZSCENARIO FILE  ";
    file.resize(kHeaderSize);
    file += commands;
    return {file.begin(), file.end()};
}

// Wraps the numbers into command 1 with a single parameter of type 4. The size field counts the
// type byte and four bytes for each number, so an expression of eight numbers has 1 + 4 * 8 = 33.
// The caller supplies the closing pair -1, 0.
Bytes FileWithExpression(const std::vector<int>& pairs) {
    ByteWriter out;
    out.U16(1);
    out.U16(1 + 4 * pairs.size());
    out.U8(4);
    for (const int number : pairs) out.I32(number);
    return FileOf(std::string(AsText(out.Data())));
}

class Reader : public testing::Test {
protected:
    void SetUp() override {
        mFolder.WriteText("ZSD/OTHER.ZSD", "");
        ASSERT_TRUE(mSource.Initialize(mFolder.Root(), "ZSD", ".ZSD"));
        mReader.SetValList(mVariables);
        mReader.SetStrList(mStrings);
    }

    bool Read(const Bytes& file) {
        mFolder.Write("ZSD/TEST.ZSD", file);
        return mReader.Read("test");
    }

    TempFolder mFolder;
    CFileJoin mSource;
    CSnrBuffer mReader{mSource};
    const std::vector<int> mVariables{10, 20, 30};
    const std::vector<std::string> mStrings{"zero", "one", "two"};
};

TEST_F(Reader, WalksCommandsAsSpelledOut) {
    // The s suffix keeps the zero bytes inside the literals. The 25 bytes are 5 for the number, 5
    // for the variable, 9 for the text with its type and closing zero, 5 for the string variable
    // and 1 for the bare unknown type.
    ASSERT_TRUE(
        Read(FileOf("\x10\x27\0\0"s                  // END
                    "\5\0\x19\0"s +                  // MOV, 25 bytes of parameters
                    "\1\xFE\xFF\xFF\xFF\2\1\0\0\0"s  // -2, variable 1
                    + "\3a&&&\3\x80!\0"s             // a text with both escapes
                    + "\5\1\0\0\0\x09"s)));          // string variable 1, an unknown type
    EXPECT_EQ(mReader.GetCmdID(), 10000);
    EXPECT_EQ(mReader.GetNumParam(), 0);
    mReader.NextCommand();
    EXPECT_EQ(mReader.GetPos(), 4);
    ASSERT_EQ(mReader.GetNumParam(), 5);

    // In the text, && gives a single &, and the escape & 3 0x80 names string variable 2, one less
    // than its first byte. The unknown type still counts as a parameter but reads as 0 and not as
    // a string.
    const std::pair<int, std::string> expected[] = {
        {-2, ""}, {20, ""}, {0, "a&two!"}, {0, "one"}, {0, ""}};
    SnrParam param = mReader.GetParam();
    for (const auto& [value, text] : expected) {
        EXPECT_EQ(mReader.GetValueParam(param), value);
        EXPECT_EQ(mReader.GetStringParam(param), text);
        EXPECT_EQ(mReader.IsStringParam(param), !text.empty());
        param = mReader.NextParam(param);
    }
    mReader.NextCommand();
    EXPECT_TRUE(mReader.IsFinish());
    EXPECT_EQ(mReader.GetCmdID(), CSnrBuffer::kNoCommand);
}

TEST_F(Reader, GivesNothingForVariablesAndEscapesThatArentThere) {
    // The tables hold three variables and three strings.
    const std::string params[] = {
        "\2\3\0\0\0"s,          // variable 3
        "\2\xFF\xFF\xFF\xFF"s,  // variable -1
        "\5\3\0\0\0"s,          // string variable 3
        "\3&\4\x80\0"s,         // an escape of string variable 3
        "\3&\x80\x80\0"s,       // an escape of string variable 127
        "\3a&x\0"s,             // an escape that runs off its text
    };
    for (const std::string& param : params) {
        const std::string command = "\1\0"s + static_cast<char>(param.size()) + '\0' + param;
        ASSERT_TRUE(Read(FileOf(command)));
        ASSERT_EQ(mReader.GetNumParam(), 1) << testing::PrintToString(param);
        const SnrParam only = mReader.GetParam();
        if (mReader.IsStringParam(only)) {
            EXPECT_EQ(mReader.TryStringParam(only), std::nullopt) << testing::PrintToString(param);
        } else {
            EXPECT_EQ(mReader.TryValueParam(only), std::nullopt) << testing::PrintToString(param);
        }
    }
}

TEST_F(Reader, EvaluatesExpressionsWithoutTrapping) {
    // 51 pushes of 1.
    std::vector<int> tooDeep;
    for (int i = 0; i < 51; ++i) tooDeep.insert(tooDeep.end(), {0, 1});
    tooDeep.insert(tooDeep.end(), {-1, 0});
    // Each pair is a kind and an operand, worked off on a stack: 0 pushes a number, 1 pushes a
    // variable, 2 to 6 add, subtract, multiply, divide and take the remainder, and -1 ends. The
    // fourth case is 30 * 2 + 1 = 61. Sums wrap around, and a division by zero, a missing operand
    // or an unknown kind gives 0, but a variable that isn't there gives no value at all.
    const std::pair<std::vector<int>, std::optional<int>> cases[] = {
        {{0, 7, 0, 2, 3, 0, -1, 0}, 5},
        {{0, -7, 0, 2, 5, 0, -1, 0}, -3},
        {{0, -7, 0, 2, 6, 0, -1, 0}, -1},
        {{1, 2, 0, 2, 4, 0, 0, 1, 2, 0, -1, 0}, 61},
        {{0, INT_MAX, 0, 1, 2, 0, -1, 0}, INT_MIN},
        {{0, INT_MIN, 0, -1, 5, 0, -1, 0}, INT_MIN},
        {{0, INT_MIN, 0, -1, 6, 0, -1, 0}, 0},
        {{0, 1, 0, 0, 5, 0, -1, 0}, 0},
        {{-1, 0}, 0},
        {{0, 1, 2, 0, -1, 0}, 0},
        {{0, 1, 7, 0, -1, 0}, 0},
        {{1, 3, -1, 0}, std::nullopt},
        {tooDeep, 0},
    };
    for (const auto& [pairs, expected] : cases) {
        ASSERT_TRUE(Read(FileWithExpression(pairs)));
        EXPECT_EQ(mReader.TryValueParam(mReader.GetParam()), expected)
            << testing::PrintToString(pairs);
    }
}

TEST_F(Reader, ReadsWhatTheWriterWrotePlainOrScrambled) {
    Script script;
    script.Jump("end").LoadPoint(1).Label("end");
    // With variable 2 at 30 the expression is (30 - 2) / 4 = 7. The & has to come through as
    // itself although it also starts the escape for the string variable.
    script.Add(Command::MSG, (Var(2) - 2) / 4, Text("表 & ") + StringVar{0});

    for (const Bytes& file : {script.Compile(), script.CompileScrambled()}) {
        ASSERT_TRUE(Read(file));
        ASSERT_TRUE(mReader.JumpToLabel(mReader.GetValueParam(mReader.GetParam())));
        EXPECT_EQ(mReader.GetValueParam(mReader.GetParam()), 7);
        EXPECT_EQ(ToUtf8(mReader.GetStringParam(mReader.NextParam(mReader.GetParam()))),
                  "表 & zero");

        ASSERT_TRUE(mReader.JumpToLoadPoint(0, 1));
        // The jump command takes 4 bytes and its label number 5, which puts load point 1 at 9. The
        // refused jumps must leave the reader there.
        EXPECT_FALSE(mReader.JumpToLoadPoint(0, 0));
        EXPECT_FALSE(mReader.JumpToLoadPoint(0, 2));
        EXPECT_FALSE(mReader.JumpToLoadPoint(256, 1));
        EXPECT_FALSE(mReader.JumpToLabel(-1));
        EXPECT_EQ(mReader.GetPos(), 9);
    }
}

TEST_F(Reader, RefusesADamagedHeaderAndStopsAtADamagedCommand) {
    for (const size_t at : {0, 23, 27, 1047}) {
        Bytes file = FileOf("\1\0\0\0"s);
        file[at] = 0xFF;
        EXPECT_FALSE(Read(file)) << at;
        EXPECT_TRUE(mReader.IsFinish());
    }
    // In turn: a command header cut short, 6 bytes announced where 5 are left, a number longer
    // than its command, a text whose closing zero lies outside its command, and an expression
    // without its closing pair. Read succeeds all the same, and the reader is finished at once.
    for (const std::string& command : {"\1\0\0"s, "\1\0\6\0\1\0\0\0\0"s, "\1\0\2\0\1\0\0\0\0"s,
                                       "\1\0\2\0\3a\0"s, "\1\0\x09\0\4\0\0\0\0\0\0\0\0"s}) {
        ASSERT_TRUE(Read(FileOf(command)));
        EXPECT_TRUE(mReader.IsFinish()) << testing::PrintToString(command);
    }
}

TEST_F(Reader, ResumesFromItsSavedStateUnlessThatIsDamaged) {
    ASSERT_TRUE(Read(Script().Set(0, 1).End().Compile()));
    mReader.NextCommand();
    ByteWriter out;
    mReader.Save(out);
    // 1112 + 14 is 0x466.
    EXPECT_EQ(AsText(out.Data()), "test" + std::string(60, '\0') + "\x66\4\0\0\0\0\0\0"s);

    ByteReader in(out.Data());
    ASSERT_TRUE(mReader.Load(in));
    EXPECT_EQ(mReader.GetCmdID(), 10000);

    // The state is 64 bytes of name, the position and the depth of the call stack. The damages
    // name a file that isn't there, move the position to 0x66 inside the header or to 0x10466 past
    // the end, and claim stack entries that don't follow.
    const std::pair<size_t, uint8_t> damages[] = {{0, 'x'}, {65, 0}, {66, 1}, {68, 1}, {71, 0xFF}};
    for (const auto& [at, byte] : damages) {
        Bytes state = out.Data();
        state[at] = byte;
        ByteReader damaged(state);
        EXPECT_FALSE(mReader.Load(damaged)) << at;
        EXPECT_TRUE(mReader.IsFinish());
    }
}

// Its entries are places in the file that the state names, so another file starts without them.
TEST_F(Reader, ACallStackBelongsToTheFileThatItWasSavedWith) {
    ASSERT_TRUE(Read(Script().Set(0, 1).End().Compile()));
    // A state of depth 1, both places on the second command.
    constexpr uint32_t kSecondCommand = kHeaderSize + 14;
    ByteWriter state;
    state.Text("test", CSnrBuffer::kNameSize);
    for (const uint32_t value : {kSecondCommand, 1U, kSecondCommand}) state.U32(value);
    const auto depthOfSavedState = [&] {
        ByteWriter out;
        mReader.Save(out);
        ByteReader in(out.Data());
        in.Skip(CSnrBuffer::kNameSize + 4);
        return in.U32();
    };

    ByteReader in(state.Data());
    ASSERT_TRUE(mReader.Load(in));
    EXPECT_EQ(depthOfSavedState(), 1U);

    mFolder.Write("ZSD/NEXT.ZSD", Script().End().Compile());
    ASSERT_TRUE(mReader.Read("next"));
    EXPECT_EQ(depthOfSavedState(), 0U);
}

TEST_F(Reader, LooksUpSetupRecordsFromItsPosition) {
    ASSERT_TRUE(
        Read(Script().Add(Command::MOV, 1, 2).Setup(1, 1, 9).Setup(1, 2, "X", 5, 7).Compile()));
    std::string text;
    int number = 0;
    bool flag = false;

    EXPECT_TRUE(mReader.GetSetupParam(1, 2, text, number, flag));
    EXPECT_EQ(std::tie(text, number, flag), std::tuple("X", 5, true));
    EXPECT_FALSE(mReader.GetSetupParam(1, 2, number));
    EXPECT_FALSE(mReader.GetSetupParam(1, 1, number));

    ASSERT_TRUE(mReader.SeekBegin(0));
    int missing = -1;
    // The record holds one value for two outputs: the first is filled in, the second keeps its -1,
    // and the result is false.
    EXPECT_FALSE(mReader.GetSetupParam(1, 1, number, missing));
    EXPECT_EQ(number, 9);
    EXPECT_EQ(missing, -1);
}

TEST(ScriptWriter, RefusesMistakes) {
    // A label may follow the jump to it, so a missing one shows only on compiling, while a
    // repeated one throws at once.
    EXPECT_THROW(Script().Jump("nowhere").Compile(), std::invalid_argument);
    EXPECT_THROW(Script().Label("a").Label("a"), std::invalid_argument);
    EXPECT_THROW(Script().Say("😀"), std::invalid_argument);
    EXPECT_THROW(Script().Say(StringVar{255}), std::invalid_argument);
}

}  // namespace
}  // namespace velmira
