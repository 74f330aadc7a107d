/*
 * Compares the pixels that the simulated window holds with a copy taken from the current screen,
 * to find places that were not redrawn. StaysFresh repeats the comparison after each of 20 frames,
 * and the story test makes it between the steps of GoOnUntil. PixelsPresentedPerFrame looks at the
 * other side, how little is presented while nothing moves. The comparison needs a current screen,
 * so each test starts the title first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/message_window/mes_wnd.h"
#include "game/title_screen.h"
#include "play/simulated/sample_rig.h"
#include "screens/base_screen.h"

namespace velmira {
namespace {

// The sample's logo and message window are translucent, so one blend too many or too few shows.
class Redrawing : public testing::Test, public SampleRig {
protected:
    static constexpr int kSpell = 20;

    Redrawing() { mCapture.Create(kScreenWidth, kScreenHeight); }

    // The first spell lets earlier changes finish before the counter is cleared. The average is
    // rounded down, so up to 19 pixels in 20 frames still give 0.
    int64_t PixelsPresentedPerFrame() {
        RunFrames(kSpell);
        desktop().window.pixelsPresented = 0;
        RunFrames(kSpell);
        return desktop().window.pixelsPresented / kSpell;
    }

    void Capture() { CurrentScreen()->CopyImage(mCapture); }

    bool LooksFreshlyDrawn() {
        Capture();
        // The comparison takes in the alpha byte, and the window's pixels have 0 there.
        mCapture.FillAlpha(0);
        return std::ranges::equal(desktop().window.pixels, mCapture.Pixels());
    }

    bool StaysFresh() {
        for (int frame = 0; frame < kSpell; ++frame) {
            RunFrames();
            if (!LooksFreshlyDrawn()) return false;
        }
        return true;
    }

    void AwaitMessage() {
        Await("a message", [&] { return Window() && Window()->IsWaitingForClick(); });
    }

    void Hover(CBaseGame& owner, int id) {
        const Point corner = owner.GetCtrl(id)->GetPos();
        MoveMouse({corner.x + 12, corner.y + 12});
    }

private:
    CDIBImage mCapture;
};

TEST_F(Redrawing, WaitingPresentsNextToNothingAndLeavesNothingStale) {
    StartTitle();
    EXPECT_EQ(PixelsPresentedPerFrame(), 0);
    Hover(*CurrentScreen(), CDIBTitleScreen::Options);
    LoseFocus();
    EXPECT_TRUE(StaysFresh()) << "on the title";
    GainFocus();
    RunFor(1000);

    Operate(CDIBTitleScreen::Start);
    MoveMouse(kOffControls);
    AwaitMessage();
    EXPECT_LT(PixelsPresentedPerFrame(), 50 * 50) << "no more than the wait cursor";
    EXPECT_TRUE(StaysFresh()) << "while waiting";
    Hover(*Window(), MesWndSetup::Options);
    EXPECT_TRUE(StaysFresh()) << "with a button lit";
    MoveMouse(kOffControls);
    for (const Key key : {Key::Escape, Key::Escape, Key::Enter}) {
        Press(key);
        EXPECT_TRUE(StaysFresh()) << "when hiding the window, showing it and reading on";
    }
    AwaitMessage();
    for (const int notches : {1, -1}) {
        TurnWheel(notches);
        EXPECT_EQ(Window()->IsViewingBacklog(), notches > 0);
        EXPECT_TRUE(StaysFresh()) << "when looking back and returning";
    }
}

// The story has name plates, choices, screen actions and a movie on a layer.
TEST_F(Redrawing, NothingGoesStaleInTheCourseOfTheStory) {
    StartTitle();
    Operate(CDIBTitleScreen::Start);
    AwaitMessage();
    int staleFrames = 0;
    GoOnUntil(
        [&] {
            // GoOnUntil asks this before each step, so the check for the title doubles as a look
            // at the picture. Stale frames are counted and the story goes on.
            if (Window() && !LooksFreshlyDrawn()) ++staleFrames;
            return IsOnTitleMenu();
        },
        {.encore = kStayForTheShow});
    EXPECT_EQ(staleFrames, 0);
}

TEST_F(Redrawing, AButtonThatChangesJustBeforeTheScreenIsCapturedGetsItsNewLook) {
    StartTitle();
    Operate(CDIBTitleScreen::Start);
    AwaitMessage();
    CDIBBaseCtrl& button = *Window()->GetCtrl(MesWndSetup::Save);
    const Point inside{button.GetPos().x + 12, button.GetPos().y + 12};
    const uint32_t enabled = Pixel(inside);

    button.SetEnable(false);
    // The capture comes between the change and the next frame. It must not use up the button's
    // pending redraw, or the window would keep the enabled look.
    Capture();
    RunFrames();
    EXPECT_NE(Pixel(inside), enabled);
}

}  // namespace
}  // namespace velmira
