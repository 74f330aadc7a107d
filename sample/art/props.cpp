/*
 * Draws the smaller pieces of the title, such as sprites, the parts of a lens flare, transition
 * rules and a cursor, and puts them into the install folder. The painters keep no state of their
 * own; AddProps calls them in turn and passes on each result with its name. The logbook also needs
 * a finished background, which it gets through Picture.
 */
#include <cmath>
#include <numbers>

#include "authoring/cursor_writer.h"
#include "base/geometry.h"
#include "sample/art/harbour.h"
#include "sample/art/pictures.h"
#include "sample/install_folder.h"
#include "sample/names.h"

namespace velmira::sample {
namespace {

Canvas Blank() {
    Canvas canvas;
    canvas.Wash(kInk);
    return canvas;
}

Canvas Raindrop() {
    Canvas canvas(2, 70);
    canvas.Wash(Paint::Down(0, 70, {kGlass.Faded(0), Mix(kGlass, kWhite, 0.5)}));
    return canvas;
}

// Everything scales with `size`: at 120 the tips reach 48 from the middle and the outline is 10
// wide. The fill comes second and covers the part of the outline inside the star.
Canvas StarOfSize(int size) {
    Canvas canvas(size, size);
    const double middle = size / 2.0;
    const Shape star = Shape::Star(middle, middle, middle * 0.8);
    canvas.Stroke(star, kCopper, size / 12.0);
    canvas.Fill(star, Paint::Radial({middle, middle}, middle, {kCream, kAmber, kAmber}));
    return canvas;
}

// Tall, because a fire burns over the whole of its picture.
Canvas Driftwood() {
    Canvas canvas(400, 400);
    canvas.Glow({200, 270}, 130, Mix(kAmber, kCopper, 0.5).Faded(0.7));
    {
        const auto heap = canvas.At({200, 384});
        // The steepest logs come first, so the flatter ones lie on top. The tilt also sets the
        // place: the log at -24 degrees lies 24 to the left and 24 up, the one at 4 only 4 to the
        // right and 4 up.
        for (const double degrees : {-24.0, 20.0, -7.0, 4.0}) {
            const auto log = canvas.At({degrees, -std::abs(degrees)}, 1, degrees);
            canvas.Fill(Shape::Box(-90, -10, 180, 20, 9), Paint::Down(-10, 10, {kCopper, kNight}));
        }
    }
    return canvas;
}

// Goes around the 400 by 300 movie.
Canvas Frame() {
    Canvas canvas(440, 340);
    canvas.Stroke(Shape::Box(14, 14, 412, 312, 12),
                  Paint::Linear({0, 0}, {440, 340}, {kAmber, kCopper, kAmber, kCopper}), 18);
    canvas.Stroke(Shape::Box(22, 22, 396, 296, 6), kNight, 3);
    canvas.Stroke(Shape::Box(7, 7, 426, 326, 18), kCream.Faded(0.7), 1.5);
    return canvas;
}

// Black towards the edges, where waves over the whole screen leave black gaps.
Canvas PoolRim() {
    Canvas canvas;
    const auto centred = canvas.At({kScreenWidth / 2.0, kScreenHeight / 2.0});
    const auto oval = canvas.Stretched(1, 0.75);
    const Colour water = kTeal.Faded(0.25);
    canvas.Wash(Paint::Radial({}, 420, {water, water, water, water, kTeal.Faded(0.45), kBlack}));
    return canvas;
}

Canvas Logbook() {
    Canvas canvas(520, 340);
    {
        const auto spine = canvas.At({260, 170}, 1, -2);
        const Colour pencil = Mix(kCopper, kNight, 0.55);
        canvas.Fill(Shape::Box(-246, -150, 492, 306, 10), Mix(kTeal, kInk, 0.45));
        canvas.BothSides([&] {
            const Shape page = "M 0 -132 Q 110 -162 232 -140 L 232 142 Q 110 124 0 148 Z";
            canvas.Fill(page, Paint::Across(0, 90,
                                            {Mix(kPeach, kPlum, 0.35), Mix(kCream, kPeach, 0.35),
                                             Mix(kCream, kPeach, 0.2)}));
        });
        // Columns of handwriting, too small to read.
        for (double x = 200; x > 30; x -= 24) {
            Shape column;
            column.Move({x, -110});
            for (double y = -110; y < 40 + 80 * Noise(x, 0, 1); y += 2) {
                // The pen strays at most 8 to either side, so columns 24 apart stay separate.
                const Spot pen{x + 16 * (Noise(x, y / 3, 2) - 0.5), y};
                // Starting a new stretch here leaves a gap in the line.
                if (Noise(x + 9, y / 5, 1) > 0.72) column.Move(pen);
                column.Line(pen);
            }
            canvas.Stroke(column, pencil.Faded(0.8), 1.5);
        }
        canvas.Stroke(Shape::Box(-206, -108, 180, 204, 4), pencil.Faded(0.5), 1);
        // The clip is set before the reduction and so is measured on the page. It shows the
        // picture's columns 498 to 781 and rows 95 to 418, since (-201 + 500) / 0.6 is 498.
        const auto plate = canvas.Inside(Shape::Box(-201, -103, 170, 194));
        const auto reduced = canvas.At({-500, -160}, 0.6);
        canvas.Draw(Picture(picture::kDawn), {}, 0.8);
    }
    return canvas;
}

// A flash as large as the screen, then the eleven reflections.
std::vector<Canvas> Flare() {
    std::vector<Canvas> parts(1);
    parts[0].Wash(Paint::Radial({160, 100}, 900, {kWhite, kCream, kAmber.Faded(0.6)}));
    for (const int size : {220, 90, 40, 60, 30, 110, 50, 24, 80, 130, 44}) {
        // The reference is good only until the next emplace_back, which may move the canvases.
        Canvas& reflection = parts.emplace_back(size, size);
        const double radius = size / 2.0;
        const Colour tint = size > 100 ? kAmber : size > 45 ? kRose : kGlass;
        reflection.Wash(Paint::Radial(
            {radius, radius}, radius,
            {tint.Faded(0.3), tint.Faded(0.2), tint.Faded(0.2), tint.Faded(0.3), tint.Faded(0)}));
    }
    return parts;
}

Canvas StarShape() {
    Canvas canvas;
    canvas.Wash(kBlack);
    // With its centre at 320 the star spans 0 to 579, because its lower tips reach only 0.81 of
    // the radius down.
    canvas.Fill(Shape::Star(400, 320, 320), kWhite);
    return canvas;
}

// The lighter a pixel of a rule image is, the sooner it changes.
Canvas Rule(double (*lightness)(double x, double y)) {
    Canvas canvas;
    canvas.Shade(0, kScreenHeight,
                 [&](int x, int y) { return Mix(kBlack, kWhite, lightness(x, y)); });
    return canvas;
}

double DriftingMist(double x, double y) {
    // The weights add up to 1. Lightness is 0.45 to 1 at the left edge and at most about 0.55 at
    // the right, so the change drifts from left to right.
    return 0.55 * Ease(Noise(x / 190, y / 110, 4), 0.2, 0.8) + 0.45 * (1 - x / kScreenWidth);
}

double SweepOfTheLamp(double x, double y) {
    // Straight above the lamp gives 0.5, to its left 0.75 and to its right 0.25. The jump between
    // 1 and 0 lies straight below, where the sweep starts before it runs clockwise.
    return std::atan2(kLamp.x - x, kLamp.y - y) / (2 * std::numbers::pi) + 0.5;
}

Bytes StarCursor() {
    constexpr int kSize = 32;
    // The hot spot at 16, 16 is the middle of the star.
    return authoring::WriteCursor({.size = {kSize, kSize},
                                   .hotSpot = {kSize / 2, kSize / 2},
                                   .pixels = StarOfSize(kSize).Pixels()});
}

}  // namespace

void AddProps(InstallFolder& folder) {
    folder.AddSprite(prop::kBlank, Blank(), SpriteCoding::Sgd);
    folder.AddSprite(prop::kRaindrop, Raindrop(), SpriteCoding::None);
    folder.AddSprite(prop::kStar, StarOfSize(120), SpriteCoding::None);
    folder.AddSprite(prop::kDriftwood, Driftwood());
    folder.AddSprite(prop::kFrame, Frame());
    folder.AddSprite(prop::kPoolRim, PoolRim());
    folder.AddSprite(prop::kLogbook, Logbook());
    folder.AddSheet(prop::kFlare, Flare());
    folder.AddSprite(prop::kStarShape, StarShape(), SpriteCoding::Sgd);
    folder.AddSprite(prop::kMistRule, Rule(DriftingMist));
    folder.AddSprite(prop::kSweepRule, Rule(SweepOfTheLamp));
    folder.Add(DataSource::Data, prop::kCursor, StarCursor());
}

}  // namespace velmira::sample
