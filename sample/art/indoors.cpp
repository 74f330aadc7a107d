/*
 * Paints four indoor pictures: the lamp room lit and dark, a belfry, and a fox inside the lamp.
 * The lamp scenes share EmptyRoom, which layers the view outside, the window, the wall and the
 * desk, and leaves out Finish so that the caller can add lamp and light first. The glass colour
 * handed to PaintLens tells a lit lamp from a dark one. Many shapes are given relative to an
 * origin that a placement handle sets until its block ends.
 */
#include <cmath>

#include "sample/art/characters.h"
#include "sample/art/pictures.h"
#include "sample/art/scenery.h"
#include "sample/names.h"

namespace velmira::sample {
namespace {

constexpr Colour kIron = Mix(kInk, kTeal, 0.16);
constexpr Colour kBrass = Mix(kAmber, kCopper, 0.4);
constexpr Colour kWood = Mix(kCopper, kNight, 0.62);
constexpr Spot kDesk{690, 428};
constexpr Spot kLensCentre{400, 258};

// Shades a part as round metal, dull at both edges with the highlight in the middle. The colours
// run across x = 0, so the part must be drawn with its axis on the origin. `halfWidth` need not
// match the part: PaintLens passes 130 for an outline that reaches 100.
Paint Brass(double halfWidth) {
    const Colour dull = Mix(kBrass, kInk, 0.7);
    return Paint::Across(-halfWidth, halfWidth,
                         {dull, kBrass, Mix(kAmber, kCream, 0.3), Mix(kBrass, kInk, 0.35), dull});
}

// Coordinates count from the middle of the window, so the bar at 96 lands at 304 and 496 in the
// picture. The halves start at -1 to overlap at the centre, where a seam could show.
void PaintGlazing(Canvas& canvas) {
    const auto centred = canvas.At({400, 0});
    canvas.BothSides([&] {
        for (const double x : {96.0, 262.0, 376.0}) {
            canvas.Fill(Shape::Box(x - 6, 0, 12, 460), kIron);
            canvas.Fill(Shape::Box(x - 6, 0, 2, 460), kBrass.Faded(0.45));
        }
        canvas.Fill(
            "M 130 90 L 170 90 L 104 330 L 104 186 Z M 300 60 L 316 60 L 268 250 L 268 190 Z",
            kGlass.Faded(0.05));
        canvas.Fill(
            "M -1 0 L 400 0 L 400 70 L 376 60 Q 330 -6 262 96 Q 180 0 96 116 "
            "Q 60 56 -1 56 Z",
            Paint::Down(0, 110, {kInk, kIron}));
        canvas.Stroke("M 376 60 Q 330 -6 262 96 Q 180 0 96 116 Q 60 56 0 56", kBrass.Faded(0.5), 2);
    });
    canvas.Stroke("M -400 250 Q 0 280 400 250", kIron, 5);
}

void PaintBrokenPane(Canvas& canvas) {
    const auto placed = canvas.At({80, 130});
    canvas.Stroke(
        "M 0 0 L -20 -30 L -46 -40 M 0 0 L 26 -36 M 0 0 L 38 16 M 0 0 L -10 44 L 4 76 "
        "M 0 0 L -34 12 L -50 34",
        kGlass.Faded(0.55), 1.2);
    canvas.Fill(Shape::Star(0, 0, 20), kInk);
    canvas.Stroke(Shape::Star(0, 0, 20), kGlass.Faded(0.8), 1.2);
}

void PaintWainscot(Canvas& canvas) {
    canvas.Fill("M 0 440 Q 400 392 800 440 L 800 600 L 0 600 Z",
                Paint::Down(410, 560, {kWood, Mix(kWood, kInk, 0.65)}));
    // The sine crowds the boards towards the sides, as on a curved wall: the step is about 44 next
    // to the middle and about 22 at the edge. Their tops drop from 420 to 444.2, following the
    // rail painted afterwards.
    for (int board = -11; board <= 11; ++board) {
        const double x = 400 + 440 * std::sin(board / 10.0);
        canvas.Stroke(Shape::Segment({x, 420 + board * board * 0.2}, {x, 600}), kInk.Faded(0.4),
                      1.5);
    }
    canvas.Stroke("M 0 440 Q 400 392 800 440", Mix(kWood, kBrass, 0.45), 10);
    canvas.Fill("M 0 580 Q 400 490 800 580 L 800 600 L 0 600 Z",
                Paint::Down(530, 600, {Mix(kWood, kInk, 0.3), Mix(kWood, kInk, 0.7)}));
}

void PaintDesk(Canvas& canvas) {
    const auto placed = canvas.At(kDesk);
    canvas.Fill(Shape::Box(-62, -12, 70, 12, 2), Mix(kTeal, kInk, 0.35));
    canvas.Fill(Shape::Box(-56, -23, 60, 11, 2), Mix(kRose, kInk, 0.45));
    canvas.Stroke("M -50 -6 L 4 -6 M -46 -17.5 L 0 -17.5", kCream.Faded(0.55), 3.5);
    canvas.Fill(Shape::Ellipse(44, 2, 18, 4), kBrass);
    canvas.Fill(Shape::Box(39, -30, 10, 31, 2), Mix(kCream, kMist, 0.4));
}

// Uses PaintDesk's origin, so the flame at x = 44 sits on the candle there; moving one means
// moving the other. DarkLampRoom leaves this call out, and its candle stays unlit.
void PaintCandleFlame(Canvas& canvas) {
    const auto placed = canvas.At(kDesk);
    canvas.Glow({44, -40}, 190, Mix(kAmber, kCopper, 0.3).Faded(0.55));
    canvas.Fill("M 44 -52 C 52 -40 50 -32 44 -32 C 38 -32 37 -40 44 -52 Z", kCream);
}

Shape LensOutline() {
    return "M -44 -130 C -84 -104 -100 -56 -100 0 C -100 56 -88 100 -60 128 L 60 128 "
           "C 88 100 100 56 100 0 C 100 -56 84 -104 44 -130 Z";
}

void PaintLens(Canvas& canvas, Colour glass) {
    {
        // The clip cuts off the prisms, whose ends reach 104 against the outline's 100. It ends
        // before the brass frame, whose stroke of width 5 would otherwise lose its outer half.
        const auto inside = canvas.Inside(LensOutline());
        canvas.Wash(Paint::Across(
            -100, 100, {glass.Faded(0.5), glass.Faded(0.14), glass.Faded(0.1), glass.Faded(0.45)}));
        for (double y = 66; y < 140; y += 11) {
            for (const double side : {-1.0, 1.0}) {
                const Shape prism = Shape()
                                        .Move({-104, side * (y - 8)})
                                        .Bend({0, side * (y + 12)}, {104, side * (y - 8)});
                canvas.Stroke(prism, glass.Faded(0.2), 7);
                canvas.Stroke(prism,
                              Paint::Across(-100, 100,
                                            {glass.Faded(0.3), kWhite.Faded(0.8), glass.Faded(0.2),
                                             glass.Faded(0.5)}),
                              1.4);
            }
        }
        for (double radius = 18; radius < 66; radius += 11) {
            canvas.Stroke(Shape::Circle(0, 0, radius),
                          Paint::Linear({-radius, -radius}, {radius, radius},
                                        {kWhite.Faded(0.5), glass.Faded(0.06), glass.Faded(0.35)}),
                          2);
        }
    }
    canvas.BothSides(
        [&] { canvas.Stroke("M 28 -130 C 78 -80 82 70 40 128", Mix(kBrass, kInk, 0.25), 3); });
    canvas.Stroke(LensOutline(), Brass(130), 5);
}

// Called after PaintLens, because the cap and the collar cover the ends of the glass.
void PaintLampStand(Canvas& canvas) {
    canvas.Fill("M -50 -128 Q -40 -156 -8 -162 L -8 -260 L 8 -260 L 8 -162 Q 40 -156 50 -128 Z",
                Brass(50));
    canvas.Fill(Shape::Ellipse(0, 306, 120, 20), kInk.Faded(0.5));
    canvas.Fill("M -58 146 C -30 176 -30 250 -76 300 Q 0 318 76 300 C 30 250 30 176 58 146 Z",
                Paint::Across(-70, 70, {kInk, Mix(kIron, kTeal, 0.5), kIron, kInk}));
    canvas.Fill(Shape::Box(-78, 124, 156, 14, 5), Brass(78));
    canvas.Fill(Shape::Box(-66, 138, 132, 12, 4), Brass(72));
    canvas.Fill(Shape::Box(-40, 208, 80, 9, 4), Brass(40));
}

Canvas EmptyRoom(const Weather& weather) {
    Canvas canvas;
    PaintSky(canvas, weather);
    PaintClouds(canvas, weather);
    PaintFarIslands(canvas, weather);
    PaintSea(canvas, weather);
    PaintBrokenPane(canvas);
    PaintGlazing(canvas);
    PaintWainscot(canvas);
    PaintDesk(canvas);
    return canvas;
}

void PaintLamp(Canvas& canvas, Colour glass) {
    const auto lamp = canvas.At(kLensCentre);
    // The burner goes in first so that the glass tints it.
    canvas.Fill("M -16 126 L -7 40 L -14 22 L 14 22 L 7 40 L 16 126 Z", Brass(24));
    PaintLens(canvas, glass);
    PaintLampStand(canvas);
}

}  // namespace

Canvas LampRoom() {
    Canvas canvas = EmptyRoom(kClearNight);
    // This wide glow lies behind the lamp, while the small glow and the flame come after PaintLamp
    // so that the glass does not cover them.
    canvas.Glow(kLensCentre, 420, Mix(kAmber, kCopper, 0.35).Faded(0.8));
    PaintLamp(canvas, kAmber);
    PaintCandleFlame(canvas);
    canvas.Glow(kLensCentre, 110, kAmber);
    // In picture coordinates: the burner's top, 22 below the lens centre at 258, is y = 280, where
    // the flame ends. A move of kLensCentre needs this path moved too.
    canvas.Fill("M 400 222 C 424 258 416 280 400 280 C 384 280 378 258 400 222 Z", kWhite);
    Finish(canvas);
    return canvas;
}

Canvas DarkLampRoom() {
    Canvas canvas = EmptyRoom(kStorm);
    PaintLamp(canvas, kGlass);
    canvas.Wash(kNight.Faded(0.3));
    Finish(canvas);
    return canvas;
}

Canvas Belfry() {
    // Blurring the storm picture sets it back as a distant view; the walls painted over it leave
    // an arch 540 wide.
    Canvas canvas = Picture(picture::kStorm).Blurred(2);
    canvas.Glow({400, 250}, 420, kMist.Faded(0.45));
    {
        const auto centred = canvas.At({400, 0});
        canvas.BothSides([&] {
            canvas.Fill(
                "M -1 0 L 400 0 L 400 600 L -1 600 L -1 500 L 270 500 L 270 260 "
                "C 270 110 140 30 -1 30 Z",
                Paint::Radial({0, 330}, 520, {kPlum, kIndigo, kInk}));
            canvas.Stroke("M 0 500 L 270 500 L 270 260 C 270 110 140 30 0 30",
                          Mix(kIndigo, kPeach, 0.3), 12);
            for (double y = 262; y < 500; y += 48) {
                canvas.Stroke(Shape::Segment({278, y}, {400, y}), kInk.Faded(0.4), 2);
            }
        });
        canvas.Fill(Shape::Box(-230, 92, 460, 30, 4),
                    Paint::Down(92, 122, {Mix(kWood, kBrass, 0.3), kWood}));
        canvas.Stroke("M 150 122 C 156 300 130 440 146 610", Mix(kPeach, kWood, 0.45), 6);
        // Turns the bell by 14 degrees about a point within the beam, which spans 92 to 122, so
        // that it seems to hang from there. The clapper goes first and the bell's body hides its
        // top.
        const auto swung = canvas.At({0, 108}, 1, 14);
        canvas.Fill(Shape::Circle(26, 244, 22), Mix(kBrass, kInk, 0.55));
        canvas.Fill(Shape::Box(-20, -10, 40, 50, 8), Brass(24));
        canvas.Fill(
            "M 0 30 C 60 30 66 70 70 120 C 74 170 90 196 116 218 Q 0 254 -116 218 "
            "C -90 196 -74 170 -70 120 C -66 70 -60 30 0 30 Z",
            Brass(112));
        canvas.Stroke("M -62 76 Q 0 88 62 76 M -88 188 Q 0 214 88 188", kCopper.Faded(0.6), 3);
        canvas.Stroke("M -114 218 Q 0 254 114 218", Brass(130), 10);
        canvas.Fill(Shape::Sparkle(0, 142, 26), kCopper.Faded(0.6));
    }
    Finish(canvas);
    return canvas;
}

Canvas FoxInTheLamp() {
    Canvas canvas = EmptyRoom(kStorm).Blurred(2);
    {
        const auto lamp = canvas.At({400, 240}, 1.55);
        for (int ray = 0; ray < 18; ++ray) {
            const auto light = canvas.AsLight();
            // Adding 0, 4 or 8 degrees to the even 20 makes the gaps between rays run 24, 24, 12.
            // `light` ends with each pass, so the lens painted afterwards is not drawn as light.
            const auto turned = canvas.At({}, 1, ray * 20 + ray % 3 * 4);
            canvas.Fill("M 0 0 L 340 -22 L 340 22 Z",
                        Paint::Across(0, 340, {kAmber.Faded(0.55), kAmber.Faded(0)}));
        }
        canvas.Glow({}, 330, Mix(kAmber, kCopper, 0.2));
        PaintLens(canvas, kAmber);
        PaintLampStand(canvas);
        // Scales multiply: 1.55 times 0.5 draws the fox at 0.775, in front of the lens.
        const auto fox = canvas.At({-8, -2}, 0.5);
        PaintWick(canvas, Face::Happy);
    }
    PaintMotes(canvas, {400, 250}, {360, 210}, 36);
    Finish(canvas);
    return canvas;
}

}  // namespace velmira::sample
