/*
 * Runs the whole program on a simulated clock and desktop to check how its main loop paces frames,
 * freezes, repaints and changes between window and full screen. A test launches the probe screen,
 * disturbs the clock, the focus, the display or the settings, and then reads the noted steps, the
 * window's pixels, the sound peak or the state of the simulated desktop. RunFrames turns the loop
 * until a frame has been counted, while TimeOfTurns calls OnIdle directly and so also measures
 * turns that only wait.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "authoring/mpeg_writer.h"
#include "authoring/ogg_writer.h"
#include "media/bgm_buffer.h"
#include "media/movie_player.h"
#include "services/input.h"
#include "services/save_data.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"

namespace velmira {
namespace {

class FrameLoopTest : public ShellFixture {
protected:
    void LaunchWithMusic() {
        Put("BGM/TONE.OGG", authoring::WriteOgg(authoring::Tone(440, 1)));
        Launch();
        ASSERT_TRUE(host().Music().Read("TONE"));
        ASSERT_TRUE(host().Music().Play(0, true));
        RunFrames(3);
    }

    // What goes on during the next few frames.
    std::string Activity() {
        // One Move in the three frames is enough for "moving", but the sound is judged by the last
        // frame alone, since SoundPeak reads only the latest samples. Sound left over from before
        // a freeze may thus fade in the first two.
        mSteps.clear();
        RunFrames(3);
        return std::string(mSteps.empty() ? "frozen" : "moving") +
               (SoundPeak() > 0 ? ", sounding" : ", silent");
    }

    // The simulated time that passes during so many turns of the loop.
    uint32_t TimeOfTurns(int turns) {
        const uint32_t start = clock().Now();
        for (int turn = 0; turn < turns; ++turn) mainWindow().OnIdle();
        return clock().Now() - start;
    }
};

TEST_F(FrameLoopTest, ALateFrameGetsALongerStepAndNoExtraFrames) {
    Launch();
    for (const uint32_t lateness : {0, 12, 100, 0}) {
        clock().Advance(lateness);
        RunFrames();
    }
    // A frame is due 30 ms after the last one, so 12 ms more make a step of 42, while 100 ms more
    // would make 130 and are cut to 60. The final 30 shows that the 70 ms cut off are not made up
    // later.
    EXPECT_EQ(mSteps, (std::vector{30, 42, 60, 30}));
}

TEST_F(FrameLoopTest, WorkInsideAFrameShortensTheWaitAndASlowLoadIsForgotten) {
    Launch();
    mOnMove = [this] { clock().Advance(17); };
    EXPECT_EQ(TimeOfTurns(10), 300);

    mOnMove = [this] {
        clock().Advance(900);
        // Without this call the 900 ms would count as lateness, and the next step would be 60
        // instead of 30.
        host().ResetLossTime();
    };
    RunFrames(3);
    // Ten turns and three frames make 13 steps. The parentheses matter: braces would build the two
    // elements 13 and 30.
    EXPECT_EQ(mSteps, std::vector(13, 30));
}

TEST_F(FrameLoopTest, AnEarlyWakeUpOrAPauseGoesBackToWaiting) {
    Launch();
    host().ResetLossTime();
    clock().Advance(10);
    // Ten of the 30 ms have passed, so the turn waits for the other 20 and returns without a
    // frame.
    EXPECT_EQ(TimeOfTurns(1), 20);
    EXPECT_TRUE(mSteps.empty());

    host().PauseGame(true);
    EXPECT_EQ(TimeOfTurns(10), 300);
    EXPECT_TRUE(mSteps.empty());
}

TEST_F(FrameLoopTest, OnlyChangesAndExposuresReachTheWindow) {
    Launch();
    SimulatedWindow& window = desktop().window;
    window.pixelsPresented = 0;
    RunFrames(5);
    EXPECT_EQ(window.pixelsPresented, 0);

    // No frame runs after this wipe, so only Paint can bring the colour back, and the bottom right
    // pixel shows that it reaches the far corner.
    std::ranges::fill(window.pixels, 0);
    window.Send({MessageId::EraseBkGnd});
    window.Send({MessageId::Paint});
    EXPECT_EQ(Pixel(799, 599), kScreenColour);
}

TEST_F(FrameLoopTest, TheWheelReachesTheNextFrame) {
    Launch();
    TurnWheel(-2);
    EXPECT_EQ(host().Input().wheel(), -240);
}

TEST_F(FrameLoopTest, AMovieTakesOverThePictureAndThePaceButNeverSpins) {
    const auto paintWhite = [](int, std::span<uint32_t> pixels) {
        std::ranges::fill(pixels, 0xFFFFFF);
    };
    Put("DATA/FILM.MPG", authoring::WriteMpeg({{64, 48}, 50, paintWhite, 50}));
    Launch();
    // Window mode, which keeps no end frame.
    ASSERT_TRUE(host().Movie().Play("FILM.MPG", false));
    RunFrames(2);

    // Ten turns in about 200 ms are 20 ms each, the pace of 50 pictures a second, where the game's
    // own pace would give 300.
    EXPECT_NEAR(TimeOfTurns(10), 200, 20);
    EXPECT_GT(Pixel(400, 300), 0xF00000);

    host().PauseGame(true);
    EXPECT_GE(TimeOfTurns(10), 300);
    std::ranges::fill(desktop().window.pixels, 0);
    desktop().window.Send({MessageId::Paint});
    EXPECT_GT(Pixel(400, 300), 0xF00000) << "a paused movie is painted again";
    host().PauseGame(false);

    ASSERT_TRUE(RunUntil([this] { return host().Movie().IsFinished(); }));
    // Nine full waits of 30 ms are enough, which leaves room for one short turn as the game's own
    // pace returns.
    EXPECT_GE(TimeOfTurns(10), 270);
}

TEST_F(FrameLoopTest, LosingTheFocusFreezesStoryAndMusicUntilItReturns) {
    LaunchWithMusic();
    EXPECT_EQ(Activity(), "moving, sounding");
    LoseFocus();
    EXPECT_EQ(Activity(), "frozen, silent");
    EXPECT_EQ(Pixel(400, 300), kScreenColour);
    EXPECT_TRUE(desktop().applications.inputMethodStatusShown);
    GainFocus();
    EXPECT_EQ(Activity(), "moving, sounding");
    EXPECT_FALSE(desktop().applications.inputMethodStatusShown);
    EXPECT_FALSE(desktop().applications.inputMethodAttached);

    // Activity has used 90 ms since the focus came back and Press takes 60 more, so the first
    // click falls within the 500 ms of ignored input. The second comes after them, and counts once
    // although Press runs two frames.
    int clicks = 0;
    mOnMove = [&] { clicks += host().Input().key(Key::LeftButton).pressed; };
    Press(Key::LeftButton);
    RunFor(500);
    EXPECT_EQ(clicks, 0);
    Press(Key::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(FrameLoopTest, AFreezeDuringTheMoveLeavesTheRegionsToCopyAsTheyWere) {
    Launch();
    const std::vector<Rect> before = *host().BackBuffer().GetRegionData();
    // The focus is lost in the middle of a frame, after its region was added. The step has been
    // taken, yet the added region must not stay in the list.
    mOnMove = [this] {
        host().BackBuffer().AddRGN(Rect{10, 10, 19, 19});
        LoseFocus();
    };
    RunFrames();
    ASSERT_EQ(mSteps.size(), 1U);
    EXPECT_EQ(*host().BackBuffer().GetRegionData(), before);
}

TEST_F(FrameLoopTest, TheScreenSaverWaitsOnlyWhileTheWindowIsActive) {
    const bool& heldOff = desktop().display.screenSaverHeldOff;
    Launch();
    EXPECT_TRUE(heldOff);
    LoseFocus();
    EXPECT_FALSE(heldOff);
    GainFocus();
    EXPECT_TRUE(heldOff);
    desktop().window.Minimise();
    RunFrames();
    EXPECT_FALSE(heldOff);
    GainFocus();
    EXPECT_TRUE(heldOff);
}

TEST_F(FrameLoopTest, NonePauseKeepsTheGameGoingButDeaf) {
    SetSetting("NonePause", 1);
    LaunchWithMusic();
    LoseFocus();
    Hold(Key::Ctrl);
    EXPECT_EQ(Activity(), "moving, sounding");
    EXPECT_FALSE(host().Input().key(Key::Ctrl).down);
}

TEST_F(FrameLoopTest, OverlappingPausesEndWithTheLastOfThem) {
    LaunchWithMusic();
    host().PauseGame(true);
    // Three reasons to freeze overlap: the explicit pause, the lost focus and the closing
    // question, which is answered with no. The explicit pause is the last to end, so it alone must
    // still hold the game.
    LoseFocus();
    desktop().dialogs.answer = false;
    RequestClose();
    GainFocus();
    EXPECT_EQ(Activity(), "frozen, silent");
    host().PauseGame(false);
    EXPECT_EQ(Activity(), "moving, sounding");
}

TEST_F(FrameLoopTest, TheSavedOptionsReachThePlayersAtTheStart) {
    Launch();
    host().SaveData().Config().musicOn = false;
    Quit();
    LaunchWithMusic();
    EXPECT_EQ(Activity(), "moving, silent");
}

class DisplayModeTest : public ShellFixture {
protected:
    using Role = ForeignWindow::Role;

    void SetUp() override {
        // The visible bars and the enabled window are to be put aside and restored; the hidden bar
        // and the disabled window are there to be left alone. Tests reach these windows by index,
        // so their order matters.
        mOthers.windows = {
            {.id = kTaskBar, .role = Role::TaskBar},
            {.id = kToolBar, .role = Role::ToolBar},
            {.id = ForeignWindow::Id{3}, .role = Role::ToolBar, .visible = false},
            {.id = ForeignWindow::Id{4}, .placement = kFarPlace},
            {.id = ForeignWindow::Id{5}, .enabled = false, .placement = kFarPlace},
        };
    }

    bool IsFullScreen() {
        // The window, the host and the display must agree, so asking this also catches a change
        // that was only half done.
        EXPECT_EQ(desktop().window.IsFullScreen(), host().IsFullScreen());
        EXPECT_EQ(mDisplay.switchedTo.has_value(), host().IsFullScreen());
        return host().IsFullScreen();
    }

    void PressAltEnter(Key alt) {
        Hold(alt);
        Press(Key::Enter);
        Release(alt);
    }

    static constexpr ForeignWindow::Id kTaskBar{1};
    static constexpr ForeignWindow::Id kToolBar{2};
    static constexpr ForeignWindow::Placement kFarPlace{{900, 700, 1000, 760}};
    SimulatedDisplay& mDisplay = desktop().display;
    SimulatedApplications& mOthers = desktop().applications;
};

TEST_F(DisplayModeTest, TheDisplayOverrulesTheConfiguration) {
    const DisplayMode roomy{{850, 650}, 16, 60};
    const DisplayMode deep{{800, 600}, 32, 60};
    const DisplayMode shallow{{800, 600}, 16, 60};
    const DisplayMode otherRate{{800, 600}, 32, 75};
    // On the roomy desktop, full screen needs the wish and an 800x600 mode at the desktop's rate:
    // 32 bits win over 16 even when listed last, 16 at 60 win over 32 at 75, and 8 bits or another
    // size won't do. The last two rows get full screen unasked, because a width of 849 is one
    // short of the 850 that is enough for a window, and because 8 bits are too few.
    const struct {
        DisplayMode desktop;
        std::vector<DisplayMode> modes;
        bool wanted;
        std::optional<DisplayMode> used;
    } cases[] = {
        {roomy, {deep}, false, {}},
        {roomy, {otherRate, shallow, deep}, true, deep},
        {roomy, {otherRate, shallow}, true, shallow},
        {roomy, {otherRate, {{800, 600}, 8, 60}, {{1024, 768}, 32, 60}}, true, {}},
        {{{849, 650}, 32, 60}, {deep}, false, deep},
        {{{1024, 768}, 8, 60}, {deep}, false, deep},
    };
    Launch();
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        host().SaveData().Config().fullScreen = row.wanted;
        mDisplay.desktop = row.desktop;
        mDisplay.modes = row.modes;
        Relaunch();
        EXPECT_EQ(mDisplay.switchedTo, row.used);
        EXPECT_EQ(IsFullScreen(), row.used.has_value());
        EXPECT_EQ(host().SaveData().Config().fullScreen, row.used.has_value());
    }
}

TEST_F(DisplayModeTest, FullScreenAndBackPutsTheDesktopAsItWas) {
    Launch();
    desktop().window.MoveTo({40, 50});
    RunFrames();
    host().SwitchDisplayMode(true);
    RunFrames();
    EXPECT_TRUE(IsFullScreen());
    EXPECT_FALSE(mOthers.windows[0].visible);
    EXPECT_EQ(mOthers.stacking,
              (std::map{std::pair{kTaskBar, Stacking::Bottom}, {kToolBar, Stacking::Bottom}}));
    // Stands for a mode change that has moved the other windows. Afterwards the enabled one must
    // be back at its far place, while the disabled one keeps this empty placement.
    for (ForeignWindow& window : mOthers.windows) window.placement = {};

    host().SwitchDisplayMode(false);
    EXPECT_FALSE(IsFullScreen());
    EXPECT_EQ(desktop().window.Position(), (Point{40, 50}));
    EXPECT_TRUE(mOthers.windows[0].visible);
    EXPECT_EQ(mOthers.stacking,
              (std::map{std::pair{kTaskBar, Stacking::TopMost}, {kToolBar, Stacking::TopMost}}));
    EXPECT_EQ(mOthers.taskBarChanges, 2);
    EXPECT_EQ(mOthers.windows[3].placement, kFarPlace);
    EXPECT_EQ(mOthers.windows[4].placement, ForeignWindow::Placement{});
}

TEST_F(DisplayModeTest, ARefusedChangeStillRestylesTheWindowAndLeavesTheTaskBar) {
    Launch();
    mDisplay.changesFail = true;
    host().SwitchDisplayMode(true);
    // The window is asked directly, because IsFullScreen() would also expect a switched display.
    EXPECT_TRUE(desktop().window.IsFullScreen());
    EXPECT_TRUE(mOthers.windows[0].visible);
}

TEST_F(DisplayModeTest, QuittingKeepsTheWindowModePositionAndGivesTheTaskBarBack) {
    Launch();
    desktop().window.Minimise();
    GainFocus();
    host().SwitchDisplayMode(true);
    RunFrames();
    Relaunch();
    EXPECT_EQ(desktop().window.Position(), (Point{112, 84}));
    EXPECT_TRUE(mOthers.windows[0].visible);
}

TEST_F(DisplayModeTest, AltEnterTogglesOnlyWhenSwitchedOnAndTheScreenNeverSeesIt) {
    Launch();
    PressAltEnter(Key::LeftAlt);
    EXPECT_FALSE(IsFullScreen());
    Quit();

    SetSetting("AltAndEnter", 1);
    Launch();
    mOnMove = [this] { EXPECT_FALSE(host().Input().key(Key::Enter).pressed); };
    PressAltEnter(Key::LeftAlt);
    EXPECT_TRUE(IsFullScreen());
    EXPECT_TRUE(host().SaveData().Config().fullScreen);
    PressAltEnter(Key::RightAlt);
    EXPECT_FALSE(IsFullScreen());
    EXPECT_FALSE(host().SaveData().Config().fullScreen);
}

TEST_F(DisplayModeTest, FullScreenStepsAsideForOtherApplicationsAndForBoxes) {
    Launch();
    host().SwitchDisplayMode(true);
    int timesAside = 0;
    // Counts only a moment when the display is back in window mode and the window is minimised.
    // The focus case calls it directly, the other two through whileOpen.
    const auto look = [&] { timesAside += !IsFullScreen() && desktop().window.IsMinimised(); };
    desktop().dialogs.whileOpen = look;
    desktop().dialogs.answer = false;

    const std::function<void()> interruptions[] = {
        [&] { LoseFocus(), look(), GainFocus(); },
        [&] { host().ErrorETC("CThing", "name"); },
        [&] { RequestClose(); },
    };
    for (const auto& interrupt : interruptions) {
        interrupt();
        mSteps.clear();
        RunFrames();
        EXPECT_TRUE(IsFullScreen());
        // The first frame must already move the screen, so no pause may be left over from the
        // interruption.
        EXPECT_EQ(mSteps.size(), 1);
    }
    EXPECT_EQ(timesAside, 3);
}

}  // namespace
}  // namespace velmira
