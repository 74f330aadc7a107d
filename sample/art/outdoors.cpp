/*
 * Composes the outdoor pictures and the frames of a night view that changes with a phase. Harbour
 * fixes the order of layers for the views of the bay, and its callers vary the weather, the lit
 * windows and two callbacks; Shore, NightWatch and TitlePicture lay out their own. What the water
 * should mirror must be on the canvas before PaintSea, and what follows it lies in front. The
 * harbour helpers use fixed positions, so scenes that move the headland place it together with its
 * beam.
 */
#include <cmath>
#include <numbers>

#include "sample/art/characters.h"
#include "sample/art/harbour.h"
#include "sample/art/pictures.h"
#include "sample/dice.h"
#include "sample/names.h"

namespace velmira::sample {
namespace {

using Touch = std::function<void(Canvas&)>;

// Stands in for an unused touch, because Harbour calls both without checking and an empty
// std::function throws when called.
void Nothing(Canvas&) {}

// `inTheSky` is painted behind the clouds, and `onTheWater` last before the sea mirrors it all.
Canvas Harbour(const Weather& weather, double windowsLit, const Touch& inTheSky,
               const Touch& onTheWater) {
    // The jetty comes after the sea, so it covers the water and has no reflection.
    Canvas canvas;
    PaintSky(canvas, weather);
    inTheSky(canvas);
    PaintClouds(canvas, weather);
    PaintFarIslands(canvas, weather);
    PaintTown(canvas, weather, windowsLit);
    PaintHeadland(canvas, weather);
    onTheWater(canvas);
    PaintSea(canvas, weather);
    PaintJetty(canvas, weather);
    Finish(canvas);
    return canvas;
}

void PaintGulls(Canvas& canvas, Colour colour) {
    for (const Spot at : {Spot{430, 196}, Spot{466, 172}, Spot{492, 208}, Spot{540, 132}}) {
        // Size and tilt come from the position: the gull at 540, 132 is drawn at 0.66 and turned
        // 7.5 degrees, the lowest one at 1.04 and 1.5 degrees.
        const auto placed = canvas.At(at, at.y / 200, at.x / 8 - 60);
        canvas.Fill("M -12 -2 Q -5 -7 0 0 Q 5 -7 12 -2 Q 5 -3 0 3 Q -5 -3 -12 -2 Z", colour);
    }
}

void PaintBoulder(Canvas& canvas, Spot foot, double scale, Colour lit) {
    const auto placed = canvas.At(foot, scale);
    const Shape rock =
        "M -60 0 L -52 -26 Q -44 -44 -20 -52 L 10 -56 Q 34 -48 44 -28 L 60 0 "
        "Q 0 10 -60 0 Z";
    canvas.Fill(Shape::Ellipse(0, 3, 70, 9), kInk.Faded(0.45));
    canvas.Fill(rock, Paint::Down(-56, 6, {Mix(kNight, kIndigo, 0.5), kInk}));
    canvas.Fill("M -46 -34 Q -38 -46 -20 -52 L 10 -56 Q 28 -50 38 -37 L 8 -42 L -14 -32 Z",
                Paint::Down(-56, -30, {lit.Faded(0.5), lit.Faded(0.08)}));
    canvas.Stroke("M -14 -32 L -20 -8 M 8 -42 L 20 -14", kInk.Faded(0.35), 1.5);
}

// Each of the 26 blades runs up to its tip and back along a curve bent 3 further right, so it
// tapers from a root 4 wide. The seed sets the tuft's shape, so tufts with different seeds do not
// look like copies.
void PaintGrasses(Canvas& canvas, Spot root, double height, uint32_t seed) {
    Dice dice(seed);
    for (int blade = 0; blade < 26; ++blade) {
        const double x = root.x + dice.Between(-40, 40);
        const Spot tip{x + dice.Between(-30, 50), root.y - height * dice.Between(0.4, 1)};
        const Spot bend{x, (root.y + tip.y) / 2 - 16};
        canvas.Fill(Shape()
                        .Move({x - 2, root.y})
                        .Bend(bend, tip)
                        .Bend({bend.x + 3, bend.y}, {x + 2, root.y}),
                    Mix(kInk, kTeal, dice.Between(0, 0.22)));
    }
}

void PaintPebbles(Canvas& canvas, double top, double slope) {
    Dice dice(9);
    for (int pebble = 0; pebble < 160; ++pebble) {
        const double x = dice.Between(0, canvas.width());
        // The upper limit slopes with the shoreline: with a top of 440 and a slope of 0.115,
        // pebbles at x = 400 start at 486.
        const double y = dice.Between(top + x * slope, canvas.height());
        const double size = dice.Between(0.6, 2.6);
        canvas.Fill(Shape::Ellipse(x, y, size * 1.6, size),
                    (pebble % 3 == 0 ? kGlass : kInk).Faded(0.3));
    }
}

void PaintBeach(Canvas& canvas) {
    const Shape tide =
        "M -10 424 C 120 420 170 446 290 452 C 420 458 440 486 580 492 "
        "C 700 498 740 520 810 524";
    // The foam needs a canvas of its own: the halo is made from its lines alone, and both are laid
    // over the sand, which would otherwise cover them.
    Canvas foam;
    // Lines further out are fainter and thinner: at 21 the opacity is about 0.14 and the width
    // about 1.2, against 0.8 and 3.5 at the edge. `out` must stay below 25.6 for the opacity to
    // stay positive.
    for (const double out : {0.0, 9.0, 21.0}) {
        const auto shifted = foam.At({out * 2, -out});
        foam.Stroke(tide, kGlass.Faded(0.8 - out / 32), 3.5 - out / 9);
    }
    // Line extends the shape it is called on, so the beach is closed on a copy.
    canvas.Fill(Shape(tide).Line({810, 610}).Line({-10, 610}),
                Paint::Linear({420, 440}, {380, 620}, {Mix(kIndigo, kMist, 0.3), kIndigo, kNight}));
    canvas.Draw(foam.Halo(6, kGlass));
    canvas.Draw(foam);
    PaintPebbles(canvas, 440, 0.115);
}

Canvas NightSea(Spot moon) {
    Canvas canvas;
    PaintSky(canvas, kClearNight);
    PaintMoon(canvas, moon);
    PaintClouds(canvas, kClearNight);
    PaintFarIslands(canvas, kClearNight);
    return canvas;
}

void PaintHilltop(Canvas& canvas) {
    canvas.Fill("M -10 440 C 120 410 260 420 380 480 C 460 520 540 560 590 610 L -10 610 Z",
                Paint::Down(415, 600, {Mix(kNight, kTeal, 0.25), kInk}));
    PaintGrasses(canvas, {30, 450}, 60, 1);
    PaintGrasses(canvas, {340, 490}, 56, 2);
}

void PaintFoxInStars(Canvas& canvas) {
    const Shape fox =
        "M 352 196 L 396 160 L 392 92 L 428 132 L 468 96 L 462 176 L 520 206 L 590 200 "
        "L 632 132 L 716 92 L 702 180 L 590 200 L 606 290 M 520 206 L 470 240 L 440 306 "
        "M 470 240 L 414 212 L 352 196 M 470 240 L 562 244 L 606 290";
    canvas.Stroke(fox, kGlass.Faded(0.1), 6);
    canvas.Stroke(fox, kGlass.Faded(0.55), 1.2);
    for (const Shape::Step& step : fox.steps()) {
        canvas.Glow(step.to, 20, kGlass.Faded(0.5));
        canvas.Fill(Shape::Sparkle(step.to.x, step.to.y, 8), kWhite);
    }
    canvas.Glow({716, 92}, 90, kAmber);
    canvas.Fill(Shape::Sparkle(716, 92, 24), kWhite);
    canvas.Fill(Shape::Sparkle(414, 176, 6), kAmber);
}

}  // namespace

Canvas HarbourAtDusk() {
    return Harbour(
        kDusk, 0.5,
        [](Canvas& canvas) {
            PaintSun(canvas, {484, 352});
        },
        [](Canvas& canvas) { PaintGulls(canvas, kDusk.shadow); });
}

Canvas HarbourInStorm() {
    return Harbour(kStorm, 0.03, Nothing, Nothing);
}

Canvas HarbourAtDawn() {
    return Harbour(
        kDawn, 0,
        [](Canvas& canvas) {
            canvas.Glow({484, 370}, 260, kAmber.Faded(0.7));
        },
        [](Canvas& canvas) {
            PaintFerry(canvas, kDawn, 478);
            PaintGulls(canvas, kWhite);
        });
}

Canvas HarbourAtNight() {
    return Harbour(kClearNight, 0.55, Nothing,
                   [](Canvas& canvas) { PaintBeam(canvas, kLamp, 0.5); });
}

Canvas StarFalling() {
    // Same weather, windows and beam as HarbourAtNight, so the two scenes differ by the star
    // alone.
    return Harbour(kClearNight, 0.55, Nothing, [](Canvas& canvas) {
        PaintBeam(canvas, kLamp, 0.5);
        PaintFallingStar(canvas, {70, -10}, {520, 120});
    });
}

Canvas BeamOverTheSea() {
    return Harbour(kStorm, 0.2, Nothing, [](Canvas& canvas) {
        canvas.Glow({484, kHorizon}, 280, Mix(kAmber, kCopper, 0.25));
        {
            // The sea mirrors this as a road of gold.
            const auto foot = canvas.At({484, kHorizon});
            const auto tall = canvas.Stretched(0.4, 1);
            canvas.Glow({}, 260, kAmber);
        }
        PaintFerry(canvas, kStorm, 484);
        // Turning the canvas about the lamp and passing {} as the beam's own position fans three
        // beams out from one point. A sweep of -1.2 points left and stretches the cone from 760 to
        // 912.
        for (const double degrees : {7.0, -3.0, -13.0}) {
            const auto fanned = canvas.At(kLamp, 1, degrees);
            PaintBeam(canvas, {}, -1.2);
        }
    });
}

Canvas TownOfLanterns() {
    return Harbour(kClearNight, 1, Nothing, [](Canvas& canvas) {
        PaintFerry(canvas, kClearNight, 484);
        PaintTownLanterns(canvas);
    });
}

Canvas Shore() {
    Canvas canvas = NightSea({400, 130});
    {
        // Shrinks the headland but keeps it on the horizon, as 0.45 + 0.55 = 1 maps kHorizon back
        // to itself. The lamp, and the beam with it, lands at x = 414 + 0.55 * 640 = 766.
        const auto distant = canvas.At({414, kHorizon * 0.45}, 0.55);
        PaintHeadland(canvas, kClearNight);
        PaintBeam(canvas, kLamp, 0.5);
    }
    PaintSea(canvas, kClearNight);
    PaintBeach(canvas);
    PaintBoulder(canvas, {40, 450}, 2.1, kMist);
    PaintBoulder(canvas, {160, 462}, 0.9, kMist);
    PaintBoulder(canvas, {540, 446}, 0.5, kMist);
    PaintBoulder(canvas, {740, 560}, 1.5, kMist);
    PaintGrasses(canvas, {30, 605}, 170, 4);
    PaintGrasses(canvas, {770, 605}, 110, 6);
    Finish(canvas);
    return canvas;
}

Canvas FoxInThePool() {
    Canvas canvas = Picture(picture::kShore).Blurred(4);
    canvas.Fill("M 0 340 Q 400 270 800 340 L 800 600 L 0 600 Z",
                Paint::Radial({400, 400}, 460, {kPlum, kIndigo, kNight}));
    PaintPebbles(canvas, 330, 0);
    PaintBoulder(canvas, {110, 366}, 2, kAmber);
    PaintBoulder(canvas, {690, 362}, 2.3, kAmber);
    PaintBoulder(canvas, {280, 330}, 1.1, kAmber);
    PaintBoulder(canvas, {520, 326}, 1, kAmber);
    {
        const auto pool = canvas.At({400, 400});
        // Flattens circles to ovals, so the pool of radius 330 reaches only about 86 up and down.
        // The handle ends before the fox is drawn.
        const auto flat = canvas.Stretched(1, 0.26);
        canvas.Fill(Shape::Circle(0, 0, 330),
                    Paint::Radial(
                        {}, 330, {kCream, kAmber, Mix(kTeal, kGlass, 0.4), kTeal, kTeal.Faded(0)}));
        for (const double radius : {190.0, 230.0, 280.0}) {
            canvas.Stroke(Shape::Circle(0, 0, radius), kCream.Faded(70 / radius), 4);
        }
    }
    canvas.Glow({400, 320}, 330, kAmber.Faded(0.55));
    {
        const auto placed = canvas.At({340, 316}, 0.85);
        PaintWickAsleep(canvas);
    }
    PaintBoulder(canvas, {60, 520}, 1.8, kAmber);
    PaintBoulder(canvas, {750, 540}, 1.6, kAmber);
    PaintMotes(canvas, {400, 230}, {280, 140}, 26);
    Finish(canvas);
    return canvas;
}

Canvas FoxConstellation() {
    Canvas canvas;
    // With no sea in this picture, the sky is told to run the full height.
    PaintSky(canvas, kClearNight, canvas.height());
    PaintFoxInStars(canvas);
    PaintHilltop(canvas);
    {
        const auto placed = canvas.At({180, 430}, 1.7);
        PaintNellFromBehind(canvas, kNight);
    }
    Finish(canvas);
    return canvas;
}

Canvas NightWatch(double phase) {
    // The sky and headland do not change with `phase`, so they are painted once and drawn into
    // each frame.
    static const Canvas still = [] {
        Canvas canvas = NightSea({490, 250});
        PaintHeadland(canvas, kClearNight);
        return canvas;
    }();
    Canvas canvas;
    canvas.Draw(still);
    // Phases 0 and 1 both give a sweep of -1, so the loop closes; 0.25 gives 0, at the viewer, and
    // 0.5 gives 1. The beam precedes the sea so that its reflection moves too.
    PaintBeam(canvas, kLamp, -std::cos(2 * std::numbers::pi * phase));
    PaintSea(canvas, kClearNight, phase);
    return canvas;
}

Canvas TitlePicture() {
    Canvas canvas;
    PaintSky(canvas, kDusk);
    PaintSun(canvas, {470, 362});
    PaintClouds(canvas, kDusk);
    canvas.Wash(Paint::Linear({100, 0}, {200, 330}, {kNight.Faded(0.65), kNight.Faded(0)}));
    PaintFarIslands(canvas, kDusk);
    {
        // Again the horizon stays put, as 1.15 - 0.15 = 1. Within this placement the figure's
        // scale comes to 1.15 * 0.22 = 0.253, about 27 units tall.
        const auto closer = canvas.At({-90, -kHorizon * 0.15}, 1.15);
        PaintHeadland(canvas, kDusk);
        PaintBeam(canvas, kLamp, 0.45);
        const auto figure = canvas.At({597, 323}, 0.22);
        PaintNellFromBehind(canvas, kDusk.shadow);
    }
    PaintSea(canvas, kDusk);
    Finish(canvas);
    return canvas;
}

}  // namespace velmira::sample
