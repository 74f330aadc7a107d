/*
 * Drives CInput with simulated devices and a simulated clock, so that key edges, repeats and quiet
 * times can be checked to the millisecond. A test changes the devices, the clock moves on, and
 * Poll takes over the new state; the results hold until the next poll. Hit maps come from files
 * written to a temporary DATA folder and are looked up at given points or at the pointer.
 */
#include "services/input.h"

#include <gtest/gtest.h>

#include "authoring/hit_map_writer.h"
#include "platform/input_latch.h"
#include "resources/file_join.h"
#include "support/simulated_clock.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

using authoring::HitMapWriter;

class InputTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(mFolder / "DATA");
        ASSERT_TRUE(mData.Initialize(mFolder.Root(), "DATA", ".DAT"));
        Restart();
    }

    void Restart() {
        ASSERT_TRUE(mInput.Initialize(mDevices, mData));
        // Input is ignored for 500 ms after an activation, so a wait of that length is over before
        // a test makes its first change.
        PollAfter(500);
    }

    void PollAfter(uint32_t milliseconds = 30) {
        mClock.Advance(milliseconds);
        mInput.Poll();
    }

    void Change(Key key, bool down) {
        mDevices.SetKey(key, down);
        PollAfter();
    }

    void MoveTo(Point position) {
        mDevices.MovePointer(position);
        PollAfter();
    }

    // The numbers of the modes that the key matches.
    std::string Modes(Key key) const {
        std::string modes;
        // Asking for modes outside the expected digits matters as well: a digit missing from the
        // string states that the mode does not match.
        for (int mode = 0; mode <= 6; ++mode) {
            if (mInput.CheckKey({key, KeyMode{mode}})) modes += std::to_string(mode);
        }
        return modes;
    }

    TempFolder mFolder;
    CFileJoin mData;
    SimulatedClock mClock;
    InputLatch mDevices;
    // Built from mClock, so it has to be declared after it; members are constructed in the order
    // of their declaration.
    CInput mInput{mClock};
};

TEST_F(InputTest, APressGoesThroughItsEdges) {
    Change(Key::Enter, true);
    // Modes 1, 3 and 5 match just on the poll that first sees the key down. Mode 2 lasts while it
    // is held, and mode 4 matches on the one poll after the release.
    EXPECT_EQ(Modes(Key::Enter), "1235");
    EXPECT_TRUE(mInput.CheckKeyTbl(kSkipKeys));
    PollAfter();
    EXPECT_EQ(Modes(Key::Enter), "2");
    EXPECT_FALSE(mInput.CheckKeyTbl(kSkipKeys));
    Change(Key::Enter, false);
    EXPECT_EQ(Modes(Key::Enter), "4");
    PollAfter();
    EXPECT_EQ(Modes(Key::Enter), "");
}

TEST_F(InputTest, AHeldKeyRepeatsAfter500ThenEvery100MsEvenAsTheClockWraps) {
    // Puts the clock 250 ms before its wrap. Change uses 30 of them, so the wrap comes 220 ms
    // after the press, ahead of the first repeat, and the elapsed time must be an unsigned
    // difference.
    mClock.Advance(0U - mClock.Now() - 250);
    Change(Key::Shift, true);
    std::vector<int> pulses;
    for (int time = 50; time <= 800; time += 50) {
        PollAfter(50);
        if (mInput.key(Key::Shift).repeat) pulses.push_back(time);
    }
    EXPECT_EQ(pulses, (std::vector{500, 600, 700, 800}));
}

TEST_F(InputTest, TheClickThatActivatesTheWindowDoesNothing) {
    mInput.SetActive(false);
    Change(Key::Ctrl, true);
    EXPECT_EQ(Modes(Key::Ctrl), "");

    mInput.SetActive(true);
    mDevices.SetKey(Key::LeftButton, true);
    mDevices.SetKey(Key::LeftButton, false);
    mInput.OnMouseWheel(120);
    // One millisecond short of the quiet time. Ctrl, held since before the activation, then counts
    // as a fresh press at 500, while the click and the wheel turn are lost for good.
    PollAfter(499);
    EXPECT_EQ(Modes(Key::Ctrl), "");

    PollAfter(1);
    EXPECT_EQ(Modes(Key::Ctrl), "1235");
    EXPECT_EQ(Modes(Key::LeftButton), "");
    EXPECT_EQ(mInput.wheel(), 0);

    // Nor when the clock, some 49.7 days on, comes round to the time of the activation again.
    Change(Key::Ctrl, false);
    // Since the activation 500 + 30 ms have passed. Going on by 400 less than a full turn and then
    // 30 more makes the clock show 160 ms after it, which a bare comparison of times would take
    // for the quiet time again.
    PollAfter(0U - 400);
    Change(Key::Ctrl, true);
    EXPECT_EQ(Modes(Key::Ctrl), "1235");
}

