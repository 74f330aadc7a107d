/*
 * Drives the program through simulated desktops, clock and audio: it launches, runs frames, closes
 * or fails, and the tests then look at the window, dialogs, exit code, cursors and files left
 * behind. Files and devices are arranged before the launch, because the start reads them, and
 * saved settings are checked after the program has quit. A second desktop lets another copy of the
 * program run beside the first while sharing its clock, audio and folders. The last test does
 * without the fixtures and attaches a window object to a window with a message handler of its own.
 */
#include "shell/application.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "authoring/cursor_writer.h"
#include "base/random.h"
#include "base/text.h"
#include "platform/ini_file.h"
#include "services/save_data.h"
#include "services/settings.h"
#include "shell/app_base_window.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"
#include "support/simulated_audio.h"

namespace velmira {
namespace {

class ApplicationTest : public ShellFixture {
protected:
    // An absent key gives "(missing)", which keeps it apart from a key whose value is empty.
    std::string Ini(const std::string& section, const std::string& key) {
        return IniFile(installFolder() / "Novel.ini").Get(section, key).value_or("(missing)");
    }

    // A file that cannot be read gives an empty string, so the comparison in the test fails rather
    // than the read.
    std::string Read(const Path& name) {
        return ToUtf8(AsText(ReadWholeFile(installFolder() / name).value_or(Bytes{})));
    }

    // Only the desktop differs from the fixture's. Windows and dialogs of an application built on
    // this are therefore found in mOtherDesktop, while its files land in the same folders.
    Environment OtherDesktop() {
        return {clock(), mOtherDesktop.interfaces, audio(), userFolders()};
    }

