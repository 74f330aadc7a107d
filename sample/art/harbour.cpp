/*
 * Draws the harbour in layers: headland with its lighthouse, town, ferry, lanterns, beam and the
 * jetty in front. Weather tints the scenery through InLightOf, while lanterns and lit windows skip
 * it and stay bright in the dark. Placement handles such as `placed` move the origin until their
 * scope ends, so a helper can draw around its own foot, with negative y upwards. Later fills cover
 * earlier ones, and the random details come from Dice with fixed seeds, so the order of calls and
 * of draws both shape the picture.
 */
#include "sample/art/harbour.h"

#include <cmath>

#include "sample/dice.h"

namespace velmira::sample {
namespace {

constexpr double kTownEdge = 410;
constexpr Colour kGrass = Mix(kTeal, kAmber, 0.22);
constexpr Colour kRock = Mix(kPlum, kMist, 0.25);
constexpr Colour kTimber = Mix(kCopper, kNight, 0.55);

// Gives the skyline as a y coordinate, so smaller means higher. Where Ease is 0 the hill stands 8
// + 172 = 180 above the horizon, and where it is 1 just 8. PaintTown tests houses against this
// smooth line, without the noise it adds to the drawn outline.
double HillTop(double x) {
    return kHorizon - 8 - 172 * (1 - Ease(x, -30, kTownEdge + 20));
}

void PaintWindow(Canvas& canvas, const Weather& weather, Spot at, bool lit) {
    canvas.Fill(Shape::Box(at.x - 2, at.y - 3, 4, 6.5, 1),
                lit ? Mix(kAmber, kCream, 0.3) : InLightOf(weather, kIndigo));
    if (lit) {
        canvas.Glow(at, 13, kAmber.Faded(0.35));
    }
}

// Draws around the middle of the front wall's foot. Size and colours come from the caller's dice,
// so one draw more or fewer here shifts what the caller paints next.
void PaintHouse(Canvas& canvas, const Weather& weather, Spot door, double windowsLit, Dice& dice) {
    constexpr std::array kWalls{kCream,
                                kPeach,
                                kCream,
                                Mix(kGlass, kCream, 0.4),
                                Mix(kRose, kCream, 0.4),
                                Mix(kAmber, kCream, 0.4)};
    // Truncating the draw gives an index from 0 to 5, which relies on Between staying below its
    // upper bound.
    const Colour wall = kWalls[static_cast<size_t>(dice.Between(0, kWalls.size()))];
    const Colour roof = dice.Chance(0.7) ? Mix(kCopper, kRose, dice.Between(0, 0.5)) : kTeal;
    const double half = dice.Between(10, 15);
    const double eaves = -dice.Between(20, 32);
    const double ridge = eaves - half * 0.95;
    const double side = dice.Between(9, 17);

    const auto placed = canvas.At(door);
    canvas.Fill(Shape::Box(-half - side, eaves, side + 1, -eaves),
                InLightOf(weather, Mix(wall, kIndigo, 0.5)));
    canvas.Fill(Shape::Box(-side, ridge - 5, 4, 9), InLightOf(weather, kTimber));
    canvas.Fill(
        Shape()
            .Move({-half, 0})
            .Line({-half, eaves})
            .Line({0, ridge})
            .Line({half, eaves})
            .Line({half, 0}),
        Paint::Down(ridge, 0,
                    {InLightOf(weather, wall), InLightOf(weather, Mix(wall, kPlum, 0.35))}));
    canvas.Fill(Shape()
                    .Move({0, ridge - 1})
                    .Line({-side, ridge - 1})
                    .Line({-half - side - 2, eaves + 1})
                    .Line({-half - 1, eaves + 1}),
                InLightOf(weather, roof));
    canvas.Stroke(Shape::Segment({0, ridge}, {half + 1.5, eaves + 1}), InLightOf(weather, roof),
                  2.2);
    // Rows start 4 below the eaves and stop more than 6 above the ground: eaves at -20 give one
    // row at -16, eaves at -30 give two at -26 and -15.
    for (double y = eaves + 4; y < -6; y += 11) {
        for (const double x : {-half * 0.42, half * 0.42}) {
            PaintWindow(canvas, weather, {x, y}, dice.Chance(windowsLit));
        }
    }
}

void PaintCypress(Canvas& canvas, const Weather& weather, Spot foot, double scale) {
    const auto placed = canvas.At(foot, scale);
    canvas.Fill(
        "M 0 -44 C 7 -30 11 -8 4 0 L -4 0 C -11 -8 -7 -30 0 -44 Z",
        Paint::Across(-8, 8,
                      {InLightOf(weather, Mix(kTeal, kInk, 0.6)), InLightOf(weather, kGrass)}));
}

void PaintBellTower(Canvas& canvas, const Weather& weather, Spot foot) {
    const auto placed = canvas.At(foot);
    canvas.Fill(Shape::Box(-13, -84, 26, 90),
                Paint::Across(-13, 13, {InLightOf(weather, kMist), InLightOf(weather, kCream)}));
    canvas.Fill("M -17 -83 Q -5 -96 0 -122 Q 5 -96 17 -83 Z", InLightOf(weather, kTeal));
    canvas.Fill("M -7 -58 L -7 -72 Q 0 -83 7 -72 L 7 -58 Z", InLightOf(weather, kNight));
    canvas.Fill("M -5 -61 Q -3 -64 -3 -69 Q 0 -74 3 -69 Q 3 -64 5 -61 Z",
                InLightOf(weather, kAmber));
    canvas.Fill(Shape::Circle(0, -44, 6.5), Mix(InLightOf(weather, kCream), kAmber, 0.4));
    canvas.Stroke("M 0 -48 L 0 -44 L 3 -43", weather.shadow, 1);
}

void PaintQuay(Canvas& canvas, const Weather& weather) {
    canvas.Fill(Shape::Box(-5, kHorizon - 12, kTownEdge + 30, 13, 2), InLightOf(weather, kRock));
    canvas.Fill(Shape::Box(-5, kHorizon - 13, kTownEdge + 32, 2.5), InLightOf(weather, kPeach));
    for (double x = 12; x < kTownEdge + 20; x += 26) {
        canvas.Fill(Shape::Box(x, kHorizon - 7, 12, 14, 6), InLightOf(weather, kNight));
    }
}

void PaintLighthouse(Canvas& canvas, const Weather& weather) {
    // Whitewash catches what light there is.
    const Colour white = Mix(InLightOf(weather, kCream), kCream, 0.16);
    const Colour red = Mix(InLightOf(weather, Mix(kRose, kCopper, 0.5)), kRose, 0.1);
    const Colour iron = InLightOf(weather, kNight);
    const auto placed = canvas.At(kLamp);

    const Shape tower = "M -15 18 L 15 18 Q 17 100 25 166 L -25 166 Q -17 100 -15 18 Z";
    canvas.Fill(tower, white);
    {
        // The bands run to 30 either side, past the tower's widest 25, and this clip trims them to
        // the sloping walls. It must end before the gallery and the foot of the door, which reach
        // outside the tower.
        const auto inside = canvas.Inside(tower);
        canvas.Fill(
            "M -30 46 Q 0 41 30 46 L 30 72 Q 0 68 -30 72 Z "
            "M -30 100 Q 0 97 30 100 L 30 128 Q 0 126 -30 128 Z",
            red);
        canvas.Wash(Paint::Across(
            -22, 22,
            {weather.sky[4].Faded(0.35), weather.shadow.Faded(0.05), weather.shadow.Faded(0.65)}));
    }
    canvas.Fill(Shape::Box(-5, 146, 10, 24, 5), iron);
    canvas.Fill(Shape::Box(-2.5, 80, 5, 10, 2.5), iron);
    canvas.Fill(Shape::Box(-2.5, 29, 5, 9, 2.5), iron);

    canvas.Fill(Shape::Box(-12, -12, 24, 26), InLightOf(weather, kGlass).Faded(0.6));
    canvas.Stroke(
        "M -12 -12 L -12 14 M -4 -12 L -4 14 M 4 -12 L 4 14 M 12 -12 L 12 14 "
        "M -22 6 L 22 6 M -22 6 L -22 15 M -17 6 L -17 15 M 17 6 L 17 15 M 22 6 L 22 15 "
        "M 0 -28 L 0 -40",
        iron, 1.3);
    canvas.Fill("M -24 14 L 24 14 L 24 17 L 15 23 L -15 23 L -24 17 Z", iron);
    canvas.Fill("M -16 -11 C -14 -22 -6 -26 0 -29 C 6 -26 14 -22 16 -11 Z", red);
    canvas.Fill(Shape::Circle(0, -31, 2.6), iron);
}

void PaintLantern(Canvas& canvas, Spot at, double size) {
    canvas.Glow(at, size * 8, Mix(kAmber, kCopper, 0.25).Faded(0.55));
    canvas.Fill(Shape::Ellipse(at.x, at.y, size, size * 1.2), Mix(kAmber, kCream, 0.6));
}

}  // namespace

void PaintHeadland(Canvas& canvas, const Weather& weather) {
    // One sequence serves the house and then the cliff's facets, so a change to the draws in
    // PaintHouse moves the facets too.
    Dice dice(3);
    PaintCypress(canvas, weather, {742, 322}, 0.9);
    PaintCypress(canvas, weather, {757, 326}, 0.65);
    PaintHouse(canvas, weather, {700, 322}, weather.darkness > 0.8 ? 0 : 0.8, dice);
    PaintLighthouse(canvas, weather);

    // Painted after the buildings so that the cliff hides their feet: the tower's base lies at 158
    // + 166 = 324, just below the cliff's top edge there.
    const Shape cliff =
        "M 528 381 L 540 368 L 556 364 L 564 346 L 578 340 L 586 324 C 620 314 700 316 740 319 "
        "C 780 321 820 330 860 340 L 860 381 Z";
    canvas.Fill(cliff, Paint::Down(316, kHorizon,
                                   {InLightOf(weather, kRock),
                                    InLightOf(weather, Mix(kRock, kInk, 0.65))}));
    const auto inside = canvas.Inside(cliff);
    for (int facet = 0; facet < 70; ++facet) {
        const auto placed =
            canvas.At({dice.Between(530, 860), dice.Between(326, 376)}, facet % 3 * 0.3 + 0.7);
        canvas.Fill("M 0 0 L 10 -3 L 14 14 L 6 26 L -6 20 Z", weather.shadow.Faded(0.25));
        canvas.Fill("M 0 0 L -7 5 L -12 22 L -6 20 Z", weather.sky[4].Faded(0.13));
    }
    canvas.Fill(
        "M 570 310 L 870 310 L 870 350 Q 800 336 770 338 Q 740 328 712 334 "
        "Q 680 326 650 332 Q 620 325 600 331 Q 590 328 578 334 Z",
        InLightOf(weather, kGrass));
}

void PaintTown(Canvas& canvas, const Weather& weather, double windowsLit) {
    Shape hill;
    hill.Move({0, kHorizon});
    for (double x = 0; x <= kTownEdge; x += 5) {
        hill.Line({x, HillTop(x) - 6 * Noise(x / 14, 0, 2)});
    }
    canvas.Fill(hill.Line({kTownEdge, kHorizon}), InLightOf(weather, Mix(kGrass, kNight, 0.45)));
    PaintBellTower(canvas, weather, {128, HillTop(128) + 6});

    Dice dice(12);
    for (double y = 218; y < kHorizon; y += 25) {
        for (double x = dice.Between(0, 24); x < kTownEdge - 10; x += dice.Between(34, 50)) {
            // Feet stay at least 11 above the horizon, behind the quay painted last. Writing 11.0
            // keeps both arguments of std::min double, as its single type parameter requires.
            const Spot foot{x, std::min(y + dice.Between(-4, 6), kHorizon - 11.0)};
            // A foot above the hillside would leave the house in the air. The skip comes before
            // the house's own draws, so reshaping the hill also changes the houses that follow.
            if (foot.y < HillTop(x) + 4) {
                continue;
            }
            if (dice.Chance(0.4)) {
                PaintCypress(canvas, weather, {x + 21, foot.y}, dice.Between(0.7, 1.1));
            }
            PaintHouse(canvas, weather, foot, windowsLit, dice);
        }
    }
    PaintQuay(canvas, weather);
}

void PaintFerry(Canvas& canvas, const Weather& weather, double x) {
    const auto placed = canvas.At({x, kHorizon}, 0.8);
    // From the first puff to the sixth the radius grows from 3 to 9.5 and the opacity falls from
    // 0.5 to 0.125, while the square root slows the climb.
    for (int puff = 0; puff < 6; ++puff) {
        canvas.Fill(Shape::Circle(8 + puff * 7, -44 - std::sqrt(puff) * 8, 3 + puff * 1.3),
                    InLightOf(weather, kCream).Faded(0.5 - puff * 0.075));
    }
    canvas.Fill("M 0 -20 L 2 -39 L 11 -39 L 10 -20 Z", InLightOf(weather, kRose));
    canvas.Stroke("M -26 -12 L -26 -44 L -44 -15 M -26 -44 L 2 -34", InLightOf(weather, kNight), 1);
    canvas.Fill("M -24 -10 L -22 -23 L -18 -23 L -17 -30 L -4 -30 L -4 -23 L 30 -23 L 32 -10 Z",
                Mix(InLightOf(weather, kCream), kCream, 0.15));
    canvas.Fill("M -47 -16 Q -10 -9 41 -12 L 36 1 L -37 1 Z", InLightOf(weather, kNight));
    for (double porthole = -15; porthole < 28; porthole += 10) {
        PaintWindow(canvas, weather, {porthole, -17}, true);
    }
    PaintLantern(canvas, {-26, -45}, 1.6);
}

void PaintTownLanterns(Canvas& canvas) {
    canvas.Glow({190, 330}, 340, Mix(kAmber, kCopper, 0.5).Faded(0.5));
    Dice dice(5);
    for (double x = 4; x < 590; x += dice.Between(7, 13)) {
        const bool inChannel = x > kTownEdge + 22 && x < 535;
        // Beyond 535 the lanterns climb the cliff by 0.85 per unit, so at 585 they hang about 16 +
        // 42.5 = 58.5 above the horizon.
        const double ground = x < 535 ? kHorizon - 18 : kHorizon - 16 - (x - 535) * 0.85;
        if (!inChannel) {
            PaintLantern(canvas, {x, ground + dice.Between(-3, 2)}, 1.9);
        }
    }
    // `risen` ties height, drift and size together: at 0 a lantern is at y 330 with no drift,
    // while at 1 it is at y 20, up to 380 further right and no larger than 2.
    for (int lantern = 0; lantern < 90; ++lantern) {
        const double risen = dice.Between(0, 1);
        const Spot at{dice.Between(10, 400) + risen * dice.Between(0, 380), 330 - risen * 310};
        PaintLantern(canvas, at, dice.Between(1, 3.4 - risen * 1.4));
    }
}

void PaintBeam(Canvas& canvas, Spot lamp, double sweep) {
    constexpr int kReach = 760;
    constexpr int kBreadth = 260;
    // Built on the first call and reused by later ones, as the cone does not depend on the
    // arguments.
    static const Canvas beam = [] {
        Canvas cone(kReach, kBreadth);
        cone.Shade(0, kBreadth, [](int x, int y) {
            // Distance from the centre row, measured in half-widths of the beam, which grow from 6
            // at the lamp to about 70 at the far end. One half-width out, the light has dropped to
            // exp(-1), about 37 per cent of the centre's.
            const double offAxis = (y - kBreadth / 2.0) / (6 + x * 0.085);
            return Mix(kAmber, kCream, 0.45)
                .Faded(0.8 * std::exp(-offAxis * offAxis) * std::pow(1 - 1.0 * x / kReach, 1.4));
        });
        return cone;
    }();
    const auto light = canvas.AsLight();
    const auto placed = canvas.At(lamp);
    // Near 0 the cone would be squashed to a sliver, so it is left out and the glow shows alone.
    // Ease then fades it in up to 0.3, and a negative sweep mirrors it to the left.
    if (std::abs(sweep) > 0.05) {
        const auto foreshortened = canvas.Stretched(sweep, 1);
        canvas.Draw(beam, {0, -kBreadth / 2.0}, Ease(std::abs(sweep), 0, 0.3));
    }
    canvas.Glow({}, 170 - 70 * std::abs(sweep), kAmber.Faded(0.8));
    canvas.Glow({}, 28, kWhite);
    canvas.Fill(Shape::Sparkle(0, 0, 22), kWhite.Faded(0.9));
}

void PaintJetty(Canvas& canvas, const Weather& weather) {
    const Colour dark = Mix(InLightOf(weather, kTimber), kInk, 0.55);
    const Colour plank = InLightOf(weather, kTimber);
    const Colour rim = Mix(plank, weather.sky[4], 0.4);
    for (double x = 20; x < 300; x += 86) {
        canvas.Fill(Shape::Box(x, 478, 15, 130, 4), Paint::Across(x, x + 15, {dark, dark, plank}));
        canvas.Fill(Shape::Ellipse(x + 7.5, 480, 7.5, 3), rim);
        // The rope ends at x - 79, which is the previous post's x + 7 at a spacing of 86: from 113
        // back to 27 for the second post. A new spacing needs new numbers here.
        canvas.Stroke(Shape().Move({x + 7, 492}).Bend({x - 36, 520}, {x - 79, 492}), plank, 2.5);
    }
    canvas.Fill("M -5 530 L 300 530 L 316 548 L -5 548 Z", Paint::Down(530, 548, {rim, plank}));
    canvas.Fill(Shape::Box(-5, 548, 321, 12), dark);
    for (double x = 0; x < 300; x += 19) {
        // The seams lean further right as x grows, by 10 at x = 190, to match the deck's slanted
        // end, which runs from 300 to 316.
        canvas.Stroke(Shape::Segment({x, 531}, {x + x / 19, 548}), dark.Faded(0.6), 1);
    }
    canvas.Stroke("M 290 496 Q 350 560 424 522", plank, 1.6);
    canvas.Fill(Shape::Ellipse(510, 562, 86, 12), kInk.Faded(0.3));
    canvas.Fill("M 420 518 Q 500 508 596 524 L 590 536 L 430 540 Z", dark);
    canvas.Fill("M 420 518 Q 500 544 596 524 L 586 556 Q 510 566 450 558 Q 428 544 420 518 Z",
                Paint::Down(520, 562, {InLightOf(weather, kTeal), dark}));
    canvas.Stroke("M 420 518 Q 500 544 596 524", rim, 3);
}

}  // namespace velmira::sample
