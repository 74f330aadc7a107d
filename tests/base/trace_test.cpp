/*
 * Checks the ring of trace records, which takes records while it is on and is written to QVLog.txt
 * when EndExecLog is given a folder. The fixture starts the ring before each test, and CrashLog
 * ends it and reads the file back. A test that records more after CrashLog therefore has to start
 * the ring again.
 */
#include "base/trace.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "base/text.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

// The return type has colons, commas and brackets of its own, none of which may get into the
// logged name.
struct CExample {
    static const std::vector<std::pair<int, int>>* Operation(int) {
        TRACE_CALL();
        return nullptr;
    }
};

class Trace : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartExecLog()); }

    std::string CrashLog() {
        EndExecLog((mFolder / "").c_str());
        return ToUtf8(mFolder.ReadText("QVLog.txt"));
    }

    TempFolder mFolder;
};

TEST_F(Trace, TheLogListsWhatRanWhileTheRingWasOn) {
    AddExecLog("from an earlier run");
    EndExecLog();
    AddExecLog("dropped");
    ASSERT_TRUE(StartExecLog());
    EXPECT_FALSE(StartExecLog());

    CExample::Operation(0);
    AddExecLog("");
    AddExecLog(std::string(2000, 'x'));
    // Numbering starts afresh with the new run, an empty record still gets its line, and the long
    // one is cut to 1022 characters.
    EXPECT_EQ(CrashLog(), "【実行ログ】\nOld\n0001:CExample::Operation\n0002:\n0003:" +
                              std::string(1022, 'x') + "\nNew\n");
}

TEST_F(Trace, OnlyTheLast256RecordsRemainOldestFirst) {
    for (int i = 1; i <= 300; ++i) AddExecLog(std::to_string(i));

    std::string expected = "【実行ログ】\nOld\n";
    for (int i = 1; i <= 256; ++i) expected += fmt::format("{:04}:{}\n", i, 44 + i);
    EXPECT_EQ(CrashLog(), expected + "New\n");
}

// A crash must end, and mustn't write over a file that isn't its log.
TEST_F(Trace, TheLogIsWrittenNeitherThroughALinkNorIntoAPipe) {
    const Path log = mFolder / "QVLog.txt";
    mFolder.WriteText("notes.txt", "mine");
    std::filesystem::create_symlink(mFolder / "notes.txt", log);
    AddExecLog("through a link");
    EXPECT_EQ(CrashLog(), "mine");

    std::filesystem::remove(log);
    // Nobody reads from this pipe, so an ordinary blocking open for writing would never return.
    ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
    ASSERT_TRUE(StartExecLog());
    AddExecLog("into a pipe");
    EXPECT_TRUE(EndExecLog(mFolder.Root().c_str()));
    EXPECT_TRUE(std::filesystem::is_fifo(log));
}

TEST_F(Trace, RecordsOfSeveralThreadsStayWhole) {
    {
        // The threads are joined where this scope ends, before the log is taken.
        std::vector<std::jthread> threads;
        for (const char letter : {'a', 'b', 'c'}) {
            threads.emplace_back([letter] {
                // The letter's code is also the length, 97 for 'a', so a record that was cut or
                // mixed with another shows.
                for (int i = 0; i < 20000; ++i) AddExecLog(std::string(letter, letter));
            });
        }
    }
    std::istringstream log(CrashLog());
    int records = 0;
    for (std::string line; std::getline(log, line);) {
        // Record numbers run from 0001 to 0256, so a leading zero tells records from headings.
        if (!line.starts_with('0')) continue;
        EXPECT_EQ(line.substr(5), std::string(line.back(), line.back()));
        ++records;
    }
    EXPECT_EQ(records, 256);
}

}  // namespace
}  // namespace velmira