    SimulatedDesktop mOtherDesktop{clock()};
};

TEST_F(ApplicationTest, OpensACentredWindowOnTheFirstScreen) {
    Launch();
    EXPECT_EQ(desktop().window.title, "Velmira");
    EXPECT_TRUE(desktop().window.IsVisible());
    // The picture is 800 by 600, so these margins centre it on a 1024 by 768 screen: (1024 - 800)
    // / 2 = 112 and (768 - 600) / 2 = 84.
    EXPECT_EQ(desktop().window.Position(), (Point{112, 84}));
    EXPECT_EQ(Pixel(0, 0), kScreenColour);
    EXPECT_EQ(Pixel(799, 599), kScreenColour);
    EXPECT_TRUE(desktop().cursors.Shows(SystemCursor::Arrow));
    EXPECT_TRUE(host().HasSoundDevice());
    EXPECT_EQ(host().IniSettings(), Settings{});
}

TEST_F(ApplicationTest, SeedsTheRandomGeneratorFromTheLocalTime) {
    clock().wallTime = {2024, 1, 2, 3, 4, 5, 6};
    Application application(OtherDesktop(), Probe());
    application.Start();
    // The number has to be drawn before SeedRandom restarts the generator. Equal first numbers
    // then show that Start used the same seed.
    const int drawn = Random();
    SeedRandom(2'775'845'006);
    EXPECT_EQ(drawn, Random());
}

TEST_F(ApplicationTest, TheRegistryNamesTheInstallFolderElseItIsTheCurrentOne) {
    const std::string current = installFolder().string() + "/";
    EXPECT_EQ(Application(OtherDesktop(), {}).installFolder(), current);

    // A missing final slash is added and an existing one is not doubled. An empty value and one of
    // 256 characters are both passed over in favour of the current folder.
    const std::pair<std::string, std::string> cases[] = {
        {"/opt/ゲーム", "/opt/ゲーム/"},
        {"/opt/game/", "/opt/game/"},
        {"", current},
        {std::string(256, 'x'), current},
    };
    // The folder is settled while the application is constructed, so a new one is built for each
    // value and none has to be started.
    for (const auto& [value, folder] : cases) {
        Put("../quorvane/registry.ini", AsBytes("[SOFTWARE\\quorvane]\nInstPath=" + value));
        EXPECT_EQ(Application(OtherDesktop(), {}).installFolder(), folder);
    }

    // However long the current folder's name is.
    remove(installFolder() / "../quorvane/registry.ini");
    // With the registry file removed, the current folder is the one source left. Its 300
    // characters are more than the registry value was allowed.
    UserFolders deep = userFolders();
    deep.current = "/" + std::string(300, 'd');
    EXPECT_EQ(Application({clock(), mOtherDesktop.interfaces, audio(), deep}, {}).installFolder(),
              deep.current.string() + "/");
}

TEST_F(ApplicationTest, ASecondCopyRestoresTheFirstAndLeaves) {
    Launch();
    desktop().window.Minimise();
    RunFrames();

    // The second copy returns from WinMain by itself. Its desktop still has an empty window title
    // afterwards, so it went before setting up a window.
    EXPECT_EQ(Application(OtherDesktop(), Probe()).WinMain(), 0);
    EXPECT_EQ(mOtherDesktop.window.title, "");
    RunFrames();
    EXPECT_FALSE(desktop().window.IsMinimised());
    // Both calls of RunFrames together leave one step, and the second copy's Probe has added none.
    EXPECT_EQ(mSteps.size(), 1);
}

TEST_F(ApplicationTest, TheFirstMissingDataSourceIsNamedAndStopsTheStart) {
    // Two sources are removed so that the single message also shows that the search ends at the
    // first one.
    std::filesystem::remove(installFolder() / "BGM");
    std::filesystem::remove(installFolder() / "VOICE");

    EXPECT_FALSE(Start(Probe()));
    EXPECT_EQ(exitCode(), -1);
    // This has to be an ASSERT: the next lines index the first box, which would be out of range if
    // none had been shown.
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_EQ(Errors()[0], "MainWindow:FileJoin\n連結ファイル BGM を読み込めません。");
    EXPECT_EQ(desktop().dialogs.shown[0].caption, "Velmira");
}

TEST_F(ApplicationTest, OtherFailuresOfTheStartHaveTheirExitCodes) {
    // The exit code tells a start that broke down (-1) from one that had nothing to play (0). Of
    // the two cases with 0, the missing scenario shows a box and the missing screen does not.
    const struct {
        const char* name;
        void (*arrange)(GameRig&);
        int exitCode;
        size_t boxes;
    } cases[] = {
        {"no display", [](GameRig& rig) { rig.desktop().display.desktop.reset(); }, -1, 0},
        {"no usable mode",
         [](GameRig& rig) {
             // This desktop is smaller than the 800 by 600 picture.
             rig.desktop().display.desktop = {{640, 480}, 32, 75};
         },
         -1, 0},
        {"no window", [](GameRig& rig) { rig.desktop().window.canOpen = false; }, -1, 0},
        {"no first scenario", [](GameRig& rig) { remove(rig.installFolder() / "ZSD/START.ZSD"); },
         0, 1},
        {"no first screen", [](GameRig&) {}, 0, 0},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.name);
        // A new rig for each case keeps the damage done by one arrangement out of the next.
        GameRig rig;
        failure.arrange(rig);
        // The null screen is given in every case, but alone it leads to code 0 without a box, as
        // the last case shows. The other results must therefore come from their own failures.
        EXPECT_FALSE(rig.Start([](Host&) { return nullptr; }));
        EXPECT_EQ(rig.exitCode(), failure.exitCode);
        EXPECT_EQ(rig.desktop().dialogs.shown.size(), failure.boxes);
        EXPECT_FALSE(rig.desktop().window.Exists());
    }
}

// Until the close comes, the frames go on, with nothing to move or draw.
TEST_F(ApplicationTest, WithoutAFirstScreenTheFramesRunUntilTheCloseComes) {
    // Posted before Start, so that a message is already waiting when the start finds no screen.
    desktop().messages.Post({MessageId::Paint});
    Application application(Environment{clock(), desktop().interfaces, audio(), userFolders()},
                            [](Host&) { return nullptr; });
    application.Start();
    uint64_t frames = 0;
    // The loop tests whether there is an exit code, not its value, so a code of 0 ends it as well.
    while (!application.exitCode()) {
        // Read before each turn, so the count is taken while the program is still running and not
        // after the turn that ends it.
        frames = application.mainWindow().FramesRun();
        clock().Advance(kFrameTime);
        application.Turn();
    }
    EXPECT_EQ(application.exitCode(), 0);
    EXPECT_GT(frames, 0);
}

TEST_F(ApplicationTest, RunsSilentlyWithoutASoundDevice) {
    // The device has to go before Launch, which is when the program looks for one.
    RemoveSoundDevice();
    Launch();
    RunFrames(2);
    EXPECT_FALSE(host().HasSoundDevice());
    EXPECT_EQ(mSteps.size(), 2);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ApplicationTest, SettingsAreReadLenientlyAndWrittenBackBesideForeignKeys) {
    Put("Novel.ini", AsBytes("[System]\nNoneEffect= 7x\nSystemSE=yes\nFrameSpeed=-4\nAlphaFlip=+1\n"
                             "Mine=kept\n[Other]\nKey=1\n"));
    Launch();
    // " 7x" reads as 7 and switches on, "yes" reads as 0 and switches off, and "+1" switches on.
    // The speed of -4 is not taken over: the field keeps its default, which is written back as 1
    // below.
    EXPECT_EQ(host().IniSettings(),
              (Settings{.noneEffect = true, .systemSE = false, .alphaFlip = true}));
    // A window partly off the screen is still usable, so the negative coordinate must survive the
    // relaunch, unlike the positions that leave nothing visible.
    desktop().window.MoveTo({-20, 30});
    host().SaveData().Config().textSpeed = 9;
    Relaunch();

    EXPECT_EQ(desktop().window.Position(), (Point{-20, 30}));
    EXPECT_EQ(host().SaveData().Config().textSpeed, 9);
    EXPECT_EQ(Ini("MainWindow", "Pos"), "-20,30");
    // The first entry names its type because the element type of the list is deduced from it; bare
    // braces have none.
    for (const auto& [key, value] : {std::pair{"NoneEffect", "1"},
                                     {"SystemSE", "0"},
                                     {"FrameSpeed", "1"},
                                     {"AltAndEnter", "0"},
                                     {"NonePause", "0"},
                                     {"BGMSmallVolume", "0"},
                                     {"Mine", "kept"}}) {
        EXPECT_EQ(Ini("System", key), value) << key;
    }
    EXPECT_EQ(Ini("Other", "Key"), "1");
}

// A fresh file gets the position first, then the switches in the order of their table.
TEST_F(ApplicationTest, QuittingWritesThePositionAndThenEachSystemValue) {
    Launch();
    Quit();
    // The whole file is compared, so the line ends and the defaults count too: the frame speed and
    // the system sound start at 1, the other switches at 0.
    EXPECT_EQ(Read("Novel.ini"),
              "[MainWindow]\r\nPos=112,84\r\n[System]\r\nNoneEffect=0\r\nFrameSpeed=1\r\n"
              "AltAndEnter=0\r\nSystemSE=1\r\nNonePause=0\r\nBGMSmallVolume=0\r\nAlphaFlip=0\r\n");
}

TEST_F(ApplicationTest, AnUnusablePositionCentresTheWindow) {
    // The first three lack a number. 1024 is the first column right of the screen, and at -600 the
    // 600 rows of the window end just above it. 2147483647 plus the window's size no longer fits
    // an int, and 99999999999 does not fit one even by itself.
    for (const std::string position :
         {"12", "a,b", "5,", "1024,0", "0,-600", "2147483647,2147483647", "99999999999,0"}) {
        Put("Novel.ini", AsBytes("[MainWindow]\nPos=" + position));
        Launch();
        EXPECT_EQ(desktop().window.Position(), (Point{112, 84})) << position;
        // Quitting writes the centred position into the same file, so it has to come before the
        // next Put.
        Quit();
    }
}

TEST_F(ApplicationTest, ClosingAsksAndOnlyYesEndsTheProgram) {
    Launch();
    desktop().dialogs.answer = false;
    RequestClose();
    RunFrames();
    // A refused close leaves the program running: the frame after the question is still moved.
    EXPECT_EQ(mSteps.size(), 1);
    ASSERT_EQ(desktop().dialogs.shown.size(), 1);
    EXPECT_EQ(desktop().dialogs.shown[0].kind, RecordedDialog::Kind::Question);
    EXPECT_EQ(desktop().dialogs.shown[0].text, "終了しますか？");

    desktop().dialogs.answer = true;
    RequestClose();
    EXPECT_EQ(exitCode(), 0);
    EXPECT_FALSE(audio().IsStarted());
    // An agreed close saves the position and leaves no crash log, the reverse of what an exception
    // in a frame does.
    EXPECT_EQ(Ini("MainWindow", "Pos"), "112,84");
    EXPECT_FALSE(exists(installFolder() / "QVLog.txt"));
}

TEST_F(ApplicationTest, ADoubleRequestToCloseAsksOnce) {
    // WinMain runs its own loop and returns only at the end, so the requests are posted from
    // inside a frame. Both are then queued before either is answered.
    mOnMove = [this] {
        mOtherDesktop.messages.Post({MessageId::Close});
        mOtherDesktop.messages.Post({MessageId::Close});
    };
    EXPECT_EQ(Application(OtherDesktop(), Probe()).WinMain(), 0);
    EXPECT_EQ(mOtherDesktop.dialogs.shown.size(), 1);
}

TEST_F(ApplicationTest, AFatalErrorClosesWithoutAskingAfterItsFrame) {
    Launch();
    mOnMove = [this] { host().CloseWithoutAsking(); };
    // Five frames are asked for but one step is recorded: the frame that asks for the close is
    // finished, and no other follows.
    RunFrames(5);
    EXPECT_EQ(mSteps.size(), 1);
    EXPECT_EQ(exitCode(), 0);
    EXPECT_TRUE(desktop().dialogs.shown.empty());
}

TEST_F(ApplicationTest, AnExceptionInAFrameLeavesACrashLogAndSavesNothing) {
    Launch();
    // The exception is thrown while the frame moves its screen, so it has to pass through the
    // program's own frame code, whose name is looked for in the log below.
    mOnMove = [] { throw std::runtime_error("out of luck"); };
    RunFrames();

    EXPECT_EQ(exitCode(), -1);
    ASSERT_EQ(Errors().size(), 1);
    EXPECT_EQ(Errors()[0], "予期せぬエラーが発生しました。\nエラーログを出力しました。\n" +
                               (installFolder() / "QVLog.txt").string());
    const std::string log = Read("QVLog.txt");
    EXPECT_TRUE(log.starts_with("【実行ログ】\nOld\n0001:")) << log;
    EXPECT_TRUE(log.ends_with("\nNew\n")) << log;
    EXPECT_NE(log.find(":CMainWindow::OnIdle\n"), log.npos);
    // The log holds what ran, not what the failure said.
    EXPECT_EQ(log.find("out of luck"), log.npos) << log;
    // The position is written on an orderly quit, so its absence shows that the failed run skipped
    // saving.
    EXPECT_EQ(Ini("MainWindow", "Pos"), "(missing)");
}

TEST_F(ApplicationTest, ErrorBoxesTakeNamesLiterallyAndCutBetweenCharacters) {
    Launch();
    // These names hold directives of printf and of fmt. They come out unchanged only if they are
    // passed as arguments and never used as a format.
    host().ErrorRead("CThing", "%s{}%n");
    // The second byte of this character in Shift-JIS is 0x5C, the backslash, which code working
    // byte by byte could take for an escape.
    host().ErrorMemory("CThing", ToSjis("表"));
    host().ErrorETC("{0}", "x");
    // The last character takes two bytes in Shift-JIS, which makes 1024 in all. It is dropped
    // whole, leaving 1022 bytes, rather than split after its first byte.
    host().ErrorMsg(std::string(1022, 'a') + ToSjis("あ"));

    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "読み込みエラー\nOBJECT:CThing\nFILE:%s{}%n",
                            "メモリエラー\nOBJECT:CThing\nNAME:表",
                            "エラー\nOBJECT:{0}\nNAME:x",
                            std::string(1022, 'a'),
                        }));
}

