/*
 * Supplies the light and the painters for outdoor pictures, along with the noise that gives
 * clouds, islands and water their forms. A picture is built from back to front on one canvas:
 * PaintSky covers everything, then clouds, sun, moon and islands can follow. PaintSea reads the
 * rows above the horizon for its reflections, so whatever should be mirrored must be there first.
 * Finish reads the whole canvas and belongs at the end. Noise depends on nothing but its
 * arguments, which makes its forms repeatable.
 */
#include "sample/art/scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sample/dice.h"

namespace velmira::sample {

// The extern declarations in the header give these constants external linkage, which constexpr
// alone would not, so the include must stay.
constexpr Weather kDusk{
    .sky = {Mix(kNight, kIndigo, 0.6), Mix(kIndigo, kPlum, 0.55), Mix(kPlum, kRose, 0.55),
            Mix(kRose, kPeach, 0.6), Mix(kPeach, kAmber, 0.7)},
    .cloudShadow = Mix(kPlum, kIndigo, 0.25),
    .cloudLight = Mix(kPeach, kRose, 0.2),
    .cloudCover = 0.47,
    .starlight = 0.3,
    .shadow = Mix(kNight, kPlum, 0.4),
    .darkness = 0.55,
    .swell = 1,
};

constexpr Weather kClearNight{
    .sky = {kInk, kNight, Mix(kNight, kIndigo, 0.55), Mix(kIndigo, kTeal, 0.25),
            Mix(kTeal, kMist, 0.45)},
    .cloudShadow = Mix(kNight, kIndigo, 0.6),
    .cloudLight = Mix(kIndigo, kMist, 0.6),
    .cloudCover = 0.35,
    .starlight = 1,
    .shadow = Mix(kInk, kNight, 0.7),
    .darkness = 0.74,
    .swell = 0.8,
};

constexpr Weather kStorm{
    .sky = {kInk, kInk, kNight, Mix(kNight, kTeal, 0.3), Mix(kIndigo, kTeal, 0.5)},
    .cloudShadow = Mix(kInk, kNight, 0.6),
    .cloudLight = Mix(Mix(kIndigo, kTeal, 0.3), kMist, 0.25),
    .cloudCover = 0.72,
    .starlight = 0,
    .shadow = kInk,
    .darkness = 0.84,
    .swell = 2.8,
};

constexpr Weather kDawn{
    .sky = {Mix(kIndigo, kMist, 0.55), Mix(kMist, kGlass, 0.4), Mix(kGlass, kCream, 0.55),
            Mix(kCream, kPeach, 0.55), Mix(kPeach, kRose, 0.2)},
    .cloudShadow = Mix(kMist, kRose, 0.3),
    .cloudLight = kCream,
    .cloudCover = 0.44,
    .starlight = 0,
    .shadow = Mix(kIndigo, kPlum, 0.5),
    .darkness = 0.26,
    .swell = 0.6,
};

namespace {

double Lattice(int x, int y) {
    // Unsigned arithmetic wraps by definition, so negative and large coordinates are fine; signed
    // products could overflow. Dividing by 2 to the 32nd keeps the result below 1.
    uint32_t hash = static_cast<uint32_t>(x) * 374761393U + static_cast<uint32_t>(y) * 668265263U;
    hash = (hash ^ (hash >> 13)) * 1274126177U;
    return (hash ^ (hash >> 16)) / 0x1p32;
}

double SmoothLattice(double x, double y) {
    // This takes floor and not a plain cast, because -0.5 belongs to cell -1 and a cast would give
    // 0.
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const double across = Ease(x - column, 0, 1);
    const auto along = [&](int line) {
        const double left = Lattice(column, line);
        return left + (Lattice(column + 1, line) - left) * across;
    };
    const double above = along(row);
    return above + (along(row + 1) - above) * Ease(y - row, 0, 1);
}

void PaintMilkyWay(Canvas& canvas, double strength, int horizon) {
    canvas.Shade(0, horizon, [&](int x, int y) {
        // For a horizon of 380 the middle of the band runs from y 323 at x 0 to y 155 at x 400; 95
        // above or below it, exp leaves 0.37 of the light.
        const double offCourse = (y - horizon * 0.85 + x * 0.42) / 95;
        const double dust = Noise(x / 70.0, y / 60.0, 4);
        return Mix(kPlum, Mix(kMist, kGlass, 0.4), dust)
            .Faded(strength * std::exp(-offCourse * offCourse) * Ease(dust, 0.2, 0.9) * 0.5);
    });
}

void PaintStars(Canvas& canvas, double strength, int horizon) {
    Dice dice(7);
    for (int star = 0; star < horizon * 2; ++star) {
        const Spot at{dice.Between(0, canvas.width()), dice.Between(0, horizon)};
        // The fifth power makes big stars rare: a throw of 0.5 gives 0.03, and passing 0.86 takes
        // more than 0.97.
        const double size = std::pow(dice.Between(0, 1), 5);
        const Colour light = Mix(kGlass, kCream, dice.Between(0.2, 1))
                                 .Faded(strength * Ease(horizon - at.y, 0, horizon * 0.6));
        canvas.Fill(Shape::Circle(at.x, at.y, 0.5 + size), light.Faded(0.6 + 0.4 * size));
        // The brightest keep to the right, where no lettering goes.
        if (size > 0.86 && at.x > 470) {
            canvas.Glow(at, 13, light.Faded(0.4));
            canvas.Fill(Shape::Sparkle(at.x, at.y, 6), light);
        }
    }
}

}  // namespace

// Each octave has half the weight of the last and about twice the fineness, and the offsets keep
// the lattices from lining up. Dividing by the total keeps the range; `octaves` must be at least
// 1, or that divides zero by zero.
double Noise(double x, double y, int octaves) {
    double sum = 0;
    double total = 0;
    double weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * SmoothLattice(x, y);
        total += weight;
        weight /= 2;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.3;
    }
    return sum / total;
}

