/*
 * Gives the shell tests a program whose only screen is a flat colour, so that any other pixel or
 * any missing step stands out. Launch waits until the probe screen is current, runs three more
 * frames and empties mSteps, so a test counts from zero. mOnMove is kept through a Relaunch.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "graphics/back_buffer.h"
#include "screens/base_screen.h"
#include "screens/host.h"
#include "support/game_rig.h"

namespace velmira {

// Runs the program on a screen of one colour that notes the step of each frame that moves it.
class ShellFixture : public testing::Test, protected GameRig {
protected:
    static constexpr uint32_t kScreenColour = 0x204060;

    FirstScreen Probe() {
        return [this](Host& owner) { return std::make_unique<ProbeScreen>(owner, *this); };
    }

    void Launch() {
        ASSERT_TRUE(StartAndShow(Probe()));
        RunFrames(3);
        mSteps.clear();
    }

    void Relaunch() {
        Quit();
        Launch();
    }

    std::vector<int> mSteps;
    std::function<void()> mOnMove;

private:
    class ProbeScreen : public CDIBBaseScreen {
    public:
        ProbeScreen(Host& owner, ShellFixture& test) : CDIBBaseScreen(owner, nullptr), mTest(test) {
            EXPECT_TRUE(Initialize());
            mpBackImage->FillFull(0xFF000000 | kScreenColour);
            mpDrawImage->FillFull(0xFF000000 | kScreenColour);
        }

        void Move() override {
            // The step is noted before mOnMove runs, so a callback that moves the clock on changes
            // only later steps.
            mTest.mSteps.push_back(host().FrameStep());
            if (mTest.mOnMove) mTest.mOnMove();
        }

    private:
        ShellFixture& mTest;
    };
};

}  // namespace velmira