class CursorTest : public ShellFixture {
protected:
    void SetUp() override {
        // A white 2 by 2 picture with its hot spot at 1,1, which Watch reports as "white at 1,1".
        Put("DATA/PEN.CUR", authoring::WriteCursor({{2, 2}, {1, 1}, {~0U, ~0U, ~0U, ~0U}}));
        Put("DATA/BAD.CUR", AsBytes("not a cursor"));
        // Blue for 3 sixtieths of a second, red for 1, green for 6 and red for 9, over and over.
        Put("DATA/RUN.ANI", authoring::WriteAnimatedCursor(
                                {.frames = {Square(kRed, 1), Square(kGreen, 3), Square(kBlue, 2)},
                                 .sequence = {2, 0, 1, 0},
                                 .rates = {3, 1, 6, 9}}));
        // The cursor files are in place before the program starts, and each test begins with it
        // running.
        Launch();
    }

    // What the cursor shows from now on, a millisecond at a time, as the times since now at which
    // that changes: "0 blue at 1,1; 50 red at 0,0".
    std::string Watch(int milliseconds) {
        std::string seen;
        std::string last;
        // The clock moves on after each look, so a watch of 10 milliseconds covers the times 0 to
        // 9 and leaves the clock at 10, where the next watch begins.
        for (int now = 0; now < milliseconds; ++now, clock().Advance(1)) {
            // Null when the cursor on show did not come from a file, as with the system cursors.
            const CursorImage* picture = mCursors.Picture();
            // A colour without a name makes at() throw, so an unexpected picture fails the test
            // instead of going unnoticed.
            const std::string sight =
                picture ? fmt::format("{} at {},{}", kColourNames.at(picture->pixels.front()),
                                      picture->hotSpot.x, picture->hotSpot.y)
                        : "no file";
            if (sight == last) continue;
            seen += fmt::format("{}{} {}", seen.empty() ? "" : "; ", now, sight);
            last = sight;
        }
        return seen;
    }