double Ease(double value, double from, double to) {
    // `from` and `to` must differ, or this divides by zero. Ease(0.35, 0.2, 0.8) has a part of
    // 0.25 and returns 0.16.
    const double part = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return part * part * (3 - 2 * part);
}

// Alpha is mixed as well: under kStorm a colour with alpha 0.5 comes out at 0.92, so fade after
// this call and not before.
Colour InLightOf(const Weather& weather, Colour colour) {
    return Mix(colour, weather.shadow, weather.darkness);
}

void PaintSky(Canvas& canvas, const Weather& weather, int horizon) {
    canvas.Wash(Paint::Down(0, horizon, {weather.sky.begin(), weather.sky.end()}));
    if (weather.starlight > 0) {
        // Squaring dims the band faster than the stars: at dusk 0.3 becomes 0.09.
        PaintMilkyWay(canvas, weather.starlight * weather.starlight, horizon);
        PaintStars(canvas, weather.starlight, horizon);
    }
}

void PaintClouds(Canvas& canvas, const Weather& weather, int horizon) {
    // The clouds lie in a flat sheet overhead, so they crowd together towards the horizon.
    const auto density = [&](double x, double y) {
        // The 130 keeps the divisor positive, even for the look 7 rows further down. With a
        // horizon of 380, distance grows from 0.82 at the top to 3.2 at the horizon.
        const double distance = 420 / (horizon + 130 - y);
        return Noise((x - 400) / 300 * std::sqrt(distance) + 31, distance * 3.4 + 8, 5);
    };
    // A cover of 0.47 starts clouds where the density passes 0.53 and makes them full at 0.64.
    const double edge = 1 - weather.cloudCover;
    canvas.Shade(0, horizon, [&](int x, int y) {
        const double here = density(x, y);
        const double opacity = Ease(here, edge, edge + 0.11) * Ease(horizon - y, 0, 70);
        if (opacity == 0) {
            return Colour{};
        }
        // Where the cloud is thinner a little lower down, this is its underside, which takes more
        // of the light colour.
        const double underside = Ease(here - density(x + 2, y + 7), -0.04, 0.1);
        const double nearGlow = 0.45 + 0.55 * y / horizon;
        return Mix(weather.cloudShadow, weather.cloudLight, underside * nearGlow)
            .Faded(opacity * 0.9);
    });
}

void PaintSun(Canvas& canvas, Spot centre) {
    canvas.Glow(centre, 320, Mix(kAmber, kRose, 0.35).Faded(0.7));
    canvas.Glow(centre, 90, kCream.Faded(0.8));
    canvas.Fill(Shape::Circle(centre.x, centre.y, 27), Mix(kCream, kWhite, 0.5));
}

void PaintMoon(Canvas& canvas, Spot centre) {
    canvas.Glow(centre, 170, kMist.Faded(0.55));
    // The dark side is opaque, so that no star shines through it.
    const Colour sky = canvas.Pick(static_cast<int>(centre.x), static_cast<int>(centre.y));
    const auto placed = canvas.At(centre, 1, -24);
    canvas.Fill(Shape::Circle(0, 0, 27), Mix(sky, kIndigo, 0.3));
    canvas.Fill("M 0 -28 C 38 -28 38 28 0 28 C 21 20 21 -20 0 -28 Z", kCream);
}

