/*
 * Plays the transitions between two pictures at chosen moments and compares the screen with values
 * worked out by hand; the tests at the end do the same for the fire, water and film effects on
 * their own. The fixture starts a transition, moves the player by some milliseconds and then
 * draws, and elapsed time adds up until the next start. Effects that use chance draw from one
 * global generator, so their tests seed it first and may replay the same draws in the same order
 * to predict the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "base/overloaded.h"
#include "base/random.h"
#include "resources/processor.h"
#include "screens/transitions/film.h"
#include "screens/transitions/fire.h"
#include "screens/transitions/overlap.h"
#include "screens/transitions/water.h"
#include "support/kind_cases.h"
#include "support/pictures.h"
#include "support/sprite_shelf.h"

namespace velmira {
namespace {

// The old colour has no blue and the new one no red, so in a blend red measures what is left of
// the old picture and blue how much of the new one is there.
constexpr Pixel kOld = 0xFFC86400;  // red 200, green 100
constexpr Pixel kNew = 0xFF0064C8;  // green 100, blue 200
constexpr Pixel kUntouched = 0xFF123456;
constexpr Pixel kWhite = 0xFFFFFFFF;

std::unique_ptr<CDIBImage> SolidScreen(Pixel colour) {
    return SolidPicture(kScreenWidth, kScreenHeight, colour);
}

// How many numbers have been drawn since the generator was given the seed.
int DrawsSince(uint32_t seed) {
    // These numbers must be read before the generator is seeded again. Four are compared rather
    // than one, so that a value that happens to repeat is not taken for the right place. Given
    // another seed than the one in use, the search may run on for very long. It leaves the
    // generator four numbers further on than it was.
    const std::array next{Random(), Random(), Random(), Random()};
    SeedRandom(seed);
    std::array window{Random(), Random(), Random(), Random()};
    int draws = 0;
    for (; window != next; ++draws) window = {window[1], window[2], window[3], Random()};
    return draws;
}

// Every kind, with the given number in all of its times, modes and counts but the duration.
std::vector<Transition> EveryKind(int duration, int n, const std::string& sprite) {
    using Cases = std::vector<Transition>;
    // The parameter only selects the overload; its value is not used. A scoped enumeration can
    // hold any int, so a mode built from a number without a name is still well defined and has to
    // be coped with.
    const Overloaded casesOf{
        [&](BltTransition) -> Cases { return {BltTransition{duration}}; },
        [&](FadeTransition) -> Cases { return {FadeTransition{duration}}; },
        [&](AlphaTransition) -> Cases {
            // The second case makes sure that the softness is put to use, whichever mode the
            // number selects.
            return {AlphaTransition{duration, AlphaTransition::Mode{n}, sprite, n},
                    AlphaTransition{duration, AlphaTransition::Mode::SoftEdge, sprite, n}};
        },
        [&](WipeTransition) -> Cases {
            return {WipeTransition{duration, WipeTransition::Mode{n}, sprite}};
        },
        [&](RotateTransition) -> Cases {
            return {RotateTransition{duration, RotateTransition::Direction{n}}};
        },
        [&](LensFlareTransition) -> Cases {
            // The last two numbers are the start and end of the flare. The second case gives it no
            // length at all.
            return {
                LensFlareTransition{duration, sprite, n, duration, LensFlareTransition::Side{n}},
                LensFlareTransition{duration, sprite, n, n}};
        },
        [&](TwistTransition) -> Cases {
            return {TwistTransition{duration, TwistTransition::Mode{n}}};
        },
        [&](BoundTransition) -> Cases {
            return {BoundTransition{duration, BoundTransition::Mode{n}, n, n, n},
                    BoundTransition{duration, BoundTransition::Mode::Shift, 1, n, n},
                    BoundTransition{duration, BoundTransition::Mode::DampedSwell, n, n, n}};
        },
        [&](KacchinTransition) -> Cases {
            return {KacchinTransition{duration, KacchinTransition::Mode{n}}};
        },
        [&](GlassTransition) -> Cases {
            return {GlassTransition{duration, GlassTransition::Mode{n}}};
        },
        [&](FireTransition) -> Cases { return {FireTransition{duration}}; },
        [&](WaterTransition) -> Cases { return {WaterTransition{duration}}; },
        [&](FilmTransition) -> Cases {
            // A film has three times instead of one duration: fade-in, hold and squeeze. The
            // minimum carries a negative duration into the fade-in as well, so that INT_MIN with
            // number 0 gives a film without any time.
            return {FilmTransition{sprite, sprite, std::min(n, duration), 0, duration}};
        },
        [&](RotDoorTransition) -> Cases {
            return {RotDoorTransition{duration, RotDoorTransition::Mode{n}}};
        },
        [&](BlurTransition) -> Cases {
            return {BlurTransition{duration, BlurTransition::Mode{n}}};
        },
    };
    return CasesOfEveryKind<Cases>(casesOf);
}

class Transitions : public testing::Test {
protected:
    Transitions() {
        // The rule value is the column, up to 255.
        mShelf.Put("ramp", *MakePicture(kScreenWidth, kScreenHeight,
                                        [](int x, int) { return std::min(x, 255); }));
    }

    void Start(const Transition& transition) { mPlayer.InitEffect(*mFrom, *mTo, transition); }

    // Moves before drawing, so the picture is that of the new time. The step after the last
    // picture ends the transition and draws nothing.
    void Frame(int step) {
        mPlayer.Move(step);
        mPlayer.Draw(*mScreen);
    }

    void Show(const Transition& transition, int elapsed) {
        // Whatever the transition leaves undrawn keeps this colour and can be told from both
        // pictures.
        mScreen->FillFull(kUntouched);
        Start(transition);
        Frame(elapsed);
    }

    // The alpha is forced to opaque, because only the colours on the screen are compared.
    Pixel At(int x, int y) const { return mScreen->At(x, y) | kAlphaMask; }
    testing::AssertionResult Shows(const CDIBImage& picture) const {
        return SamePixels(*mScreen, picture, kRgbMask);
    }

    // For pictures made by CoordinatePicture, which rounding may shift by a few pixels.
    testing::AssertionResult ShowsPoint(Point place, Point source) const {
        const Pixel pixel = mScreen->At(place.x, place.y);
        // The picture holds its own coordinates as colour, the column in the low 12 bits and the
        // row in the next 12. A pixel of 450 << 12 | 600 thus came from column 600, row 450.
        const Point shown{static_cast<int>(pixel & 0xFFF), static_cast<int>(pixel >> 12 & 0xFFF)};
        if (std::abs(shown.x - source.x) <= 4 && std::abs(shown.y - source.y) <= 4) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "shows " << shown.x << ", " << shown.y;
    }

    // The order of these members matters: the player takes the shelf's cache and its callback
    // writes to the errors, so both are made before it and destroyed after it.
    ForcedMMX mExact{false};
    SpriteShelf mShelf;
    std::vector<std::string> mErrors;
    CDIBOverlap mPlayer{mShelf.Cache(), [this](std::string_view object, std::string_view file) {
                            mErrors.push_back(std::string(object) + ":" + std::string(file));
                        }};
    std::unique_ptr<CDIBImage> mFrom = SolidScreen(kOld);
    std::unique_ptr<CDIBImage> mTo = SolidScreen(kNew);
    std::unique_ptr<CDIBImage> mScreen = SolidScreen(kUntouched);
};

TEST_F(Transitions, TheLastPictureIsDrawnOnceBeforeThePlayerStops) {
    Start(NoTransition{});
    EXPECT_FALSE(mPlayer.IsActive());

    Show(Fade(255), 128);
    EXPECT_EQ(At(9, 9), 0xFF636364);  // (200 * 127) >> 8, (100 * 255) >> 8, (200 * 128) >> 8
    // Starting no transition does not stop the one under way: the skip below still finds the fade
    // and brings it to its last picture.
    Start(NoTransition{});
    mPlayer.SkipToEnd();
    Frame(1);
    EXPECT_TRUE(mPlayer.IsActive());
    EXPECT_TRUE(Shows(*mTo));

    mScreen->FillFull(kUntouched);
    Frame(1);
    EXPECT_FALSE(mPlayer.IsActive());
    EXPECT_EQ(At(9, 9), kUntouched);

    Show(Fade(255), 0);
    // At alpha 0 the old colour still loses a little: (200 * 255) >> 8 = 199 and (100 * 255) >> 8
    // = 99.
    EXPECT_EQ(At(9, 9), 0xFFC76300) << "the skip must not outlast its transition";
}

TEST(TransitionKinds, TheseTestsTryEachKind) {
    std::set<size_t> kinds;
    for (const Transition& transition : EveryKind(1, 0, "")) kinds.insert(transition.index());
    std::set<size_t> expected;
    // Counting begins at 1 because EveryKind builds no case of NoTransition.
    for (size_t kind = 1; kind <= kTransitionKinds; ++kind) expected.insert(kind);
    EXPECT_EQ(kinds, expected);
}

TEST_F(Transitions, WithoutADurationEveryKindShowsTheNewPictureAndEnds) {
    for (const int duration : {0, INT_MIN}) {
        for (const Transition& transition : EveryKind(duration, 0, "ramp")) {
            SCOPED_TRACE(transition.index());
            mScreen->FillFull(kUntouched);
            Start(transition);
            // Drawn before any time has passed: the new picture must be there at once, and a
            // single move then ends the transition.
            mPlayer.Draw(*mScreen);
            EXPECT_TRUE(Shows(*mTo));
            mPlayer.Move(30);
            EXPECT_FALSE(mPlayer.IsActive());
        }
    }
}

TEST_F(Transitions, EveryKindSurvivesHostileParametersAndEnds) {
    mShelf.Put("dot", *SolidPicture(1, 1, kWhite));
    // Twelve elements that lie far outside the 900 by 2 picture.
    mShelf.Put("wild", *SolidPicture(900, 2, kWhite),
               std::vector<SpriteElement>(12, {65000, 65000, 65535, 1}));
    struct Case {
        int duration;
        int number;
        const char* sprite;
    };
    for (const auto& [duration, number, sprite] :
         {Case{100, 0, "dot"}, Case{100, 1, "wild"}, Case{100, 0, "missing"}, Case{1, -1, ""},
          Case{INT_MAX, INT_MAX, "dot"}, Case{100, INT_MIN, "wild"}}) {
        for (const Transition& transition : EveryKind(duration, number, sprite)) {
            SCOPED_TRACE(testing::Message() << transition.index() << " with " << number);
            Start(transition);
            mPlayer.Draw(*mScreen);
            Frame(45);
            Frame(45);
            // With a duration of INT_MAX only the skip brings the end. With a duration of 1 the
            // player has already stopped by now, and skipping must do no harm.
            mPlayer.SkipToEnd();
            Frame(45);
            Frame(45);
            EXPECT_FALSE(mPlayer.IsActive());
        }
    }
}

TEST_F(Transitions, SpritesGoBackWhenATransitionEndsOrIsReplaced) {
    mShelf.Put("shape", *SolidPicture(8, 8, kWhite));
    Start(AlphaTransition{.duration = 100, .ruleImage = "ramp"});
    // Replacing a running transition hands back its sprite straight away.
    Start(WipeTransition{.duration = 100, .shapeImage = "shape"});
    EXPECT_FALSE(mShelf.IsHeld("ramp"));
    EXPECT_TRUE(mShelf.IsHeld("shape"));
    Frame(100);
    // The sprite is still needed for the last picture, so it goes back one frame later.
    Frame(1);
    EXPECT_FALSE(mShelf.IsHeld("shape"));
}

TEST_F(Transitions, OnlyAMissingRuleImageIsReported) {
    Show(AlphaTransition{.duration = 100, .ruleImage = "lost"}, 50);
    // The transition keeps its time although it draws nothing, so whoever waits for it waits as
    // long as usual.
    EXPECT_TRUE(mPlayer.IsActive());
    EXPECT_TRUE(Shows(*SolidScreen(kUntouched)));
    Show(WipeTransition{.duration = 100, .shapeImage = "gone"}, 50);
    EXPECT_TRUE(Shows(*SolidScreen(kUntouched)));
    Show(LensFlareTransition{100, "gone", 0, 100}, 45);
    // 45 of 100 ms give 45 * 255 / 100 = 114.
    EXPECT_EQ(At(400, 300), 0xFF6E6459);  // a plain cross-fade at 114
    EXPECT_EQ(mErrors, std::vector<std::string>{"CDIBOverlap:lost"});
}

TEST_F(Transitions, AlphaFollowsItsRuleImage) {
    using enum AlphaTransition::Mode;
    struct Case {
        AlphaTransition::Mode mode;
        int softness, elapsed, rule;
        Pixel expected;
    };
    // The time runs to 510, so the threshold is half of it. A hard edge turns a pixel once rule
    // and threshold add up to 255: at 200 that is 155 + 100, while 154 falls short. A soft edge
    // spreads this over a band of rule values. Softness 64 at half time blends from 96 to 160,
    // with 128 in the middle; values below 0 or above 255 act like those limits.
    const Case cases[] = {
        {HardEdge, 0, 0, 255, kNew},          {HardEdge, 0, 0, 254, kOld},
        {HardEdge, 0, 200, 155, kNew},        {HardEdge, 0, 200, 154, kOld},
        {HardEdge, 0, 510, 0, kNew},          {SoftEdge, 0, 200, 155, kNew},
        {SoftEdge, -9, 200, 154, kOld},       {SoftEdge, 255, 255, 0, kOld},
        {SoftEdge, 999, 255, 51, 0xFFA06428}, {SoftEdge, 255, 255, 255, kNew},
        {SoftEdge, 64, 255, 96, kOld},        {SoftEdge, 64, 255, 128, 0xFF646463},
        {SoftEdge, 64, 255, 160, kNew},       {TwoStage, 0, 255, 51, 0xFF9F6327},
        {TwoStage, 0, 128, 51, 0xFFB36314},   {TwoStage, 0, 383, 51, 0xFF4F6377},
        {TwoStage, 0, 510, 51, kNew},
    };
    // Two stages fade up to the rule value in the first half and from there to 255 in the second.
    // Rule 51 gives alpha 25 at 128, 51 at 255 and 51 + 204 / 2 = 153 at 383.
    for (const auto& [mode, softness, elapsed, rule, expected] : cases) {
        Show(AlphaTransition{510, mode, "ramp", softness}, elapsed);
        EXPECT_EQ(At(rule, 599), expected) << "mode " << static_cast<int>(mode) << ", softness "
                                           << softness << " at " << elapsed << " for " << rule;
    }

    // A rule image of another size is stretched over the screen: its two pixels, 0 and 255, cover
    // the left and the right half.
    mShelf.Put("small", *MakePicture(2, 1, [](int x, int) { return x * 255; }));
    Show(AlphaTransition{510, HardEdge, "small"}, 255);
    EXPECT_EQ(At(390, 599), kOld);
    EXPECT_EQ(At(799, 599), kNew);
}

// Ten hours, nine of them gone: 255 times the elapsed time no longer fits into an int.
TEST_F(Transitions, ATransitionOfHoursKeepsItsProportions) {
    constexpr int kHour = 3'600'000;
    Show(Fade(10 * kHour), 9 * kHour);
    EXPECT_EQ(At(9, 9), 0xFF1463B2);  // at 229: (200 * 26) >> 8, (100 * 255) >> 8, (200 * 229) >> 8
    Show(AlphaTransition{10 * kHour, AlphaTransition::Mode::HardEdge, "ramp"}, 9 * kHour);
    // The threshold is 229 here, so the columns from 255 - 229 = 26 on have turned.
    EXPECT_EQ(PaintedBounds(*mScreen, kOld), (Rect{26, 0, 800, 600}));
}

TEST_F(Transitions, WipeScalesItsShapeAboutTheCentre) {
    // The left half has blue 1 and alpha 0, the right half has no blue and full alpha. The shape
    // is found on the left, so blue alone decides.
    mShelf.Put("left", *MakePicture(kScreenWidth, kScreenHeight,
                                    [](int x, int) { return x < 400 ? 0x00000001 : 0xFFFFFF00; }));
    Show(WipeTransition{1000, WipeTransition::Mode::Grow, "left"}, 250);
    // The scale runs to 1.5, so that the shape outgrows the screen: a quarter of the time gives
    // 0.375, which is 150 of 400 columns and 112.5 of 300 rows from the centre. Shrinking at half
    // time stands at 0.75, and there the shape holds what is left of the old picture.
    EXPECT_EQ(PaintedBounds(*mScreen, kOld), (Rect{250, 188, 400, 413}));
    Show(WipeTransition{1000, WipeTransition::Mode::Shrink, "left"}, 500);
    EXPECT_EQ(PaintedBounds(*mScreen, kNew), (Rect{100, 75, 400, 525}));
    Frame(500);
    EXPECT_TRUE(Shows(*mTo));
}

TEST_F(Transitions, RotateTurnsTheGrowingPictureOnce) {
    mTo = CoordinatePicture(kScreenWidth, kScreenHeight);
    Show(RotateTransition{1000}, 0);
    EXPECT_TRUE(Shows(*mFrom));
    Frame(500);
    // The place lies 100 left of and 75 above the centre. Doubled and turned by 180 degrees, that
    // is 200 right and 150 below, hence 600, 450. At half size the picture reaches 200 columns
    // from the centre, so column 190 still shows the old one.
    EXPECT_TRUE(ShowsPoint({300, 225}, {600, 450})) << "half the size and upside down";
    EXPECT_EQ(At(190, 300), kOld);
    Frame(250);
    EXPECT_TRUE(ShowsPoint({400, 450}, {600, 300})) << "three quarters anticlockwise";
    Frame(250);
    EXPECT_TRUE(ShowsPoint({100, 500}, {100, 500}));

    Show(RotateTransition{1000, RotateTransition::Direction::Reverse}, 750);
    EXPECT_TRUE(ShowsPoint({400, 150}, {600, 300}));
}

TEST_F(Transitions, TwistShrinksTheOldPictureAndSwirlsItInTwoModes) {
    mFrom = CoordinatePicture(kScreenWidth, kScreenHeight);
    // Halfway, the point 8.84 cells right of the centre has turned a quarter.
    const Point source{549, 305};
    Show(TwistTransition{1000, TwistTransition::Mode{2}}, 500);
    // Mode 2 only shrinks. A cell is 8 by 6 pixels by now, so 8.84 cells to the right are 71
    // columns. After the quarter turn of modes 0 and 1 the same 8.84 cells point down and make 53
    // rows.
    EXPECT_TRUE(ShowsPoint({471, 300}, source));
    EXPECT_EQ(PaintedBounds(*mScreen, kNew), (Rect{196, 147, 588, 441}));
    for (const int mode : {0, 1}) {
        Show(TwistTransition{1000, TwistTransition::Mode{mode}}, 500);
        EXPECT_TRUE(ShowsPoint({400, 353}, source));
    }
    Frame(500);
    EXPECT_TRUE(Shows(*mTo));
}

TEST_F(Transitions, BoundSwingsToItsVectorAndBack) {
    using enum BoundTransition::Mode;
    struct Case {
        BoundTransition::Mode mode;
        int elapsed;
        Rect covered;
    };
    // Two swings in 1000 ms peak at 250 and 750 and are linear in between: 175 of 250 gives 0.7 of
    // the vector, 56 and -28. Damping multiplies by 1 minus half the elapsed share, so 0.875 at
    // 250 and 0.625 at 750, hence 50 and -25. A swell adds the vector to the size instead: the
    // picture loses 40 rows, 20 at each edge, and the 80 columns it gains lie off the screen.
    const Case cases[] = {
        {Shift, 125, {40, 0, 800, 580}},     {Shift, 175, {56, 0, 800, 572}},
        {Shift, 250, {80, 0, 800, 560}},     {Shift, 500, kScreenRect},
        {Shift, 750, {80, 0, 800, 560}},     {DampedShift, 750, {50, 0, 800, 575}},
        {Swell, 250, {0, 20, 800, 581}},     {DampedSwell, 250, {0, 17, 800, 583}},
        {BoundTransition::Mode{2}, 250, {}},
    };
    for (const auto& [mode, elapsed, covered] : cases) {
        Show(BoundTransition{1000, mode, 2, 80, -40}, elapsed);
        EXPECT_EQ(PaintedBounds(*mScreen, kUntouched), covered) << elapsed;
    }
}

TEST_F(Transitions, KacchinClosesAndRattles) {
    Show(KacchinTransition{1000, KacchinTransition::Mode::LeftAndRight}, 100);
    // The halves close within the first 300 ms. After 100 they have come a third of their 400
    // columns, 133 from each side, and from 300 on they bounce.
    EXPECT_EQ(PaintedBounds(*mScreen, kNew), (Rect{133, 0, 667, 600}));
    Frame(200);
    EXPECT_TRUE(Shows(*mTo));

    // The halves stand 69.6 pixels back in the first bump, and 27.9 in the second.
    Show(KacchinTransition{1000, KacchinTransition::Mode::TopAndBottom}, 500);
    EXPECT_EQ(PaintedBounds(*mScreen, kNew), (Rect{0, 230, 800, 370}));
    Frame(300);
    EXPECT_EQ(PaintedBounds(*mScreen, kNew), (Rect{0, 272, 800, 328}));
}

TEST_F(Transitions, RotDoorShowsEachSideOnBlackWithItsFarEdgeDarker) {
    // With alpha 0 the old picture leaves the screen untouched at time 0, yet its colours show as
    // soon as the door turns.
    mFrom->FillAlpha(0);
    Show(RotDoorTransition{900}, 0);
    EXPECT_EQ(At(400, 300), kUntouched);

    // At 60 degrees the edges lie 346 pixels before and behind the axis.
    Frame(300);
    // Without perspective both edges would lie 400 * cos 60 = 200 columns from the axis. The near
    // one is drawn 233 away and the far one 176.
    EXPECT_EQ(PaintedBounds(*mScreen), (Rect{167, 0, 576, 600}));
    EXPECT_GT(RedOf(At(170, 300)), 195);
    EXPECT_NEAR(RedOf(At(575, 300)), 200 * (255 - 176) / 256, 2);
    Frame(300);
    EXPECT_EQ(RedOf(At(400, 300)), 0);
    EXPECT_GT(BlueOf(At(400, 300)), 100);

    Show(RotDoorTransition{900, RotDoorTransition::Mode::AboutX}, 450);
    // Half of the 180 degrees: the door is seen edge on.
    EXPECT_LE(PaintedBounds(*mScreen).Height(), 2);
}

TEST_F(Transitions, LensFlareFlashesAndThrowsReflectionsFromEitherCorner) {
    std::vector<SpriteElement> elements(2, {0, 0, 10, 10});
    // Element 0 is the large half-transparent glow and element 1 the small green reflection. Both
    // pictures are made black so that nothing but the flare shows.
    elements[0] = {10, 0, 800, 600};
    mShelf.Put("flare",
               *MakePicture(810, 600, [](int x, int) { return x < 10 ? 0xFF00FF00 : 0x80FFFFFF; }),
               elements);
    mFrom->FillFull(kOpaqueBlack);
    mTo->FillFull(kOpaqueBlack);

    Show(LensFlareTransition{1000, "flare", 0, 1000}, 450);
    EXPECT_EQ(At(0, 599), 0xFFBFBFBF);  // (128 + 255) / 2

    // At 0.7 the first reflection is 200 pixels out, 33.3 degrees down, and 1.35 times its size.
    Frame(250);
    EXPECT_EQ(PaintedBounds(*mScreen, kOpaqueBlack), (Rect{161, 103, 174, 116}));
    EXPECT_EQ(At(167, 109), 0xFF00FF00);
    // The flare runs from 500 to 1500, so 1200 is again 0.7 of it, and the reflection is the
    // mirror image of the one above: 800 - 174 = 626. At 1500 the flare is over although the
    // transition goes on.
    Show(LensFlareTransition{2000, "flare", 500, 1500, LensFlareTransition::Side::Right}, 1200);
    EXPECT_EQ(PaintedBounds(*mScreen, kOpaqueBlack), (Rect{626, 103, 639, 116}));
    Frame(300);
    EXPECT_TRUE(Shows(*mTo));

    // The chain's direction is a unit vector scaled down from 800 pixels out, which puts the first
    // reflection's centre at 940 of 1500 ms on (173, 99); the plain cosine and sine give row 100.
    Show(LensFlareTransition{1500, "flare", 0, 1500}, 940);
    EXPECT_EQ(PaintedBounds(*mScreen, kOpaqueBlack), (Rect{167, 93, 180, 106}));
}

TEST_F(Transitions, GlassShardsFlyTheirWayAndShowDarkBacks) {
    using enum GlassTransition::Mode;
    SeedRandom(7);
    Show(GlassTransition{1000, Up}, 0);
    // Starting draws three numbers for each of 81 shards. This has to be checked before anything
    // else draws, and the call leaves the generator at another place, so the flights below are
    // only known within 25 pixels.
    EXPECT_EQ(DrawsSince(7), 81 * 3);
    EXPECT_TRUE(Shows(*mFrom));

    // A third of the time takes them half of their 800 pixels.
    Frame(333);
    EXPECT_NEAR(PaintedBounds(*mScreen, kNew).bottom, 215, 25);
    // The back of a shard has half the old picture's colour: 200 and 100 become 100 and 50.
    EXPECT_GT(std::ranges::count(mScreen->Pixels(), 0xFF643200), 0);
    Show(GlassTransition{1000, Down}, 333);
    EXPECT_NEAR(PaintedBounds(*mScreen, kNew).top, 385, 25);
    Show(GlassTransition{1000, Left}, 333);
    EXPECT_NEAR(PaintedBounds(*mScreen, kNew).right, 410, 25);
    Show(GlassTransition{1000, Right}, 333);
    EXPECT_NEAR(PaintedBounds(*mScreen, kNew).left, 390, 25);
}

TEST_F(Transitions, BlurLeavesATrailInTheDirectionOfItsMode) {
    using enum BlurTransition::Mode;
    mFrom->FillFull(0);
    mFrom->FillBox(kWhite, 390, 290, 20, 20);
    mTo->FillFull(0);
    struct Case {
        BlurTransition::Mode mode;
        Point ghost;
    };
    // After a quarter of the time the ghost is a quarter of the screen away, 200 columns or 150
    // rows. Column 411 lies just outside the box, which ends at 409, so only an enlarged ghost
    // reaches it. An unknown mode acts like GrowDown.
    const Case cases[] = {
        {Left, {200, 300}},      {Right, {600, 300}},
        {Up, {400, 150}},        {Down, {400, 450}},
        {Grow, {411, 300}},      {GrowLeft, {211, 300}},
        {GrowRight, {611, 300}}, {GrowUp, {411, 150}},
        {GrowDown, {411, 450}},  {BlurTransition::Mode{99}, {411, 450}},
    };
    for (const auto& [mode, ghost] : cases) {
        Show(BlurTransition{1000, mode}, 250);
        // Laid on at 96, then covered by the new picture at 63.
        EXPECT_EQ(RedOf(At(ghost.x, ghost.y)), 72) << static_cast<int>(mode);
    }
    Frame(250);
    EXPECT_GT(RedOf(At(411, 450)), 0) << "the ghost lingers";
    Frame(500);
    EXPECT_TRUE(Shows(*mTo));
}

TEST_F(Transitions, FireGlowsRedThenWhiteAndGivesWayAtTheVeryEnd) {
    mFrom->FillFull(kOpaqueBlack);
    Show(FireTransition{100}, 45);
    // Row 0 is far above the flames at this time, so it shows only the tint laid over the black
    // picture.
    EXPECT_EQ(At(400, 0), 0xFFBF5F5F);  // the tint 255, 127, 127 at alpha 191
    Frame(45);
    EXPECT_EQ(At(400, 0), kWhite);
    Frame(5);
    // The new picture appears between 90 and 100 ms. It has no red, so halfway there red has
    // dropped from 255 to about 128.
    EXPECT_NEAR(RedOf(At(400, 0)), 128, 1);
    Frame(5);
    EXPECT_TRUE(Shows(*mTo));
}

TEST_F(Transitions, WaterRipplesASnapshotAndFadesTheNewPictureInLate) {
    Start(WaterTransition{1000});
    // Painted over after the start: the frames below must still show the old colour. On a picture
    // of one colour the ripples themselves cannot be seen, so exact comparison works.
    mFrom->FillFull(kWhite);
    Frame(390);
    EXPECT_TRUE(Shows(*SolidScreen(kOld)));
    Frame(310);
    // The new picture fades in over the last 600 ms, and 700 is the middle of that.
    EXPECT_EQ(At(400, 300), 0xFF646463);
    Frame(300);
    EXPECT_TRUE(Shows(*mTo));
}

TEST_F(Transitions, FilmFadesInHoldsAndIsSqueezedAway) {
    mFrom->FillFull(kWhite);
    Show(FilmTransition{"", "unreadable", 255, 100, 300}, 51);
    EXPECT_EQ(At(400, 300), 0xFFFFEEDC);  // a fifth of the way to the tint FFAB50
    Frame(454);
    // 51 + 454 = 505 is 150 ms past the fade-in of 255 and the hold of 100, halfway through the
    // squeeze.
    EXPECT_EQ(PaintedBounds(*mScreen, kNew), (Rect{240, 212, 559, 387}));
    // Squeezed to no height, the quad's corners cross over rows 299 and 300: the film stays there,
    // at alpha 127, as a line across the screen.
    Frame(150);
    EXPECT_EQ(PaintedBounds(*mScreen, kNew), (Rect{0, 299, 800, 301}));
    EXPECT_EQ(At(400, 300), 0xFF7F878C);

    Show(FilmTransition{"", "", 0, 100, 0}, 30);
    // Without a fade-in the tint is at full strength from the first frame.
    EXPECT_EQ(At(400, 300), 0xFFFFAB50);
}

TEST_F(Transitions, OneSeedGivesTheSamePictures) {
    // A picture of one colour would look the same under different ripples, and the two seeds could
    // not be told apart.
    mFrom = CoordinatePicture(kScreenWidth, kScreenHeight);
    const Transition random[] = {GlassTransition{1000}, FireTransition{1000}, WaterTransition{1000},
                                 FilmTransition{"", "", 1000, 0, 0}};
    for (const Transition& transition : random) {
        const auto play = [&](uint32_t seed) {
            // Seeded before the start, because starting may already draw numbers.
            SeedRandom(seed);
            Show(transition, 60);
            for (int frame = 0; frame < 6; ++frame) Frame(60);
            return std::vector(mScreen->Pixels().begin(), mScreen->Pixels().end());
        };
        const std::vector<Pixel> first = play(1);
        EXPECT_TRUE(play(1) == first) << transition.index();
        EXPECT_FALSE(play(2) == first) << transition.index();
    }
}

TEST(Fire, BurnsInStepsOfTenMillisecondsAndCoolsAsItRises) {
    CDIBFire fire;
    ASSERT_TRUE(fire.Initialize());
    fire.SetMove(true, true);
    const auto flameTop = [&] { return PaintedBounds(fire).top; };
    fire.Move(25);  // heat climbs two rows a step
    // Two steps fit into 25 ms and 5 ms are kept: the flames rise from row 149 to 145. The 4 ms
    // that follow make 9, and only one more completes the third step.
    EXPECT_EQ(flameTop(), 145);
    fire.Move(4);
    EXPECT_EQ(flameTop(), 145);
    fire.Move(1);
    EXPECT_EQ(flameTop(), 143);
    EXPECT_GT(std::ranges::count(fire.Row(149), 0x80FFFFFF), 250);
    EXPECT_GT(std::ranges::count(fire.Row(149), 0), 400);
    // Heat jumps two rows at a time, so the row between stays dark.
    EXPECT_EQ(std::ranges::count(fire.Row(148), 0), 800);

    // The first step lifts a quarter of each lit cell's heat by two rows, less 7.
    SeedRandom(5);
    // Starting anew also puts out the old flames, so a single step shows nothing but freshly lit
    // cells.
    fire.SetMove(true, true);
    fire.SetBaseHeat(0);
    fire.Move(10);
    SeedRandom(5);
    for (int x = 0; x < 799; ++x) {
        // Repeats the draws in the effect's order: one number decides whether the cell is lit, and
        // a second is drawn only if it is. Heat 999 arrives as 249 - 7 = 242, and below 32 nothing
        // is left. Column 0 stays dark.
        const int heat = Random() % 100 < 40 ? Random() % 1000 : 0;
        ASSERT_EQ(RedOf(fire.At(x, 147)), x == 0 ? 0 : std::max(heat / 4 - 7, 0)) << x;
    }
}

// Lit from a base heat below 0, a cell has less than no heat, which shows as none.
TEST(Fire, HeatBelowNoneShowsAsNone) {
    CDIBFire fire;
    ASSERT_TRUE(fire.Initialize());
    fire.SetMove(true, true);
    fire.SetBaseHeat(-5000);
    fire.Move(30);
    EXPECT_TRUE(PaintedBounds(fire).IsEmpty());
}

TEST(Fire, ASpanLimitsWhereItIsLit) {
    CDIBFireEx fire;
    ASSERT_TRUE(fire.Initialize());
    fire.SetMove(true, true);
    fire.SetHeatSpan(100, 200);
    SeedRandom(1);
    std::array<int, 800> lit{};
    for (int step = 0; step < 600; ++step) {
        fire.Move(10);
        for (int x = 0; x < 800; ++x) lit[x] += fire.At(x, 149) != 0;
    }
    // The span has its centre at 100 and a width of 200, and stays a little short of both ends.
    for (int x = 0; x < 800; ++x) EXPECT_EQ(lit[x] > 0, x >= 3 && x <= 197) << x;
    // A cell is lit in 40 of 100 steps, so 240 times in 600.
    EXPECT_NEAR(lit[100], 240, 40);

    fire.SetMove(true, true);
    // A span this narrow lights no cell at all.
    fire.SetHeatSpan(100, 1);
    fire.Move(100);
    EXPECT_TRUE(PaintedBounds(fire).IsEmpty());
}

TEST(Water, ADropSpreadsAsARingAndLeavesTheEdgesStill) {
    ForcedMMX exact(false);
    const auto picture = CoordinatePicture(kScreenWidth, kScreenHeight);
    const auto screen = SolidScreen(0);
    CDIBWater water;
    ASSERT_TRUE(water.Initialize(kScreenWidth, kScreenHeight));
    picture->Copy(water);
    water.SetMove(true, true);
    water.SetDrawParam(0, 0, kScreenWidth, kScreenHeight, kNoTint);
    // Three steps of 33 ms leave 1 ms over, which is why 31 more do not yet make a step below and
    // 32 do. Still water shows its picture unchanged.
    water.Move(100);
    water.Draw(*screen);
    EXPECT_TRUE(SamePixels(*screen, *picture));

    water.Drop(400, 300, 1, 1, 500);
    water.Move(31);
    // Cells are 16 pixels wide and high: 400 / 16 = 25, and 300 / 16 = 18 without the remainder.
    EXPECT_EQ(water.Level(25, 18), 500);
    water.Move(1);
    EXPECT_EQ(water.Level(25, 18), 0);
    EXPECT_EQ(water.Level(24, 17), 121);  // 500 / 4, less a thirtieth
    // Two cells away: a step carries the wave no further than to the neighbours.
    EXPECT_EQ(water.Level(27, 18), 0);
    water.Draw(*screen);
    EXPECT_FALSE(SamePixels(*screen, *picture));

    // Drops that lie outside or are far too large must neither write past the grid nor lift its
    // edge.
    water.Drop(INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    water.Drop(0, 0, 999, 999, INT_MAX);
    water.Move(33 * 40);
    for (int x = 0; x < 50; ++x) EXPECT_EQ(water.Level(x, 0) + water.Level(x, 36), 0);
}

TEST(Film, EachFrameGetsGhostNoiseScratchAndSilhouetteInAFixedOrder) {
    ForcedMMX exact(false);
    CDIBSprite overlay;
    overlay.Create(40, 30);
    overlay.FillBox(kWhite, 0, 0, 40, 2);
    CDIBSprite scratches;
    scratches.Create(1, 30);
    scratches.FillFull(kNew);
    scratches.InitSprtInfo(3, 4);
    // The three scratches look alike, so the picture does not depend on which one is chosen.
    for (int i = 0; i < 3; ++i) scratches.SetElement(i, {0, 0, 1, 30});

    CDIBFilm film;
    ASSERT_TRUE(film.Initialize(40, 30, 5, &overlay, &scratches));
    // Seeded only after Initialize, so that the replay below begins with the first number used for
    // the cells.
    SeedRandom(11);
    film.MakeAnmCell(*SolidPicture(40, 30, kOpaqueBlack));

    SeedRandom(11);
    const auto expected = SolidPicture(40, 150, kOpaqueBlack);
    for (int top = 0; top < 150; top += 30) {
        // This number and the four further down leave no trace in this picture, but they have to
        // be used up for the replay to stay in step.
        Random();
        for (int pass = Random() % 5; pass > 0; --pass) {
            for (Pixel& pixel : expected->Pixels().subspan(top * 40, 40 * 30)) {
                // Lays white on at 32 of 255. A black pixel becomes 32, and one hit again in a
                // later pass (8160 + 32 * 223) / 255 = 59, so the passes build on each other.
                const int grey = (255 * 32 + BlueOf(pixel) * 223) / 255;
                if (Random() % 100 < 5) pixel = Argb(255, grey, grey, grey);
            }
        }
        for (int draw = 0; draw < 4; ++draw) Random();
        expected->FillBox(kNew, Random() % 39, top, 1, 30);
        // The overlay is white but comes out black: only its shape counts. It is laid on last and
        // covers the top of the scratch.
        expected->FillBox(kOpaqueBlack, 0, top, 40, 2);
    }
    EXPECT_TRUE(SamePixels(film, *expected));
}

}  // namespace
}  // namespace velmira