    SimulatedCursors& mCursors = desktop().cursors;

private:
    static constexpr uint32_t kRed = 0xFFFF0000;
    static constexpr uint32_t kGreen = 0xFF00FF00;
    static constexpr uint32_t kBlue = 0xFF0000FF;
    inline static const std::map<uint32_t, std::string> kColourNames = {
        {kRed, "red"}, {kGreen, "green"}, {kBlue, "blue"}, {~0U, "white"}};

    // Its hot spot is the lower right corner.
    static Bytes Square(uint32_t colour, int side) {
        return authoring::WriteCursor(
            {{side, side}, {side - 1, side - 1}, std::vector<uint32_t>(side * side, colour)});
    }
};

TEST_F(CursorTest, OnlyTheCurrentSlotShows) {
    // 255 is the last slot. Filling it succeeds, but the arrow stays because another slot is
    // current.
    EXPECT_TRUE(host().SetCursorList(255, 5));
    EXPECT_TRUE(mCursors.Shows(SystemCursor::Arrow));

    // x = 800 is one column right of the picture, and there the change of slot has no visible
    // effect. At 799 the same call shows the hand.
    MoveMouse({800, 0});
    host().ChangeCursor(255);
    EXPECT_TRUE(mCursors.Shows(SystemCursor::Arrow));

    MoveMouse({799, 0});
    host().ChangeCursor(255);
    EXPECT_TRUE(mCursors.Shows(SystemCursor::Hand));

    desktop().window.Send({MessageId::SetCursor, 1});
    EXPECT_TRUE(mCursors.Shows(SystemCursor::Hand));
    // Slot 255 is current now, so replacing its cursor shows at once.
    host().SetCursorList(255, 1);
    EXPECT_TRUE(mCursors.Shows(SystemCursor::Wait));
}