void PaintFallingStar(Canvas& canvas, Spot from, Spot head) {
    const Shape trail = Shape().Move(from).Bend(
        {std::lerp(from.x, head.x, 0.6), std::lerp(from.y, head.y, 0.35)}, head);
    // The strokes go from wide and faint to thin and bright: the opacity is 0.18, 0.36 and then 1,
    // while the colour nears white.
    for (const double lineWidth : {14.0, 7.0, 2.5}) {
        const Colour light = Mix(kAmber, kWhite, 2 / lineWidth).Faded(2.5 / lineWidth);
        canvas.Stroke(trail, Paint::Linear(from, head, {light.Faded(0), light.Faded(0.4), light}),
                      lineWidth);
    }
    canvas.Glow(head, 110, kAmber.Faded(0.8));
    canvas.Fill(Shape::Sparkle(head.x, head.y, 24), kWhite);
}

void PaintFarIslands(Canvas& canvas, const Weather& weather) {
    for (const double nearness : {0.22, 0.42}) {
        Shape ridge;
        ridge.Move({0, kHorizon});
        for (double x = 0; x <= canvas.width(); x += 4) {
            // Land shows only where the noise passes 0.33 for the far ridge and 0.45 for the near
            // one, which is painted second and darker.
            const double rise = Noise(x / 170 + nearness * 40, 3, 4) - nearness * 0.6 - 0.2;
            const double openSea = Ease(std::abs(x - 490), 30, 260);
            ridge.Line({x, kHorizon - std::max(0.0, rise) * 150 * openSea});
        }
        ridge.Line({static_cast<double>(canvas.width()), kHorizon}).Close();
        canvas.Fill(ridge, Mix(weather.sky[3], weather.shadow, nearness + 0.1));
    }
}

void PaintSea(Canvas& canvas, const Weather& weather, double phase) {
    const Colour deep = Mix(Mix(kTeal, weather.sky[1], 0.5), weather.shadow, weather.darkness);
    // The noise is sampled along a circle, so phases 0 and 1 fall on the same point and the motion
    // closes without a jump.
    const Spot drift{0.5 * std::cos(2 * std::numbers::pi * phase),
                     0.5 * std::sin(2 * std::numbers::pi * phase)};
    const double depth = canvas.height() - kHorizon;
    canvas.Shade(kHorizon, canvas.height(), [&](int x, int y) {
        const double below = y - kHorizon;
        const double nearness = below / depth;
        const double distance = 60 / (below + 60);
        const double ripple =
            Noise((x - 400) * distance / 20 + drift.x, distance * 46 + drift.y, 2) - 0.5;
        const double push = ripple * weather.swell * (0.12 + nearness);
        // The absolute value folds each look-up to rows above the horizon, so the loop never reads
        // water it has just painted. Without a ripple, the water 100 rows below the horizon
        // mirrors row 279.
        const int mirrorY = static_cast<int>(kHorizon - 1 - std::abs(below + push * 90));
        const int mirrorX = static_cast<int>(x + push * 36);
        const Colour mirrored =
            Mix(canvas.Pick(mirrorX, mirrorY), canvas.Pick(mirrorX, mirrorY - 2), 0.5);
        const Colour water = Mix(mirrored, deep, 0.22 + 0.5 * nearness);
        return Mix(water, weather.sky[4], Ease(ripple, 0.2, 0.36) * (0.1 + 0.09 * weather.swell));
    });
}

void PaintMotes(Canvas& canvas, Spot centre, Spot spread, int count) {
    Dice dice(21);
    // Each mote takes three throws in this order, so a larger `count` adds motes and leaves the
    // earlier ones in place.
    for (int mote = 0; mote < count; ++mote) {
        const Spot at{centre.x + spread.x * dice.Between(-1, 1),
                      centre.y + spread.y * dice.Between(-1, 1)};
        const double size = dice.Between(2, 7);
        canvas.Glow(at, size * 3, kAmber.Faded(0.55));
        canvas.Fill(Shape::Sparkle(at.x, at.y, size), kCream);
    }
}

void Finish(Canvas& canvas) {
    Canvas lights(canvas.width(), canvas.height());
    lights.Shade(0, canvas.height(), [&](int x, int y) {
        const Colour colour = canvas.Pick(x, y);
        // Leaving blue out of the measure favours warm lights: kAmber keeps 0.84 of its opacity,
        // kMist less than 0.01.
        return colour.Faded(Ease((colour.red + colour.green) / 2, 0.55, 1));
    });
    {
        // The inner block ends AsLight before the wash below, which has to darken.
        const auto light = canvas.AsLight();
        canvas.Draw(lights.Blurred(10), {}, 0.3);
    }
    const Colour clear = kInk.Faded(0);
    canvas.Wash(Paint::Radial({canvas.width() / 2.0, canvas.height() / 2.0}, canvas.width() * 0.68,
                              {clear, clear, clear, kInk.Faded(0.12), kInk.Faded(0.42)}));
}

}  // namespace velmira::sample
