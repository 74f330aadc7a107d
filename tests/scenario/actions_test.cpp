/*
 * Plays rotations, scrolls, rasters, rain and fire on a blue picture and judges them by the pixels
 * left on a page, by their status and by their saved records. An action goes through Setup and
 * Play, then advances by the milliseconds given to Move; Stop only asks for an end, which a later
 * Move may complete, and Release frees the action. Frame joins one Move to one Draw on a cleared
 * page and returns the bounds of what was painted. Record builds saved states by hand, so that a
 * test can begin in the middle of an action or from damaged input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "base/bytes.h"
#include "base/random.h"
#include "resources/processor.h"
#include "scenario/actions/action.h"
#include "scenario/camera.h"
#include "scenario/layer_properties.h"
#include "support/pictures.h"
#include "support/sprite_shelf.h"

namespace velmira {
namespace {

constexpr Pixel kBlue = 0xFF0000FF;
constexpr Pixel kWhite = 0xFFFFFFFF;
// A saved action's status takes 9 bytes and its setup record 208; its kind's own state follows.
constexpr size_t kKindStateAt = 9 + 208;

// A saved action that is playing and has moved: its flags, and ints at the given offsets.
Bytes Record(int type, size_t size, std::initializer_list<std::pair<size_t, int>> fields) {
    ByteWriter out;
    // The type stands in the status as four little-endian bytes and again at the head of the setup
    // record, at offset 9. The fields are patched in last, so a test can make the two disagree.
    out.Append(Bytes{1, 1, static_cast<uint8_t>(type), 0, 0, 0, 1, 1, 0});
    out.I32(type);
    out.Zeros(size - out.Position());
    for (const auto& [offset, value] : fields) out.PatchU32(offset, value);
    return out.Finish();
}

class Actions : public testing::Test {
protected:
    Actions() { mShelf.Put("rain", *SolidPicture(2, 100, kWhite)); }

    void Play(const ActionSetup& setup) {
        ASSERT_TRUE(mAction.Setup(setup));
        mAction.Play();
    }

    // Moves the action and draws the picture, at mPlace, on a cleared page.
    Rect Frame(int step) {
        mAction.Move(step);
        mPage->FillFull(0);
        mAction.Draw({.target = *mPage,
                      .x = mPlace.left,
                      .y = mPlace.top,
                      .image = *mPicture,
                      .w = mPlace.Width(),
                      .h = mPlace.Height(),
                      .colour = mColour,
                      .blend = mBlend,
                      .camera = &mCamera});
        return PaintedBounds(*mPage);
    }

    Bytes Saved() const {
        ByteWriter out;
        mAction.Save(out);
        return out.Finish();
    }

    void Load(const Bytes& record) {
        ByteReader in(record);
        mAction.Load(in);
        EXPECT_TRUE(in.AtEnd());
    }

    ForcedMMX mExact{false};
    SpriteShelf mShelf;
    // Built on the shelf's cache, so it has to be declared after mShelf, which also means that it
    // is destroyed first.
    CDIBSnrAction mAction{mShelf.Cache()};
    CDIBCamera mCamera;
    std::unique_ptr<CDIBImage> mPage = SolidPicture(kScreenWidth, kScreenHeight, 0);
    std::unique_ptr<CDIBImage> mPicture = SolidPicture(200, 100, kBlue);
    Rect mPlace{300, 200, 500, 300};
    Pixel mColour = kNoTint;
    bool mBlend = false;
};

TEST_F(Actions, MoveOnlyFromPlayUntilAStopIsComplete) {
    EXPECT_TRUE(Frame(30).IsEmpty());
    ASSERT_TRUE(mAction.Setup(ScrollSetup{100, true, false, {{0, 0, 0}, {100, 0, 0}}}));
    EXPECT_EQ(Frame(30).left, 0);
    EXPECT_FALSE(mAction.IsBusy() || mAction.IsChanged());

    mAction.Play();
    // Play alone doesn't start the motion, the first Move does: 25 of 100 ms along a path of 100
    // pixels put left at 25.
    EXPECT_FALSE(mAction.IsStarted());
    EXPECT_EQ(Frame(25).left, 25);
    EXPECT_TRUE(mAction.IsStarted() && mAction.IsPlaying() && mAction.IsChanged());

    mAction.Stop();
    EXPECT_TRUE(mAction.IsBusy() && !mAction.IsStopped());
    EXPECT_EQ(Frame(25).left, 50) << "the move that completes the stop still runs";
    EXPECT_TRUE(mAction.IsStopped() && mAction.IsChanged() && !mAction.IsBusy());
    EXPECT_EQ(Frame(25).left, 50);

    mAction.Release();
    EXPECT_FALSE(mAction.IsSetup() || mAction.IsStopped());
}

TEST_F(Actions, RotationTurnsEitherWayAndStandsUprightAfterItsLoops) {
    mPicture->FillBox(kWhite, 150, 0, 50, 100);
    Play(RotationSetup{400, 2, RotationSetup::Direction::CounterClockwise});
    EXPECT_EQ(Frame(0), mPlace);
    // A quarter turn about the centre at 400, 250 stands the 200 by 100 picture on end, from 350
    // to 450 across and from 150 to 350 down. Counterclockwise, its white right end points up.
    const Rect turned = Frame(100);
    EXPECT_NEAR(turned.left, 350, 1);
    EXPECT_NEAR(turned.top, 150, 1);
    EXPECT_NEAR(turned.Height(), 201, 1);
    EXPECT_EQ(mPage->At(400, 170), kWhite);

    // With a period of 400, the 100 + 350 ms complete the first loop with 50 left over, and 390
    // more complete the second. The frame that ends the last loop still counts as changed, the
    // next one doesn't.
    Frame(350);
    EXPECT_EQ(Frame(390), mPlace);
    EXPECT_TRUE(mAction.IsChanged());
    EXPECT_EQ(Frame(100), mPlace);
    EXPECT_FALSE(mAction.IsChanged());

    Play(RotationSetup{400, 0, RotationSetup::Direction::Clockwise});
    Frame(100);
    EXPECT_EQ(mPage->At(400, 330), kWhite);
}

TEST_F(Actions, ScrollFollowsItsKeysInsteadOfTheLayersPlace) {
    const std::vector<ScrollSetup::Key> bend{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}};
    struct Case {
        ScrollSetup setup;
        int elapsed;
        Point place;
    };
    // Without smoothing, time is shared out by distance and not by keys: the fourth path is 0 + 10
    // + 90 pixels long, and half the period covers 50 of them, 10 across and 40 down. The smooth
    // bend follows a spline, whose 0.6875 of 100 is cut to 68. A single key or a path of no length
    // stays on its spot, a period of 0 is at its end at once, and a depth of 1000 draws the corner
    // inwards by perspective.
    const Case cases[] = {
        {{1000, false, false, bend}, 750, {100, 50}},
        {{1000, false, false, bend}, 1250, {100, 100}},
        {{1000, true, false, bend}, 1250, {50, 0}},
        {{1000, false, false, {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 90, 0}}}, 500, {10, 40}},
        {{1000, false, true, {{0, 0, 0}, {100, 100, 0}, {200, 0, 0}}}, 250, {50, 68}},
        {{1000, false, true, {{7, 8, 0}}}, 500, {7, 8}},
        {{1000, false, false, {{7, 8, 0}, {7, 8, 0}}}, 500, {7, 8}},
        {{0, true, false, bend}, 30, {100, 100}},
        {{1000, false, false, {{0, 0, 1000}}}, 0, {200, 150}},
    };
    for (const auto& [setup, elapsed, place] : cases) {
        Play(setup);
        const Rect drawn = Frame(elapsed);
        EXPECT_EQ((Point{drawn.left, drawn.top}), place) << place.x << ", " << place.y;
    }
}

// Corners are 16-bit. A picture beyond that stays off the page, where a wrapped corner would bring
// it back: at x 100 for 65636, and across the whole page for one that straddles 32767.
TEST_F(Actions, APictureBeyondSixteenBitsStaysOffThePage) {
    // The picture is 200 wide, so from 32,700 its right edge lies at 32,900, which a signed 16-bit
    // corner would hold as -32,636.
    for (const int x : {65636, 32700}) {
        SCOPED_TRACE(x);
        Play(ScrollSetup{100, false, false, {{x, 200, 0}}});
        EXPECT_TRUE(Frame(30).IsEmpty());
        mPlace = {x, 200, x + 200, 300};
        Play(RotationSetup{400, 0, RotationSetup::Direction::CounterClockwise});
        EXPECT_TRUE(Frame(100).IsEmpty());
        Play(RasterSetup{0, 0, 500, 40, RasterSetup::Mode::Both});
        EXPECT_TRUE(Frame(30).IsEmpty());
    }
}

TEST_F(Actions, RasterWavesSwellAndDieDown) {
    Play(RasterSetup{100, 200, 500, 40, RasterSetup::Mode::Horizontal});
    EXPECT_EQ(Frame(0).left, 300);
    // Halfway through the fade-in of 100 ms the amplitude of 40 has grown to 20, hence 300 - 20.
    // After the full 100 ms it is 40, yet the action counts as started only once that time is
    // exceeded.
    EXPECT_NEAR(Frame(50).left, 280, 1);
    EXPECT_NEAR(Frame(50).left, 260, 1);
    EXPECT_FALSE(mAction.IsStarted());
    EXPECT_EQ(Frame(1).top, 200);
    EXPECT_TRUE(mAction.IsStarted());

    mAction.Stop();
    // 150 of the fade-out's 200 ms leave a quarter of the amplitude, 10 pixels. The 51 that follow
    // pass 200 and complete the stop.
    EXPECT_NEAR(Frame(150).left, 290, 1);
    EXPECT_TRUE(mAction.IsBusy());
    EXPECT_EQ(Frame(51).left, 300);
    EXPECT_TRUE(mAction.IsStopped() && !mAction.IsBusy());

    Play(RasterSetup{0, 0, 500, 40, RasterSetup::Mode::Vertical});
    EXPECT_EQ(Frame(0).left, 300);
    EXPECT_NEAR(Frame(0).top, 160, 1);
}

TEST_F(Actions, ARasterFadeOfLessThanNoTimeNeverEnds) {
    // A negative fade-in shows the full 40 pixels straight away but doesn't count as complete, so
    // the action isn't started. A negative fade-out keeps the stop pending in the same way: after
    // 100 frames, or 3000 ms, the waves are as wide as before.
    Play(RasterSetup{-1, -1, 500, 40, RasterSetup::Mode::Horizontal});
    EXPECT_NEAR(Frame(30).left, 260, 1) << "full waves at once";
    EXPECT_FALSE(mAction.IsStarted());

    mAction.Stop();
    for (int frame = 0; frame < 100; ++frame) Frame(30);
    EXPECT_TRUE(mAction.IsBusy() && !mAction.IsStopped());
    EXPECT_NEAR(Frame(30).left, 260, 1);
    EXPECT_TRUE(mAction.IsChanged());
}

// Three states in which a single-precision result lands on a whole number. A stop that has run 30
// of 180 ms speeds the waves by 2 - 30/180, which makes 55 ms of the 30 ms frame. 13 ms into a
// fade-in of 22, an amplitude of 22 has swollen to 13, and a quarter of the way through the wave
// period the top row lies at the wave's trough, 13 pixels to the left. 37 ms into a fade-in of 175,
// an amplitude of 5 has swollen to 1.057; at 21 of 1000 ms through the period the waves of
// columns 49 and 50 reach -0.9999996 and -1.0507597 pixels when the angle step is formed as
// ((1 - swell) + 1), though column 49 reaches -1.0000002 with (2 - swell).
TEST_F(Actions, RasterFadesComeOutWholeWhereTheirArithmeticDoes) {
    Play(RasterSetup{0, 180, 1000, 40, RasterSetup::Mode::Horizontal});
    mAction.Stop();
    mAction.Move(30);
    const Bytes record = Saved();
    ByteReader saved(record);
    saved.Seek(kKindStateAt);
    EXPECT_EQ(saved.I32(), 55) << "the wave's phase";

    // The record holds the fade-in at 13, the doubled wave period at 21, the amplitude at 25, the
    // mode at 29, the phase at 217 and the time faded so far at 221.
    Load(Record(3, 229, {{13, 22}, {21, 2000}, {25, 22}, {217, 500}, {221, 13}}));
    EXPECT_EQ(Frame(0).left, mPlace.left - 13);

    Load(Record(3, 229, {{13, 175}, {21, 1000}, {25, 5}, {29, 1}, {217, 21}, {221, 37}}));
    Frame(0);
    EXPECT_EQ(mPage->At(mPlace.left + 195, mPlace.top - 1), 0u) << "column 49 stays on its row";
    EXPECT_EQ(mPage->At(mPlace.left + 195, mPlace.top), kBlue);
    EXPECT_EQ(mPage->At(mPlace.left + 198, mPlace.top - 1), kBlue) << "column 50 rises a row";
}

// A frame's step longer than the doubled wave period leaves the phase further past its end after
// every frame, as the saved phase shows. The waves still repeat with their period hours later.
TEST_F(Actions, ARasterWaveFasterThanTheFramesKeepsItsShape) {
    constexpr int kFrames = 1'000'000;  // 8 hours at 30 ms
    Play(RasterSetup{0, 0, 10, 40, RasterSetup::Mode::Horizontal});
    Frame(0);
    const auto atRest = SolidPicture(kScreenWidth, kScreenHeight, 0);
    mPage->Copy(*atRest);

    for (int frame = 0; frame < kFrames; ++frame) mAction.Move(30);
    const Bytes record = Saved();
    ByteReader saved(record);
    saved.Seek(kKindStateAt);
    ASSERT_EQ(saved.I32(), kFrames * (30 - 20)) << "the phase, 500,000 doubled periods of 20 ms";
    Frame(0);
    EXPECT_TRUE(SamePixels(*mPage, *atRest));
}

TEST_F(Actions, ABlendedRasterCoversEachPixelOnceInEveryFrame) {
    mBlend = true;
    mPlace = {100, 100, 700, 500};
    Play(RasterSetup{0, 0, 500, 30, RasterSetup::Mode::Both});
    for (const Pixel colour : {0x80FFFFFFu, kNoTint, kNoTint}) {
        mColour = colour;
        Frame(30);
        const int alpha = AlphaOf(colour);
        // The checked area keeps 50 pixels from the edges, out of reach of the 30-pixel waves. One
        // coat at alpha 128 on the cleared page gives a blue of 128; a second would lift it to
        // about 192, and a gap would leave 0.
        for (int y = 150; y < 450; ++y) {
            for (int x = 150; x < 650; ++x) ASSERT_EQ(BlueOf(mPage->At(x, y)), alpha) << x << y;
        }
    }
}

TEST_F(Actions, ARaindropFallsDriftsAndSlantsUnlessTheCameraIsABillboard) {
    // This seed starts the one drop at x 327 after 154 ms, with 88 pixels of length.
    constexpr uint32_t kSeed = 119;
    mPicture->FillFull(0);
    const auto fall = [&](int wind) {
        // The drop comes from random numbers, so the generator is seeded afresh before each Play
        // to get the same one.
        SeedRandom(kSeed);
        Play(RainSetup{1000, 1, 0, wind, "rain"});
        return Frame(154 + 250);
    };
    mCamera.SetUse({.on = false});
    EXPECT_EQ(fall(0), (Rect{327, 250, 329, 338}));
    // A wind of 50 leans the drop by half a pixel for each pixel of height: 88 / 2 plus its width
    // of 2 is 46, from 496 to 542. As a billboard it drifts too but stays upright, 2 pixels wide.
    EXPECT_EQ(fall(-50), (Rect{496, 250, 542, 338}));
    mCamera.SetUse({.on = false, .billboard = true});
    EXPECT_EQ(fall(-50), (Rect{540, 250, 542, 338}));

    mAction.Stop();
    EXPECT_TRUE(Frame(1).IsEmpty());
}

TEST_F(Actions, HalfOfTheRainFallsBehindABlendedPictureAndItNeverRunsDry) {
    mPlace = kScreenRect;
    const auto wetPixels = [&](bool blend) {
        mBlend = blend;
        Frame(0);
        return std::ssize(mPage->Pixels()) - std::ranges::count(mPage->Pixels(), kBlue);
    };
    SeedRandom(1);
    Play(RainSetup{1000, 600, 20, 0, "rain"});
    // These moves add up to 6000 ms, six times the rain's period of 1000, so drops must have
    // started over for the page still to be wet.
    for (int frame = 0; frame < 200; ++frame) mAction.Move(30);
    EXPECT_GT(wetPixels(false), 4000);
    EXPECT_NEAR(wetPixels(true), wetPixels(false) / 2, wetPixels(false) / 5);
}

TEST_F(Actions, RainHoldsItsSpriteUntilReleasedAndDrawsThePictureWithoutOne) {
    Play(RainSetup{1000, 10, 0, 0, "rain"});
    EXPECT_TRUE(mShelf.IsHeld("rain"));
    const Bytes record = Saved();
    mAction.Release();
    EXPECT_FALSE(mShelf.IsHeld("rain"));

    Load(record);
    EXPECT_EQ(Frame(500), mPlace);
    // False reports the missing sprite here, not a refused setup: the action counts as set up all
    // the same.
    EXPECT_FALSE(mAction.Setup(RainSetup{1000, 10, 0, 0, "rain"}));
    EXPECT_TRUE(mAction.IsSetup());
}

TEST_F(Actions, FireIsBurningAtOnceInFrontOfThePictureOrBehindIt) {
    ASSERT_TRUE(mAction.Setup(FireSetup{}));
    Frame(30);
    // The picture's bottom edge is at 300, so 298 lies just inside it and 300 just below. Flames
    // in front cover the first, while flames behind show only at the second.
    EXPECT_EQ(mPage->At(400, 298), kBlue);
    mAction.Play();
    Frame(0);
    EXPECT_GT(RedOf(mPage->At(400, 298)), 100);
    EXPECT_EQ(mPage->At(400, 200), kBlue);

    Play(FireSetup{.inFront = false});
    Frame(0);
    EXPECT_EQ(mPage->At(400, 298), kBlue);
    EXPECT_GT(RedOf(mPage->At(400, 300)), 100);

    mAction.Stop();
    Frame(30);
    EXPECT_FALSE(mAction.IsChanged()) << "stopped flames stand still";
}

TEST_F(Actions, SavedRecordsHaveTheirFixedLayoutAndLoadBack) {
    constexpr int kRain = 0x6E696172;  // "rain"
    // The rotation has run 30 ms of a 20 ms period, which leaves 10 and one loop done. The scroll
    // keys are stored as three arrays with room for 16 numbers each, x from 25, y from 89 and z
    // from 153; the 0x100 at 17 is the loop flag, off, in one byte and the smooth flag, on, in the
    // next. The raster keeps its period doubled, 400 as 800, and its fade time stops at the
    // fade-in of 10.
    const std::pair<ActionSetup, Bytes> cases[] = {
        {RotationSetup{20, 5, RotationSetup::Direction::Clockwise},
         Record(1, 225, {{13, 20}, {17, 5}, {21, 1}, {217, 10}, {221, 1}})},
        {ScrollSetup{900, false, true, {{1, 2, 3}, {-4, 5, 6}}}, Record(2, 221,
                                                                        {{13, 900},
                                                                         {17, 0x100},
                                                                         {21, 2},
                                                                         {25, 1},
                                                                         {29, -4},
                                                                         {89, 2},
                                                                         {93, 5},
                                                                         {153, 3},
                                                                         {157, 6},
                                                                         {217, 30}})},
        {RasterSetup{10, 70, 400, 9, RasterSetup::Mode::Both},
         Record(3, 229, {{13, 10}, {17, 70}, {21, 800}, {25, 9}, {29, 2}, {217, 60}, {221, 10}})},
        {RainSetup{700, 3, 4, -5, "rain"},
         Record(4, 285, {{13, 700}, {17, 3}, {21, 4}, {25, -5}, {29, kRain}, {221, kRain}})},
        {FireSetup{}, Record(5, 217, {{13, 10000}, {17, 400}, {21, 800}, {25, 1}})},
    };
    EXPECT_EQ(Saved(), Bytes(217));
    for (const auto& [setup, record] : cases) {
        SCOPED_TRACE(setup.index());
        Play(setup);
        mAction.Move(30);
        EXPECT_EQ(Saved(), record);
        mAction.Release();
        Bytes freed(217);
        std::copy(record.begin() + 9, record.begin() + 217, freed.begin() + 9);
        EXPECT_EQ(Saved(), freed) << "a freed action keeps the setup that it was made from";
        Load(record);
        EXPECT_EQ(Saved(), record);
    }

    // A status of type 0 means that nothing is set up, so the setup record isn't judged: type 2
    // with 99 keys passes here and is saved again unchanged.
    for (const Bytes& freed : {Record(0, 217, {{9, 2}, {21, 99}}), Record(0, 217, {})}) {
        Load(freed);
        EXPECT_FALSE(mAction.IsSetup());
        EXPECT_EQ(Saved(), freed);
    }
}

TEST_F(Actions, ADamagedRecordIsRefusedAndChangesNothing) {
    Play(RotationSetup{.period = 100});
    const Bytes before = Saved();
    // These are a type that doesn't exist, a status type of -1, a status and a setup that
    // disagree, a record one byte short, scrolls with 0, 17 and -1 keys, and two more records one
    // byte short. A load has to find the damage before it changes the action, or the next save
    // would differ.
    const Bytes damaged[] = {
        Record(6, 300, {}),         Record(1, 225, {{2, -1}}), Record(1, 229, {{9, 3}}),
        Record(1, 224, {}),         Record(2, 221, {{21, 0}}), Record(2, 221, {{21, 17}}),
        Record(2, 221, {{21, -1}}), Record(4, 284, {}),        Record(0, 216, {}),
    };
    for (const Bytes& record : damaged) {
        ByteReader in(record);
        EXPECT_THROW(mAction.Load(in), FormatError);
        EXPECT_EQ(Saved(), before);
    }
    // Setup refuses by its result where Load throws, and it leaves the action empty instead of
    // keeping the old rotation.
    EXPECT_FALSE(mAction.Setup(ScrollSetup{.keys = std::vector<ScrollSetup::Key>(17)}));
    EXPECT_FALSE(mAction.Setup(ScrollSetup{}));
    EXPECT_FALSE(mAction.IsSetup());
}

TEST_F(Actions, HostileNumbersNeitherOverflowNorKeepAStopFromCompleting) {
    for (const int n : {0, 1, -1, INT_MAX, INT_MIN}) {
        const std::vector<ScrollSetup::Key> keys{{n, n, n}, {INT_MAX, 0, 0}, {INT_MIN, n, 0}};
        const ActionSetup setups[] = {
            RotationSetup{n, n, RotationSetup::Direction{n}},
            ScrollSetup{n, true, true, keys},
            ScrollSetup{100, true, false, keys},
            RasterSetup{n, std::min(n, 0), n, n, RasterSetup::Mode{n}},
            RasterSetup{0, 0, 100, n, RasterSetup::Mode::Both},
            RainSetup{n, n, n, n, "rain"},
            RainSetup{100, 50, n, n, "rain"},
            FireSetup{n, n, n},
            FireSetup{.baseHeat = n},
        };
        for (const ActionSetup& setup : setups) {
            SCOPED_TRACE(testing::Message() << setup.index() << " with " << n);
            Play(setup);
            for (const Rect place : {Rect{0, 0, 64, 64}, Rect{n, n, n, n}, Rect{0, 0, n, n}}) {
                mPlace = place;
                mBlend = !mBlend;
                Frame(40);
            }

            // A save may hold any number as the time that has elapsed.
            ByteWriter record;
            mAction.Save(record);
            // The ints from 217 on are the kind's own state, three at most. Rain is left out
            // because its state holds the sprite's name from 221.
            for (size_t at = 217; at + 4 <= std::min<size_t>(record.Position(), 229); at += 4) {
                if (!std::holds_alternative<RainSetup>(setup)) record.PatchU32(at, n);
            }
            Load(record.Data());
            Frame(40);

            mAction.Stop();
            mAction.Move(INT_MAX);
            mAction.Move(INT_MAX);
            // Unless a raster was told to fade out for less than no time, which never ends.
            const auto* raster = std::get_if<RasterSetup>(&setup);
            EXPECT_EQ(mAction.IsBusy(), raster && raster->fadeOut < 0);
        }
    }
}

}  // namespace
}  // namespace velmira