TEST_F(CursorTest, ACursorFileShowsAtOnceAndLeavesNothingBehind) {
    // Loading the file twice into one slot must leave a single cursor, which means that the first
    // is released when the second takes its place. The bad file adds none.
    host().SetCursorList(0, "PEN.CUR");
    host().SetCursorList(0, "PEN.CUR");
    host().SetCursorList(1, "BAD.CUR");

    ASSERT_EQ(mCursors.files.size(), 1U);
    EXPECT_EQ(mCursors.files.begin()->first, mCursors.Shown());
    EXPECT_EQ(Watch(1), "0 white at 1,1");
    for (const auto& entry : std::filesystem::directory_iterator(installFolder())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("LCP"));
    }
    Quit();
    EXPECT_TRUE(mCursors.files.empty());
}

TEST_F(CursorTest, ScenariosNameSystemCursorsByTheirIds) {
    // These are the numbers of the Windows IDC_ constants, such as 0x7F00 (32512) for IDC_ARROW.
    const std::pair<int, SystemCursor> named[] = {
        {0x7F00, SystemCursor::Arrow},
        {0x7F02, SystemCursor::Wait},
        {0x7F8A, SystemCursor::AppStarting},
        {0x7F8B, SystemCursor::Help},
        {0x7F03, SystemCursor::Cross},
        {0x7F89, SystemCursor::Hand},
        {0x7F01, SystemCursor::IBeam},
        {0x7F81, SystemCursor::Icon},
        {0x7F88, SystemCursor::No},
        {0x7F80, SystemCursor::Size},
        {0x7F86, SystemCursor::SizeAll},
        {0x7F83, SystemCursor::SizeNorthEastSouthWest},
        {0x7F85, SystemCursor::SizeNorthSouth},
        {0x7F82, SystemCursor::SizeNorthWestSouthEast},
        {0x7F84, SystemCursor::SizeWestEast},
        {0x7F04, SystemCursor::UpArrow},
    };
    for (const auto& [id, cursor] : named) {
        // Slot 0 is the current one after a launch, so each id shows without a call of
        // ChangeCursor.
        EXPECT_TRUE(host().SetCursorList(0, SystemCursorId{id}));
        EXPECT_TRUE(mCursors.Shows(cursor)) << std::hex << id;
    }
}

