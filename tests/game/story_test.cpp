/*
 * Plays short stories from start to finish and checks what the reader sees, hears and finds in the
 * save data. Most cases write a script, play it to a click wait, and then save, load, leave or
 * read on. A load resumes at the last load point and not at the message where the save was made,
 * so the place of LoadPoint in a script decides what is run again. Errors pile up in one list for
 * the whole test, even across restarts, and several checks rely on their order.
 */
#include "story.h"

#include <gmock/gmock.h>

#include "authoring/mpeg_writer.h"
#include "game/extras_screen.h"
#include "game/movie_screen.h"
#include "game/save_load_screen.h"
#include "game/select_screen.h"
#include "game/title_screen.h"
#include "media/bgm_buffer.h"
#include "support/script_errors.h"

namespace velmira {
namespace {

using enum Command;
using namespace std::string_literals;
using authoring::Var;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Tells the reader that the save data couldn't be read. The tests compare the whole text.
constexpr const char* kLoadFailure = "セーブデータの読み込みに失敗しました。";
constexpr const char* kQuickSaveFile = "SAVE/GAME00.SAV";

TEST_F(Story, APlayerSavesQuitsAndFindsEverythingAsItWas) {
    PutSound("BGM/M01");
    PutSound("BGM/M02");
    Put("ZGD/ROOM.ZGD", authoring::WriteSprite(CoordinatePicture(800, 600)->View()));
    // The two choices store their results in variables 10 and 11, and 1500 combines them: picking
    // 1 and then 2 gives 1 * 10 + 2 = 12. That shows that plain and computed variables survive the
    // save.
    PutScript("START", Script()
                           .OpenWindow()
                           .Say("どちらへ？")
                           .Add(SELITEM, 0, "ITEMS", 1, 2, 3, 4, 5, "", 0, 50, 50, 1, 0, 0, 0, 0, 0)
                           .Add(SELITEM, 1, "ITEMS", 1, 2, 3, 4, 5, "", 1, 50, 90, 1, 0, 0, 0, 0, 0)
                           .Add(SELECT, 10, "", 2, 0, 1)
                           .Add(SELMAKE, 0, 1, 50, 50, 1, 2, 3, 4, 5)
                           .Add(SELMAKE, 1, 1, 50, 90, 1, 2, 3, 4, 5)
                           .Add(SELMAKE, 2, 1, 50, 130, 1, 2, 3, 4, 5)
                           .Add(SELRUN, 11, 3, "ITEMS", "")
                           .Set(1500, Var(10) * 10 + Var(11))
                           .Chain("SECOND"));
    // Picture, music and text settings are all set before the load point, so they can come back
    // only from the save and not by running the commands again.
    PutScript("SECOND", Script()
                            .Add(LYIMAGE, 0, "ROOM")
                            .Add(LYIMAGE, 3, "NAME_P")
                            .Add(LYPOS, 3, 200, 120, 0)
                            .Add(OVERLAP, 1, 100)
                            .Add(BGMPLAY, "M02", 0, 1, 0)
                            .Add(MESFTCOLOR, 0, 255, 200, 0)
                            .Add(MESFTSIZE, 30)
                            .Add(MESFTBLOD, 1)
                            .Add(MESTXDOWN, 1)
                            .Add(MESTXKINSOKU, 1)
                            .LoadPoint(0)
                            .OpenWindow()
                            .Say("部屋に着いた。", 2)
                            .End());
    // Starts the program from its real first screen. The menu appears later than the title screen
    // itself, and a click before that would find nothing to press.
    const auto startUpAndClick = [&](int button) {
        ASSERT_TRUE(Start(GetStartGameScreen));
        Await(
            [&] { return Shows<CDIBTitleScreen>() && Current<CDIBTitleScreen>()->IsMenuShown(); });
        ClickInMenu(button);
    };

    startUpAndClick(CDIBTitleScreen::Start);
    AwaitClickWait();
    Click(kOffControls);
    AwaitScreen<CDIBSelectScreen>();
    ClickInMenu(1);
    RunFor(1000);
    // The choices of SELRUN are controls of the message window, numbered after its buttons, so
    // this is the third one.
    Click(Window(), Button::ButtonCount + 2);
    AwaitClickWait();
    // Both are taken before the save screen opens and serve as the standard for the loaded story.
    const std::vector<uint32_t> picture = Picture();
    const TextSettings settings = Window().Settings();
    EXPECT_TRUE(settings.kinsoku && settings.style.bold);

    Click(Button::Save);
    ClickInMenu(CDIBSaveLoadScreen::FirstSlot + 3);
    Confirm();
    ClickInMenu(CDIBSaveLoadScreen::Back);
    Click(Button::Exit);
    Confirm();
    // The program ends within these frames, and only then is there an exit code to check.
    RunFrames(2);
    ASSERT_EQ(exitCode(), 0);

    startUpAndClick(CDIBTitleScreen::Load);
    // Proves that the new run starts empty, so the 1 found later has come from the slot.
    EXPECT_EQ(Variable(10), 0);
    ClickInMenu(CDIBSaveLoadScreen::FirstSlot + 3);
    Confirm();
    AwaitClickWait();
    EXPECT_TRUE(Picture() == picture);
    EXPECT_EQ(ShownText(), "　部屋に着いた。");
    EXPECT_EQ(Window().Settings(), settings);
    EXPECT_THAT((std::vector{Variable(10), Variable(11), Variable(1500)}), ElementsAre(1, 2, 12));
    EXPECT_TRUE(host().Music().CheckPlaying("M02"));
    EXPECT_GT(SoundPeak(), 0);
    // The loaded story replaces the title and the load screen and doesn't stand on top of them.
    EXPECT_EQ(CurrentScreen()->GetParent(), nullptr);

    Click(kOffControls);
    AwaitScreen<CDIBTitleScreen>();
    EXPECT_TRUE(host().Music().CheckPlaying("M01"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Story, QuickLoadReturnsToTheLastLoadPoint) {
    // Variable 7 is set only after the first message. The save is made before that, so a load has
    // to undo the 42 and show the first message again.
    Play(Script().LoadPoint(0).OpenWindow().Say("first").Set(7, 42).Say("second"));
    EXPECT_TRUE(std::filesystem::exists(installFolder() / "SAVE/CONFIG.SAV"));
    // There is nothing to load before the first quick save.
    EXPECT_FALSE(IsEnabled(Button::QuickLoad));
    Click(Button::QuickSave);
    ReadOn();
    ASSERT_EQ(Variable(7), 42);

    Click(Button::QuickLoad);
    AwaitClickWait();
    EXPECT_EQ(ShownText(), "first");
    EXPECT_EQ(Variable(7), 0);
}

// The screen that a loaded story comes back to after a movie is the one that it left, not the
// slot that it came from.
TEST_F(Story, ALoadedStoryGoesOnAfterAMovie) {
    Put("DATA/FILM.MPG", authoring::WriteMpeg({{160, 128}, 3, [](int, std::span<uint32_t>) {}}));
    Play(Script()
             .LoadPoint(0)
             .OpenWindow()
             .Say("first")
             .Set(7, 42)
             .Add(MOVIE, "FILM.MPG", "", 0)
             .Say("after"));
    // Saving and loading at once turns this into a loaded story, the only kind that has a slot to
    // come back to by mistake. That mistake would show the first message again.
    Click(Button::QuickSave);
    Click(Button::QuickLoad);
    AwaitClickWait();
    ASSERT_EQ(ShownText(), "first");

    Click(kOffControls);
    AwaitScreen<CDIBMovieScreen>();
    AwaitClickWait();
    EXPECT_EQ(ShownText(), "after");
    EXPECT_EQ(Variable(7), 42);
}

// Shift is for reading on through what has been read, and leaves the mouse in charge.
TEST_F(Story, AQuickSaveWorksWithShiftHeldAndThePointerAtRest) {
    Play(Script().LoadPoint(0).OpenWindow().Say("first"));
    const Point corner = Window().GetCtrl(Button::QuickSave)->GetPos();
    MoveMouse({corner.x + 2, corner.y + 2});
    // Click would move the pointer away again, so the steps are made by hand: the pointer already
    // lies still on the button for three frames with Shift down when the mouse button is pressed.
    Hold(Key::Shift);
    RunFrames(3);
    Press(Key::LeftButton);
    RunFrames(2);
    EXPECT_TRUE(std::filesystem::exists(installFolder() / kQuickSaveFile));
    EXPECT_TRUE(IsEnabled(Button::QuickLoad));
}

TEST_F(Story, ALoadPointStoresThePagesTheReaderAndTheTextSettingsInOrder) {
    // Idle actions of 217 bytes, layers without a movie of 105, and two cameras of 168.
    constexpr size_t kPagesBytes = 8 + 256 * 217 + 32 * 105 + 2 * 168;
    // The file name takes 64 bytes, followed by two numbers of 4 bytes each.
    constexpr size_t kReaderBytes = 64 + 4 + 4;
    // The pages take 8 + 55552 + 3360 + 336 = 59256 bytes and the reader 72. After another 4 and 8
    // the text settings start at 59340, and their 44 bytes bring the block to 59384.
    constexpr size_t kTextAt = kPagesBytes + kReaderBytes + 4 + 8;
    // The settings come before the load point because the block is made there; later ones wouldn't
    // be in it.
    Play(Script()
             .Add(MESFTSIZE, 30)
             .Add(MESFTCOLOR, 0, 255, 0, 0)
             .Add(MESFTCOLOR, 1, 1, 1, 1)
             .Add(MESFTBLOD, 0)
             .Add(MESFTSHADOW, 1)
             .Add(MESTXKINSOKU, 1)
             .Add(MESTXDOWN, 0)
             .LoadPoint(3)
             .OpenWindow()
             .Say("text"));

    const std::string block(AsText(host().SaveData().State().scenarioState));
    ASSERT_EQ(block.size(), kTextAt + 44);
    // The s suffix keeps the zero bytes in the expected string; a plain literal would end at the
    // first one.
    EXPECT_EQ(block.substr(kPagesBytes, 6), "START\0"s);
    // The second number of the reader is 0, and the load point's number, 3, follows with its
    // lowest byte first.
    EXPECT_EQ(block.substr(kPagesBytes + 68, 8), "\0\0\0\0\3\0\0\0"s);
    EXPECT_EQ(block.substr(kTextAt, 2), "\1\0"s);
    // Size 30 is 1E in four bytes. The colours are stored as blue, green, red and alpha, so 255,
    // 0, 0 reads 00 00 FF FF and 1, 1, 1 reads 01 01 01 FF. The last two bytes are bold off and
    // shadow on.
    EXPECT_EQ(block.substr(kTextAt + 30, 14), "\x1E\0\0\0\0\0\xFF\xFF\1\1\1\xFF\0\1"s);
}

TEST_F(Story, TheTitleHasItsMusicAfterAQuickLoadedStoryEnds) {
    PutSound("BGM/M01");
    // The script plays no music, so M01 on the title can't be left over from a command in it.
    Play(Script().LoadPoint(0).OpenWindow().Say("text").End());
    Click(Button::QuickSave);
    Click(Button::QuickLoad);
    AwaitClickWait();
    Click(kOffControls);
    AwaitScreen<CDIBTitleScreen>();
    EXPECT_TRUE(host().Music().CheckPlaying("M01"));
}

TEST_F(Story, AQuickLoadInTheFrameOfAChoiceLosesNoVariables) {
    // Set stands behind the load point, so a story that resumes there has to run it again before
    // it reaches the choice.
    Play(Script()
             .LoadPoint(0)
             .Set(7, 42)
             .OpenWindow()
             .Say("text")
             .Add(SELITEM, 0, "ITEMS", 1, 2, 3, 4, 5, "", 0, 50, 50, 1, 0, 0, 0, 0, 0)
             .Add(SELECT, 10, "", 1, 0));
    Click(Button::QuickSave);
    // This click and the key are given with no frames between them. Click with a button would run
    // frames and settle first, and the two would no longer meet.
    Click(Point{751, 453});
    Press(Key::Ctrl);
    AwaitScreen<CDIBSelectScreen>();
    EXPECT_EQ(Variable(7), 42);
}

TEST_F(Story, TheFirstSlotOfTheSaveScreenIsTheQuickSave) {
    // The room's blue is 0x80 and the window frame's is 0x60. A tolerance of 8 therefore tells the
    // bare room from a thumbnail with the window in it.
    PutSprite("ROOM", {{{800, 600}, 0x406080}});
    Play(Script().Add(LYIMAGE, 0, "ROOM").Add(OVERLAP, 0, 0).LoadPoint(0).OpenWindow().Say("text"));
    Click(Button::Save);
    ClickInMenu(CDIBSaveLoadScreen::FirstSlot);
    Confirm();
    ClickInMenu(CDIBSaveLoadScreen::Back);
    // The button is lit as the story runs on, not by the click on Back.
    RunFrames();
    EXPECT_TRUE(IsEnabled(Button::QuickLoad));

    const auto thumbnail = host().SaveData().GetSubTitle(kQuickSaveSlot).value().thumbnail;
    EXPECT_NEAR(BlueOf(thumbnail->At(80, 110)), 0x80, 8) << "the window is left out";

    Click(Button::Load);
    ClickInMenu(CDIBSaveLoadScreen::FirstSlot);
    Confirm();
    AwaitClickWait();
    // Neither the load screen nor the story that opened it may remain below the loaded one.
    EXPECT_EQ(host().Flow().GetStackCount(), 0U);
}

// The way back from the save screen only ever lights the quick load's button.
TEST_F(Story, TheSaveScreenLeavesALitQuickLoadLit) {
    Play(Script().LoadPoint(0).OpenWindow().Say("text"));
    Click(Button::QuickSave);
    ASSERT_TRUE(IsEnabled(Button::QuickLoad));
    Click(Button::Save);
    // With the file gone, a button that followed the save data would go dark.
    ASSERT_TRUE(std::filesystem::remove(installFolder() / kQuickSaveFile));
    ASSERT_FALSE(host().SaveData().GetSubTitle(kQuickSaveSlot));
    ClickInMenu(CDIBSaveLoadScreen::Back);
    AwaitClickWait();
    RunFrames();
    EXPECT_TRUE(IsEnabled(Button::QuickLoad));
}

TEST_F(Story, ALoadedGameMarksWhatIsReadInTheFileOfItsLoadPoint) {
    // This script has no load point of its own. A save made here still belongs to the one in
    // START, so after the load the read marks must go to START again.
    PutScript("SECOND", Script().Say("later"));
    Play(Script().LoadPoint(0).OpenWindow().Say("first").Chain("SECOND"));
    ReadOn();
    Click(Button::QuickSave);
    Click(Button::QuickLoad);
    AwaitClickWait();
    EXPECT_EQ(host().SaveData().GetSnrFName(), "START");
}

TEST_F(Story, AQuickSaveThatFailsSaysSo) {
    // A plain file takes the folder's name, so no save can be written. It has to be there before
    // Play, because a running game already keeps its configuration in that folder.
    Put("SAVE", AsBytes("a file where the folder should be"));
    Play(Script().LoadPoint(0).OpenWindow().Say("text"));
    Click(Button::QuickSave);
    EXPECT_THAT(Errors(), SizeIs(1));
    EXPECT_FALSE(IsEnabled(Button::QuickLoad));
}

TEST_F(Story, ASaveThatCannotBeLoadedLeadsToTheTitle) {
    PutSound("BGM/M01");
    const auto file = installFolder() / kQuickSaveFile;
    // Five ways to spoil a save: cut the file short by a byte, take away the script, take the load
    // point out of it, shorten the block, or put an absurd number in it. The last two change the
    // block in memory, so they need another quick save to get it into the file.
    const std::function<void()> mishaps[] = {
        [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1); },
        [&] { std::filesystem::remove(installFolder() / "ZSD/SECOND.ZSD"); },
        [&] { PutScript("SECOND", Script().Say("the load point is gone")); },
        [&] {
            host().SaveData().State().scenarioState.pop_back();
            Click(Button::QuickSave);
        },
        [&] {
            // The text rectangle's left edge, followed by eight more numbers and the two flags.
            constexpr size_t kFromTheEnd = 4 * 9 + 2;
            std::vector<uint8_t>& state = host().SaveData().State().scenarioState;
            // Four bytes of 0x7F make 2139062143, far outside the screen.
            std::ranges::fill_n(state.end() - kFromTheEnd, 4, 0x7F);
            Click(Button::QuickSave);
        },
    };
    size_t errors = 0;
    for (const auto& mishap : mishaps) {
        // Two of the mishaps remove or replace this script, so each round writes it anew. The load
        // point is in SECOND and not in START, which lets a story begin even when SECOND is spoilt
        // afterwards.
        PutScript("SECOND", Script().LoadPoint(0).OpenWindow().Say("text"));
        Play(Script().Chain("SECOND"));
        Click(Button::QuickSave);
        mishap();
        Click(Button::QuickLoad);
        AwaitScreen<CDIBTitleScreen>();
        // The list isn't cleared by a restart: it must grow by exactly one in each round.
        EXPECT_THAT(Errors(), SizeIs(++errors));
        EXPECT_TRUE(host().Music().CheckPlaying("M01"));
    }
    EXPECT_THAT(Errors(), testing::Each(kLoadFailure));
}

TEST_F(Story, AQuickLoadWhoseFileIsGoneEndsTheProgram) {
    Play(Script().LoadPoint(0).OpenWindow().Say("text"));
    Click(Button::QuickSave);
    // The button stays lit after this, so the load can still be asked for. Unlike a damaged file,
    // which leads to the title, a missing one ends the program.
    ASSERT_TRUE(std::filesystem::remove(installFolder() / kQuickSaveFile));
    ASSERT_FALSE(host().SaveData().GetSubTitle(kQuickSaveSlot));
    Click(Button::QuickLoad);
    RunFrames();
    EXPECT_THAT(Errors(), ElementsAre(kLoadFailure));
    EXPECT_FALSE(IsRunning());
}

TEST_F(Story, AnEarlySaveHoldsNothingOfTheStoryBefore) {
    // The first run passes the load point and leaves a block behind. The second one saves at the
    // early message, before any load point, and its load must fail instead of resuming in the
    // first run.
    Play(Script().OpenWindow().Say("early").LoadPoint(0).Say("late"));
    ReadOn();
    Click(Button::ToTitle);
    Confirm();
    ASSERT_TRUE(Shows<CDIBTitleScreen>());
    ClickInMenu(CDIBTitleScreen::Start);
    AwaitClickWait();

    Click(Button::QuickSave);
    Click(Button::QuickLoad);
    AwaitScreen<CDIBTitleScreen>();
    EXPECT_THAT(Errors(), ElementsAre(kLoadFailure));
}

TEST_F(Story, AnsweringNoGoesBackToTheText) {
    Play(Script().OpenWindow().Say("text"));
    for (const Button button : {Button::ToTitle, Button::Exit}) {
        Click(button);
        ASSERT_TRUE(Shows<CDIBConfScreen>());
        ClickInMenu(CDIBConfScreen::No);
        EXPECT_EQ(ShownText(), "text");
    }
}

TEST_F(Story, AReplayedSceneCannotBeSavedAndEndsInTheExtras) {
    PutSound("BGM/M01");
    PutSound("BGM/M02");
    // These pictures are missing from the basic set, and the extras need them.
    for (const char* name : {"CG_B", "OMAKE_P", "MUSIC_P", "CGC01P01_P"}) PutSprite(name, {{}});
    // A colour of its own tells this confirmation's background from the grey of the others.
    PutSprite("CONF05_B", {{{800, 600}, 0x00C0C0}});
    PutScript("SCENE", Script().Add(BGMPLAY, "M02", 0, 1, 0).OpenWindow().Say("again").End());
    ASSERT_TRUE(StartAndShow([](Host& mainWindow) {
        ReadSetupFiles(mainWindow);
        return MakeScreen<CDIBOmakeScreen>(mainWindow, nullptr, ExtrasRecord{});
    }));
    const auto replay = [&](const std::string& music) {
        // The flag is set before the story screen is made, so that the screen finds it from the
        // start.
        host().SaveData().State().sceneReplay = true;
        PushScreen<CDIBSnrScreen>(*CurrentScreen(), SingleFade(1),
                                  ScenarioStart{.file = "SCENE", .music = music});
        AwaitClickWait();
    };

    // The name passed here is the music to return to. The scene itself plays M02, so M01
    // afterwards shows that the extras' own music was brought back.
    replay("M01");
    for (const Button button : {Button::QuickSave, Button::QuickLoad, Button::Save, Button::Load}) {
        EXPECT_FALSE(IsEnabled(button));
    }
    Click(Button::ToTitle);
    EXPECT_TRUE(ShowsColour(kOffControls, 0x00C0C0));
    Confirm();
    EXPECT_TRUE(Shows<CDIBOmakeScreen>());
    EXPECT_TRUE(host().Music().CheckPlaying("M01"));

    replay("M02");
    Click(kOffControls);
    // The scene and the extras share M02 this time, and it must not stop on the way back. RunUntil
    // is expected to give up at its limit of 100 without having seen a break.
    EXPECT_FALSE(RunUntil([&] { return !host().Music().CheckPlaying("M02"); }, 100));
    EXPECT_TRUE(Shows<CDIBOmakeScreen>());

    // With no music to return to, the scene's M02 has to stop.
    replay("");
    Click(kOffControls);
    AwaitScreen<CDIBOmakeScreen>();
    EXPECT_FALSE(host().Music().IsPlaying());
}

TEST_F(Story, GoesOnAfterAMovie) {
    PutSound("BGM/M02");
    const auto paint = [](int, std::span<uint32_t> pixels) { std::ranges::fill(pixels, 0xC04040); };
    Put("DATA/FILM.MPG", authoring::WriteMpeg({{160, 128}, 15, paint}));
    // Begin and not Play, because Play would wait past the movie for the first message.
    Begin(Script().Add(MOVIE, "FILM.MPG", "M02", 0).OpenWindow().Say("after"));
    AwaitScreen<CDIBMovieScreen>();
    // The movie has run out once the change begins. One frame into the fade its red of 0xC0 must
    // still be above 0xA0, so the fade can't have started from black.
    Await([&] { return host().Flow().IsChanging(); });
    RunFrames();
    EXPECT_GT(RedOf(Pixel(400, 300)), 0xA0) << "it fades from its last frame";
    AwaitClickWait();
    EXPECT_TRUE(host().Music().CheckPlaying("M02"));
}

TEST_F(Story, MissingFilesKeepItFromStarting) {
    const auto startFrom = [&](const std::string& file) {
        // StartBlank runs the program without a story, so Initialize can be called directly and
        // its result seen.
        ASSERT_TRUE(StartBlank());
        ReadSetupFiles(host());
        EXPECT_FALSE(CDIBSnrScreen(host(), nullptr).Initialize({.file = file}));
        Quit();
    };
    startFrom("NOWHERE");
    // The first start failed on its script, with the pictures in place. Now a picture of the
    // message window is gone, and the second error names the window instead.
    std::filesystem::remove(installFolder() / "ZGD/NAME_P.ZGD");
    startFrom("START");
    EXPECT_THAT(Errors(),
                ElementsAre(testing::HasSubstr("NOWHERE"), testing::HasSubstr("mpMesWnd")));
}

TEST_F(Story, AFaultyCommandShowsOneBoxAndEndsTheProgram) {
    // Says that a command works only while the message window is open. No script here opens one,
    // so commands with valid values end in this error.
    const std::string closed = "メッセージウィンドウが開いている時のみ有効です。";
    // Counts and positions in the errors start at one. Params(20, 0) with round brackets means
    // twenty zeros, not the two values 20 and 0.
    const struct {
        Command command;
        authoring::Params params;
        std::string error;
    } cases[] = {
        {MSG, {0, 0, ""}, CountError("MSG", 3)},
        {MSG, {0, 0, "", "a", "b"}, CountError("MSG", 5)},
        {MSG, {"a", 0, "", "b"}, CountError("MSG", 4)},
        {MSG, {0, 0, "", 1}, TypeError("MSG", 4)},
        {MWO, {1}, CountError("MWO", 1)},
        {MOVIE, {std::string(64, 'm'), "", 0}, ValueError("MOVIE", 1)},
        {SELECT, {0, "", 0}, CountError("SELECT", 3)},
        {SELECT, authoring::Params(20, 0), CountError("SELECT", 20)},
        {SELECT, {0, "", 2, 0, "a"}, TypeError("SELECT", 5)},
        {SELECT, {0, "", 2, 0}, ValueError("SELECT", 3)},
        {SELECT, {2000, "", 1, 0}, ValueError("SELECT", 1)},
        {SELECT, {0, "", 1, 256}, ValueError("SELECT", 4)},
        {MESFTCOLOR, {2, 0, 0, 0}, ValueError("MESFTCOLOR", 1)},
        {MESRUN, authoring::Params(26, 0), CountError("MESRUN", 26)},
        {MESRUN, {"x"}, CountError("MESRUN", 1)},
        {MESRUN, {0, "a"}, "【MESRUN】" + closed},
        {SELMAKE, {10, 1, 0, 0, 1, 2, 3, 4, 5}, ValueError("SELMAKE", 1)},
        {SELRUN, {0, 0, "ITEMS", ""}, ValueError("SELRUN", 2)},
        {SELRUN, {0, 11, "ITEMS", ""}, ValueError("SELRUN", 2)},
        {SELRUN, {0, 1, "ITEMS", ""}, "【SELRUN】" + closed},
    };
    std::vector<std::string> expected;
    for (const auto& [command, params, error] : cases) {
        Begin(Script().Add(command, params));
        // Begin ends the script with an endless wait, so the program can have stopped within three
        // frames only because of the faulty command.
        RunFrames(3);
        EXPECT_FALSE(IsRunning()) << error;
        expected.push_back(error);
    }
    // Compared as a whole and in order, which also shows that no case reported a second error.
    EXPECT_EQ(Errors(), expected);
}

}  // namespace
}  // namespace velmira
