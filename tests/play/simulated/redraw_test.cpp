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

    int64_t PixelsPresentedPerFrame() {
        RunFrames(kSpell);
        desktop().window.pixelsPresented = 0;
        RunFrames(kSpell);
        return desktop().window.pixelsPresented / kSpell;
    }

    bool LooksFreshlyDrawn() {
        CDIBImage fresh;
        fresh.Create(kScreenWidth, kScreenHeight);
        CurrentScreen()->CopyImage(fresh);
        fresh.FillAlpha(0);
        return std::ranges::equal(desktop().window.pixels, fresh.Pixels());
    }

    bool StaysFresh() {
        for (int frame = 0; frame < kSpell; ++frame) {
            RunFrames();
            if (!LooksFreshlyDrawn()) return false;
        }
        return true;
    }

    void Hover(CBaseGame& owner, int id) {
        const Point corner = owner.GetCtrl(id)->GetPos();
        MoveMouse({corner.x + 12, corner.y + 12});
    }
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
    Await("a message", [&] { return Window() && Window()->IsWaitingForClick(); });
    EXPECT_LT(PixelsPresentedPerFrame(), 50 * 50) << "no more than the wait cursor";
    EXPECT_TRUE(StaysFresh()) << "while waiting";
    Hover(*Window(), MesWndSetup::Options);
    EXPECT_TRUE(StaysFresh()) << "with a button lit";
    MoveMouse(kOffControls);
    for (const Key key : {Key::Escape, Key::Escape, Key::Enter}) {
        Press(key);
        EXPECT_TRUE(StaysFresh()) << "when hiding the window, showing it and reading on";
    }
}

}  // namespace
}  // namespace velmira