TEST_F(CursorTest, BadFilesSlotsIdsAndIndexesLeaveTheCursorAsItWas) {
    // The plain number 4 is an index into the program's own list and means the cross. It differs
    // from the arrow of the start, so a fall back to the default would be noticed.
    host().SetCursorList(0, 4);
    host().SetCursorList(0, "MISSING.CUR");
    host().SetCursorList(1, "BAD.CUR");
    // An unknown id is accepted and leaves the slot without a cursor; false is returned for slots
    // outside 0 to 255 and for indexes outside 0 to 15.
    EXPECT_TRUE(host().SetCursorList(2, SystemCursorId{0x10000}));
    for (const int slot : {1, 2, -1, 256}) host().ChangeCursor(slot);
    EXPECT_FALSE(host().SetCursorList(-1, 0));
    EXPECT_FALSE(host().SetCursorList(256, SystemCursorId{0x7F00}));
    EXPECT_FALSE(host().SetCursorList(256, "PEN.CUR"));
    EXPECT_FALSE(host().SetCursorList(1, 16));
    EXPECT_FALSE(host().SetCursorList(1, -1));
    EXPECT_TRUE(mCursors.Shows(SystemCursor::Cross));
}

TEST_F(CursorTest, AnAnimatedCursorShowsItsFramesInItsOrderEachForItsTime) {
    host().SetCursorList(0, "RUN.ANI");
    // The steps last 3, 1, 6 and 9 sixtieths of a second, so they end after 50, 66.7, 166.7 and
    // 316.7 milliseconds, and a change is seen at the next whole one. The second round ends at 38
    // sixtieths, 633.3, hence 634: the rounding does not add up.
    EXPECT_EQ(Watch(680),
              "0 blue at 1,1; 50 red at 0,0; 67 green at 2,2; 167 red at 0,0; "
              "317 blue at 1,1; 367 red at 0,0; 384 green at 2,2; 484 red at 0,0; "
              "634 blue at 1,1");
}

