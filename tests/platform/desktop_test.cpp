/*
 * Checks input sampling, cursor decoding, dialogs, letterboxing, the instance lock and signal
 * handling by feeding them plain values, with no window opened. Key and pointer changes go into a
 * latch and come out as samples, and cursor files are built or spoiled in memory, then decoded
 * into frames and a timeline. The lock and signal tests need a process that dies, so EXPECT_EXIT
 * runs them in a child, and the parent then examines the folder that both share.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <numeric>
#include <ostream>

#include "authoring/cursor_writer.h"
#include "base/text.h"
#include "base/trace.h"
#include "platform/cursor_file.h"
#include "platform/dialog_panel.h"
#include "platform/input_latch.h"
#include "platform/instance_lock.h"
#include "platform/letterbox.h"
#include "platform/signals.h"
#include "support/temp_folder.h"

namespace velmira {

// GoogleTest finds this by argument-dependent lookup, which doesn't look into an unnamed
// namespace, so it has to stay outside the one below.
void PrintTo(const CursorTimeline::Step& step, std::ostream* out) {
    *out << "frame " << step.frame << " for " << step.jiffies;
}

namespace {

// Both changes fall between two samples, so a latch that kept just the current state would miss
// the press.
void Tap(InputLatch& latch, Key key) {
    latch.SetKey(key, true);
    latch.SetKey(key, false);
}

TEST(InputLatchTest, EveryQuickPressIsSampledOnce) {
    InputLatch latch;
    for (int i = 0; i < 3; ++i) Tap(latch, Key::Enter);

    std::string seen;
    // A release has to be sampled between the presses, or three taps would look like one long
    // press.
    for (int i = 0; i < 8; ++i) seen += latch.Sample().down[Key::Enter] ? 'D' : '-';
    EXPECT_EQ(seen, "D-D-D---");
}

TEST(InputLatchTest, AClickInPassingIsSampledAsArrivalPressAndReleaseAtItsPlace) {
    InputLatch latch;
    latch.MovePointer({10, 10});
    latch.MovePointer({50, 60});
    Tap(latch, Key::LeftButton);
    latch.MovePointer({700, 500});

    // The click holds the pointer at 50, 60 for three samples: button up, down and up again. The
    // later move shows after that, and the stop at 10, 10, where nothing was pressed, is skipped.
    for (const bool down : {false, true, false}) {
        const InputSample sample = latch.Sample();
        EXPECT_EQ(sample.down[Key::LeftButton], down);
        EXPECT_EQ(sample.pointer, (Point{50, 60}));
    }
    EXPECT_EQ(latch.Sample().pointer, (Point{700, 500}));
}

TEST(InputLatchTest, AQuickChordIsSampledWholeWhicheverKeyIsLetGoFirst) {
    InputLatch latch;
    latch.SetKey(Key::LeftAlt, true);
    latch.Sample();
    latch.SetKey(Key::Enter, true);
    // Alt goes up before Enter has been sampled. If that release took effect first, Enter would
    // appear without Alt and the chord would be lost.
    latch.SetKey(Key::LeftAlt, false);
    latch.SetKey(Key::Enter, false);

    const InputSample sample = latch.Sample();
    EXPECT_TRUE(sample.down[Key::LeftAlt] && sample.down[Key::Enter]);
}

TEST(InputLatchTest, DiscardingDropsFinishedPressesAndKeepsHeldKeys) {
    InputLatch latch;
    Tap(latch, Key::LeftButton);
    latch.SetKey(Key::Ctrl, true);
    latch.DiscardPresses();

    const InputSample sample = latch.Sample();
    EXPECT_FALSE(sample.down[Key::LeftButton]);
    EXPECT_TRUE(sample.down[Key::Ctrl]);
}

TEST(InputLatchTest, AFloodOfPressesDrainsWithinTwoSeconds) {
    InputLatch latch;
    for (int i = 0; i < 1000; ++i) Tap(latch, Key::Space);
    // At a press and a release each, 1000 taps would fill 2000 samples, so the latch can't keep
    // them all.
    for (int frame = 0; frame < 66; ++frame) latch.Sample();
    // Two samples in a row are checked, because presses and releases alternate and one alone might
    // fall on a release.
    EXPECT_FALSE(latch.Sample().down[Key::Space]);
    EXPECT_FALSE(latch.Sample().down[Key::Space]);
}

// 2 x 2 at one bit: white and black above, transparent and inverting below. Hot spot 1, 0.
const Bytes kMonochromeCursor = {
    0,    0, 2, 0, 1,    0,   2,   2, 2, 0, 1, 0, 0, 0, 64, 0, 0, 0, 22, 0, 0, 0,  // directory
    40,   0, 0, 0, 2,    0,   0,   0, 4, 0, 0, 0, 1, 0, 1,  0, 0, 0, 0,  0,        // header
    0,    0, 0, 0, 0,    0,   0,   0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0,        //
    0,    0, 0, 0, 255,  255, 255, 0,                                              // palette
    0x40, 0, 0, 0, 0x80, 0,   0,   0,                                              // colours
    0xC0, 0, 0, 0, 0x00, 0,   0,   0,                                              // mask
};

TEST(CursorFileTest, PaletteAndMaskGiveThePixelsOfAStillCursor) {
    const std::optional<CursorAnimation> cursor = DecodeCursor(kMonochromeCursor);
    ASSERT_TRUE(cursor);
    ASSERT_EQ(cursor->frames.size(), 1U);
    EXPECT_TRUE(cursor->timeline.IsStill());
    const CursorImage& image = cursor->frames[0];
    EXPECT_EQ(image.size, (Size{2, 2}));
    EXPECT_EQ(image.hotSpot, (Point{1, 0}));
    // Bitmap rows are stored from the bottom up, so 0x80 with mask 0x00 is the upper row: white,
    // then black, both opaque. The lower row has 0x40 with mask 0xC0: colour 0 under the mask is
    // transparent, and colour 1 under it, which would invert the screen, becomes opaque black.
    EXPECT_EQ(image.pixels, (std::vector<uint32_t>{0xFFFFFFFF, 0xFF000000, 0, 0xFF000000}));
}

// 1 << 24 is black at the faintest alpha, which must not be lost as if it were 0.
const CursorImage kSoftFrame{{3, 2}, {2, 1}, {0x80112233, 0, 0xFF445566, 1 << 24, 0xFFFFFFFF, 0}};
const CursorImage kTallFrame{{1, 3}, {0, 2}, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000}};

TEST(CursorFileTest, AnAnimationKeepsEveryFrameWithItsHotSpotAndItsAlpha) {
    // The frames differ in size, and the middle one has no alpha of its own, so nothing of one
    // frame may carry over to the next.
    const std::optional<CursorAnimation> cursor = DecodeCursor(authoring::WriteAnimatedCursor(
        {.frames = {authoring::WriteCursor(kSoftFrame), kMonochromeCursor,
                    authoring::WriteCursor(kTallFrame)}}));
    ASSERT_TRUE(cursor);
    ASSERT_EQ(cursor->frames.size(), 3U);
    for (const auto& [frame, expected] :
         {std::pair{cursor->frames[0], kSoftFrame}, std::pair{cursor->frames[2], kTallFrame}}) {
        EXPECT_EQ(frame.size, expected.size);
        EXPECT_EQ(frame.hotSpot, expected.hotSpot);
        EXPECT_EQ(frame.pixels, expected.pixels);
    }
    EXPECT_EQ(cursor->frames[1].hotSpot, (Point{1, 0}));
}

TEST(CursorFileTest, TheStepsFollowTheSequenceAndTheRatesElseTheFramesAndTheHeader) {
    using Step = CursorTimeline::Step;
    const Bytes frame = authoring::WriteCursor(kTallFrame);
    // A step takes its frame from the sequence and its length from the rates; without them the
    // frames follow in order and `jiffies` is the length. In the first case sequence 2 and rate 3
    // give {2, 3}. In the last, two steps leave the third frame unshown.
    const struct {
        authoring::AnimatedCursor animation;
        std::vector<Step> steps;
    } cases[] = {
        {{.frames = {frame, frame, frame}, .sequence = {2, 0, 1, 0}, .rates = {3, 1, 6, 9}},
         {{2, 3}, {0, 1}, {1, 6}, {0, 9}}},
        {{.frames = {frame, frame}, .sequence = {1, 1, 0}, .jiffies = 4}, {{1, 4}, {1, 4}, {0, 4}}},
        {{.frames = {frame, frame}, .rates = {5, 7}}, {{0, 5}, {1, 7}}},
        {{.frames = {frame, frame, frame}, .jiffies = 2, .stepCount = 2}, {{0, 2}, {1, 2}}},
    };
    for (const auto& [animation, steps] : cases) {
        const std::optional<CursorAnimation> cursor =
            DecodeCursor(authoring::WriteAnimatedCursor(animation));
        ASSERT_TRUE(cursor);
        EXPECT_EQ(cursor->timeline.steps(), steps);
    }
}

TEST(CursorFileTest, ADamagedAnimationIsRefused) {
    // This frame decodes by itself, so a refusal comes from what the case changes.
    const Bytes frame = kMonochromeCursor;
    const struct {
        const char* damage;
        authoring::AnimatedCursor animation;
    } cases[] = {
        {"no frames", {}},
        {"more frames counted than there are", {.frames = {frame, frame}, .frameCount = 3}},
        {"fewer frames counted than there are", {.frames = {frame, frame}, .frameCount = 1}},
        {"no steps", {.frames = {frame}, .stepCount = 0}},
        {"a step beyond the frames", {.frames = {frame, frame}, .sequence = {0, 2}}},
        {"more steps than frames, and no sequence", {.frames = {frame, frame}, .stepCount = 3}},
        {"a sequence shorter than the steps", {.frames = {frame}, .sequence = {0}, .stepCount = 2}},
        {"rates longer than the steps", {.frames = {frame}, .sequence = {0}, .rates = {6, 6}}},
        {"raw bitmaps for frames", {.frames = {frame}, .framesAreCursorFiles = false}},
        {"a frame that is no cursor", {.frames = {frame, Bytes(4, 0)}}},
    };
    for (const auto& [damage, animation] : cases) {
        EXPECT_FALSE(DecodeCursor(authoring::WriteAnimatedCursor(animation))) << damage;
    }
}

TEST(CursorFileTest, DamageIsRefusedOrStillGivesAUsableCursor) {
    const Bytes whole = authoring::WriteAnimatedCursor(
        {.frames = {kMonochromeCursor, authoring::WriteCursor(kTallFrame)},
         .sequence = {1, 0, 1},
         .rates = {2, 4, 8}});
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(DecodeCursor(ByteView(whole).first(at))) << "cut at " << at;
        // An overwritten byte may do no harm, so a cursor may still come out. Its sizes, pixels,
        // hot spots and frame numbers then have to agree, or whoever draws it would read out of
        // bounds.
        for (const uint8_t value : {0x00, 0x7F, 0xFF}) {
            Bytes damaged = whole;
            damaged[at] = value;
            const std::optional<CursorAnimation> cursor = DecodeCursor(damaged);
            if (!cursor) continue;
            for (const CursorImage& image : cursor->frames) {
                const auto [width, height] = image.size;
                EXPECT_EQ(std::ssize(image.pixels), width * height);
                EXPECT_TRUE((Rect{0, 0, width, height}.Contains(image.hotSpot)));
            }
            for (const CursorTimeline::Step& step : cursor->timeline.steps()) {
                EXPECT_LT(step.frame, cursor->frames.size());
            }
        }
    }
}

TEST(CursorTimelineTest, EachStepBeginsOnTheFirstMillisecondOfItsTimeOverAndOver) {
    // 3, 1 and 6 sixtieths of a second: the steps begin at 0, 50, 66.7 and 166.7 ms.
    const CursorTimeline timeline({{2, 3}, {0, 1}, {1, 6}});
    // A step begins at its exact time rounded up: 66.7 becomes 67, so 66 still shows frame 0 with
    // 1 ms to go. The rounding doesn't add up: the eleventh round begins at 1667, not at 10 * 167.
    const struct {
        uint32_t shown;
        size_t frame;
        uint32_t nextStepIn;
    } cases[] = {
        {0, 2, 50},   {49, 2, 1},  {50, 0, 17},  {66, 0, 1},    {67, 1, 100}, {166, 1, 1},
        {167, 2, 50}, {216, 2, 1}, {217, 0, 17}, {234, 1, 100}, {1666, 1, 1}, {1667, 2, 50},
    };
    for (const auto& [shown, frame, nextStepIn] : cases) {
        const CursorTimeline::Moment moment = timeline.At(shown);
        EXPECT_EQ(moment.frame, frame) << shown << " ms";
        EXPECT_EQ(moment.nextStepIn, nextStepIn) << shown << " ms";
    }
}

TEST(CursorTimelineTest, StillNoughtAndEndlessStepsStayInBounds) {
    EXPECT_EQ(CursorTimeline().At(123456).nextStepIn, std::nullopt);
    EXPECT_EQ(CursorTimeline({{4, 99}}).At(0).frame, 4U);

    const CursorTimeline nought({{0, 0}, {1, 0}});
    // A length of 0 counts as one sixtieth, so time still passes: the steps change at 16.7 and
    // 33.3 ms, rounded up to 17 and 34.
    EXPECT_EQ(nought.At(16).frame, 0U);
    EXPECT_EQ(nought.At(17).frame, 1U);
    EXPECT_EQ(nought.At(17).nextStepIn, 17U);

    // Steps longer than about 24 days end then, so that the clock can still tell their end.
    const CursorTimeline endless({{0, UINT32_MAX}, {1, 1}});
    // The limit lies 48 below 2^31, so it fits a signed 32-bit count of milliseconds.
    EXPECT_EQ(endless.At(0).nextStepIn, 2'147'483'600U);
    EXPECT_EQ(endless.At(2'147'483'600).frame, 1U);
    EXPECT_LE(endless.At(UINT32_MAX).nextStepIn, 2'147'483'600U);
}

TEST(DialogPanelTest, TextWrapsAtLineEndsBlanksAndWholeCharacters) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"ab\n\ncd", {"ab", "", "cd"}},
        {"one two three", {"one ", "two ", "three"}},
        {"abcdef\ngh", {"abcdef", "gh"}},
        {"a終了しますか", {"a終了", "します", "か"}},
    };
    for (const auto& [text, expected] : cases) {
        // The width is 6 bytes of Shift-JIS, where each of these Japanese characters takes two:
        // `a` and two of them make 5, and a third would make 7, so it moves to the next line
        // whole. A blank stays at the end of its line, and a newline after an exactly full line
        // adds no empty one.
        std::vector<std::string> lines = WrapText(ToSjis(text), 6);
        for (std::string& line : lines) line = ToUtf8(line);
        EXPECT_EQ(lines, expected);
    }
}

TEST(DialogPanelTest, KeysAndMouseAnswerTheQuestion) {
    const DialogPanel question(DialogPanel::Kind::Question, "?");
    // These points lie inside the two buttons, measured from the lower right corner, and have to
    // follow a change of the layout.
    const Point no{question.size().width - 60, question.size().height - 28};
    const Point yes{no.x - 108, no.y};
    const auto drag = [&](Point from, Point to) {
        DialogPanel box = question;
        box.MovePointer(from);
        box.PressPointer();
        box.MovePointer(to);
        box.ReleasePointer();
        return box.answer();
    };
    const auto choose = [&](int steps) {
        DialogPanel box = question;
        box.MoveFocus(steps);
        box.ChooseFocused();
        return box.answer();
    };

    EXPECT_EQ(drag(yes, yes), true);
    EXPECT_EQ(drag(no, no), false);
    // An answer needs the press and the release on the same button.
    EXPECT_EQ(drag(yes, no), std::nullopt);
    EXPECT_EQ(drag({5, 5}, {5, 5}), std::nullopt);
    EXPECT_EQ(choose(0), true);
    // The focus starts on yes and goes round at the ends, so one step back gives no and two steps
    // forward give yes again.
    EXPECT_EQ(choose(-1), false);
    EXPECT_EQ(choose(2), true);
}

TEST(DialogPanelTest, NoTextOutgrowsTheSmallestScreen) {
    // 1023 line breaks try the height, and 1023 wide letters the width.
    for (const char filler : {'\n', 'W'}) {
        const Size size = DialogPanel(DialogPanel::Kind::Error, std::string(1023, filler)).size();
        EXPECT_LE(size.width, kScreenWidth);
        EXPECT_LE(size.height, kScreenHeight);
    }
}

TEST(LetterboxTest, KeepsTheAspectAndMapsThePointerBack) {
    const Letterbox wide({800, 600}, {1920, 1080});
    // The smaller of 1920 / 800 and 1080 / 600 is 1.8, which makes the picture 1440 wide and
    // leaves (1920 - 1440) / 2 = 240 on each side.
    EXPECT_EQ(wide.area(), (Rect{240, 0, 1680, 1080}));
    EXPECT_EQ(wide.ToPicture({240, 0}), (Point{0, 0}));
    EXPECT_EQ(wide.ToPicture({1679, 1079}), (Point{799, 599}));
    // Points outside the picture aren't clamped, and they round down: one pixel to the left is
    // -0.56 and gives -1, where cutting off the fraction would give 0, a point inside.
    EXPECT_EQ(wide.ToPicture({239, 540}), (Point{-1, 300}));
    EXPECT_EQ(wide.ToPicture({1680, 540}), (Point{800, 300}));
    EXPECT_EQ(Letterbox({800, 600}, {1280, 1024}).area(), (Rect{0, 32, 1280, 992}));
}

TEST(LetterboxTest, ScalingOnlyWhatChangedGivesTheSameAsScalingEverything) {
    const Size size{40, 30};
    const Rect changed{11, 7, 12, 19};
    // These are no scaling, enlarging with bars at the sides, an uneven factor of 5.275 with bars
    // above and below, and shrinking to 0.8.
    for (const Size window : {Size{40, 30}, Size{96, 54}, Size{211, 300}, Size{32, 24}}) {
        const Letterbox letterbox(size, window);
        std::vector<uint32_t> picture(40 * 30);
        // Each source pixel has its own value, so one taken from the wrong place shows.
        std::iota(picture.begin(), picture.end(), 0xFF000000);
        std::vector<uint32_t> partly(window.width * window.height);
        std::vector<uint32_t> wholly = partly;
        letterbox.Scale({picture, size}, {0, 0, 40, 30}, partly, window.width);
        const std::vector<uint32_t> before = partly;

        for (int y = changed.top; y < changed.bottom; ++y) picture[y * 40 + 11] = 0xFFFFFFFF;
        letterbox.Scale({picture, size}, changed, partly, window.width);
        letterbox.Scale({picture, size}, {0, 0, 40, 30}, wholly, window.width);
        // Comparing with `before` makes sure that the change was visible at all, even in the
        // shrunken picture.
        EXPECT_TRUE(partly == wholly && partly != before) << window.width;
    }
}

TEST(InstanceLockDeathTest, AKilledHolderLeavesTheLockFree) {
    const TempFolder folder;
    // The child kills itself while holding the lock, so no destructor releases it. A second lock
    // in the same process has to see the first as held elsewhere; otherwise the child would live
    // on and the test would fail.
    EXPECT_EXIT(
        {
            const InstanceLock lock(folder.Root(), "LOCK");
            if (InstanceLock(folder.Root(), "LOCK").IsHeldElsewhere()) raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(InstanceLock(folder.Root(), "LOCK").IsHeldElsewhere());
}

TEST(SignalsDeathTest, AFatalSignalWritesTheCrashLogAndTerminationOnlyAsks) {
    const TempFolder folder;
    // The child has to survive SIGTERM, which just notes the request; the log entry proves it.
    // SIGSEGV then writes the log and still ends the process with that same signal.
    EXPECT_EXIT(
        {
            HandleSignals(folder.Root().string() + "/");
            StartExecLog();
            raise(SIGTERM);
            if (IsTerminationRequested()) AddExecLog("asked to end");
            raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EQ(ToUtf8(folder.ReadText("QVLog.txt")), "【実行ログ】\nOld\n0001:asked to end\nNew\n");
}

}  // namespace
}  // namespace velmira