TEST_F(InputTest, ButtonsCountOnlyInsideThePicture) {
    for (const auto& [position, counts] : {std::pair{Point{799, 599}, true},
                                           {{800, 300}, false},
                                           {{400, 600}, false},
                                           {{-1, 0}, false}}) {
        // The pointer is moved in a poll of its own, so its position is settled before the button
        // changes. Press and release are both held to the picture's 800 x 600, whose right and
        // lower edges lie outside.
        MoveTo(position);
        Change(Key::LeftButton, true);
        EXPECT_EQ(mInput.key(Key::LeftButton).pressed, counts) << position.x;
        Change(Key::LeftButton, false);
        EXPECT_EQ(mInput.key(Key::LeftButton).wentUp, counts) << position.x;
    }
}

TEST_F(InputTest, TheLeftButtonFollowsThePrimaryOne) {
    mDevices.SetButtonsSwapped(true);
    Restart();
    Change(Key::RightButton, true);
    EXPECT_EQ(Modes(Key::LeftButton), "1235");
    EXPECT_EQ(Modes(Key::RightButton), "");
}

TEST_F(InputTest, TheInputTypeFollowsWhatWasUsedLast) {
    EXPECT_EQ(mInput.inputType(), InputType::Keyboard);
    MoveTo({5, 5});
    EXPECT_EQ(mInput.inputType(), InputType::Mouse);
    PollAfter();
    EXPECT_FALSE(mInput.mouseActivity());
    EXPECT_EQ(mInput.inputType(), InputType::Mouse);
    Change(Key::Down, true);
    EXPECT_EQ(mInput.inputType(), InputType::Keyboard);
    Change(Key::Down, false);

    mInput.OnMouseWheel(-120);
    PollAfter();
    EXPECT_EQ(mInput.wheel(), -120);
    EXPECT_EQ(mInput.inputType(), InputType::Mouse);
    PollAfter();
    EXPECT_EQ(mInput.wheel(), 0);

    // Shift goes down like other keys but is no key activity, so it leaves the mouse as the input
    // type.
    Change(Key::Shift, true);
    EXPECT_TRUE(mInput.key(Key::Shift).down);
    EXPECT_FALSE(mInput.keyActivity());
    EXPECT_EQ(mInput.inputType(), InputType::Mouse);
}

TEST_F(InputTest, HitMapsAnswerInEitherRowOrder) {
    HitMapWriter map(255);
    map.Set({10, 20}, 7);
    mFolder.Write("DATA/UP.DAT", map.Write(HitMapWriter::RowOrder::BottomUp));
    mFolder.Write("DATA/DOWN.DAT", map.Write(HitMapWriter::RowOrder::TopDown));
    // Lookups without coordinates use this pointer position. With the rows taken in the wrong
    // order, the 7 would turn up at row 579 instead of 20.
    MoveTo({10, 20});

    for (const char* name : {"UP", "DOWN"}) {
        EXPECT_EQ(mInput.GetHitMapNo(name), 7);
        EXPECT_EQ(mInput.GetHitMapNo(name, 799, 599), 255);
        EXPECT_EQ(mInput.GetHitMapNo(name, 800, 0), kNoHit);
        EXPECT_EQ(mInput.GetHitMapNo(name, 0, -1), kNoHit);
    }
}

TEST_F(InputTest, HitMapsOfTheWrongFormHitNothing) {
    const Bytes good = HitMapWriter(1).Write();
    const auto with = [&](size_t offset, uint8_t value) {
        Bytes changed = good;
        changed[offset] = value;
        return changed;
    };
    const Bytes cutShort(good.begin(), good.end() - 1);
    // Each file differs from a good one in a single byte, changed or cut off, so the refusal is
    // due to that byte. The point 0, 0 lies inside the map and can't be the reason.
    for (const Bytes& file : {with(18, 0x80), with(22, 0xE0), with(28, 24), cutShort}) {
        mFolder.Write("DATA/BAD.DAT", file);
        EXPECT_EQ(mInput.GetHitMapNo("BAD", 0, 0), kNoHit);
    }
    EXPECT_EQ(mInput.GetHitMapNo("MISSING", 0, 0), kNoHit);
    EXPECT_FALSE(mInput.ReadHitMap(""));
}

TEST_F(InputTest, OnlyTheHitMapAskedForLastStaysCached) {
    mFolder.Write("DATA/A.DAT", HitMapWriter(1).Write());
    mFolder.Write("DATA/B.DAT", HitMapWriter(2).Write());
    ASSERT_EQ(mInput.GetHitMapNo("A"), 1);
    // The file changes behind the cached map. A still answers 1 until B takes its place in the
    // cache, and then has to be read again, which gives 3.
    mFolder.Write("DATA/A.DAT", HitMapWriter(3).Write());

    EXPECT_EQ(mInput.GetHitMapNo("A"), 1);
    EXPECT_EQ(mInput.GetHitMapNo("B"), 2);
    EXPECT_EQ(mInput.GetHitMapNo("A"), 3);
}

}  // namespace
}  // namespace velmira