TEST_F(CursorTest, AnAnimationOnShowGoesOnUntilAnotherCursorIsShown) {
    MoveMouse({400, 300});
    host().SetCursorList(1, "RUN.ANI");
    host().SetCursorList(2, "RUN.ANI");
    host().ChangeCursor(1);
    // 55 milliseconds in, the animation is on red, which lasts from 50 to 67. Choosing the same
    // slot again must not restart it, or blue would be seen.
    clock().Advance(55);
    host().ChangeCursor(1);
    EXPECT_EQ(Watch(10), "0 red at 0,0");

    host().SetCursorList(1, "BAD.CUR");
    host().ChangeCursor(1);
    // The slot has given up its cursor, yet the picture stays on show and keeps moving. It is now
    // 65 milliseconds in, so green is due 2 later, and 100 more end before red returns at 167.
    EXPECT_FALSE(mCursors.files.contains(mCursors.Shown()));
    EXPECT_EQ(Watch(100), "0 red at 0,0; 2 green at 2,2");

    // Slot 1 is still current although it was empty, so a new cursor in it shows at once.
    host().SetCursorList(1, 4);
    EXPECT_TRUE(mCursors.Shows(SystemCursor::Cross));
    EXPECT_EQ(Watch(1), "0 no file");
}

TEST(AppBaseWindowTest, AnAttachedWindowPassesMessagesOnWithTheirMeaningfulParameters) {
    SimulatedClock clock;
    SimulatedDesktop desktop(clock);
    std::vector<WindowMessage> received;
    ASSERT_TRUE(desktop.window.Create({}, [&](const WindowMessage& message) {
        received.push_back(message);
        // The answer 42 marks messages that reached this handler, as opposed to those the attached
        // object answers itself.
        return 42;
    }));
    CAppBaseWindow window;
    window.ClsAttach(desktop.window);
    // Drops what creating and attaching the window may have sent, so that the list holds just the
    // messages sent below.
    received.clear();

    // Each is sent with 7 and 9. A parameter that has no meaning for its message arrives as 0,
    // while an unknown message keeps both.
    const WindowMessage expected[] = {
        {MessageId{0x1234}, 7, 9},    {MessageId::Size, 7, 9},  {MessageId::SetFocus, 7, 0},
        {MessageId::NCHitTest, 0, 9}, {MessageId::Close, 0, 0}, {MessageId::SysKeyDown, 7, 9},
    };
    for (const WindowMessage& message : expected) {
        EXPECT_EQ(desktop.window.Send({message.id, 7, 9}), 42);
    }
    // With 18 as its first parameter this message is answered with 0 and held back, so the list
    // compared next must not contain it.
    EXPECT_EQ(desktop.window.Send({MessageId::SysKeyDown, 18}), 0);
    EXPECT_TRUE(std::ranges::equal(received, expected));

    EXPECT_EQ(window.ClsDetach(), &desktop.window);
    // Once detached, the same message reaches the handler again.
    EXPECT_EQ(desktop.window.Send({MessageId::SysKeyDown, 18}), 42);

    // An object that goes lets go of its window, which keeps its messages coming.
    auto attached = std::make_unique<CAppBaseWindow>();
    attached->ClsAttach(desktop.window);
    attached.reset();
    EXPECT_EQ(desktop.window.Send({MessageId::SysKeyDown, 18}), 42);
}

}  // namespace
}  // namespace velmira
