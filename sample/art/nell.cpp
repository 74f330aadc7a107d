/*
 * Draws the character Nell in two ways: a front view with a changeable face, and a small figure
 * seen from behind with a lantern. PaintNell stacks the helpers from back to front and tilts the
 * parts of the head together, while the coat and scarf stay upright. The Face value steers the
 * tilt, brows, eyes, cheeks and mouth. Where details are drawn wider than their part, an Inside
 * clip trims them, and the outline follows as a separate step so that they do not cover it.
 */
#include "sample/art/characters.h"
#include "sample/art/face.h"

namespace velmira::sample {
namespace {

constexpr Colour kSkin = Mix(kCream, kPeach, 0.38);
constexpr Colour kSkinShadow = Mix(kPeach, kRose, 0.3);
constexpr Colour kHairLight = Mix(kCopper, kPeach, 0.35);
constexpr Colour kHairShadow = Mix(kCopper, kOutline, 0.5);
constexpr Colour kCoatShadow = Mix(kAmber, kCopper, 0.42);
constexpr Colour kWool = Mix(kTeal, kGlass, 0.16);
constexpr Colour kWoolShadow = Mix(kTeal, kNight, 0.4);

// Used twice: PaintFace draws it as a shadow on the skin, shifted by 2 and 8, and PaintFringe as
// the hair itself. An edit changes both, so they keep matching.
constexpr const char* kFringe =
    "M -92 -52 C -100 -10 -98 40 -72 78 C -78 50 -76 20 -68 -4 C -64 -16 -60 -26 -54 -34 "
    "C -54 -26 -52 -19 -48 -13 C -38 -22 -28 -34 -23 -46 C -21 -30 -12 -14 2 -5 "
    "C 0 -14 2 -22 4 -28 C 8 -22 14 -17 21 -14 C 20 -26 24 -38 30 -48 C 38 -32 52 -18 68 -10 "
    "C 77 20 78 50 72 78 C 98 40 100 -10 92 -52 C 70 -110 -70 -110 -92 -52 Z";

void PaintCoat(Canvas& canvas) {
    const Paint cloth = Paint::Down(110, 440, {Mix(kAmber, kCream, 0.2), kAmber, kCoatShadow});
    canvas.BothSides([&] {
        Inked(canvas, "M 50 116 C 88 118 106 140 114 180 C 126 240 140 320 140 440 L 70 440 Z",
              Paint::Across(80, 135, {kCoatShadow, kAmber}));
        canvas.Stroke("M 104 296 Q 118 304 128 298 M 108 314 Q 118 318 124 315", kCoatShadow, 2.5);
    });
    const Shape body =
        "M -50 112 C -78 120 -88 150 -84 200 C -80 260 -98 350 -108 440 L 108 440 "
        "C 98 350 80 260 84 200 C 88 150 78 120 50 112 Z";
    Inked(canvas, body, cloth);
    {
        const auto inside = canvas.Inside(body);
        canvas.Fill(Shape::Ellipse(4, 134, 88, 46), kCoatShadow.Faded(0.7));
    }
    canvas.Stroke("M -8 150 C -10 250 -10 340 -8 440", kOutline, 2);
    for (const double y : {206.0, 258.0, 310.0, 362.0}) {
        canvas.Stroke(Shape::Segment({-30, y}, {12, y}), kHairShadow, 2.5);
        Inked(canvas, Shape::Box(-14, y - 12, 10, 24, 5), kCream);
    }
    canvas.BothSides([&] { Inked(canvas, Shape::Box(38, 330, 48, 20, 6), kCoatShadow); });
}

void PaintScarf(Canvas& canvas) {
    const Shape tail = "M 22 130 C 30 180 26 220 30 268 L 76 262 C 76 210 70 170 62 124 Z";
    // Six tassels from 33 to 73. Their lower ends rise by x / 8 to follow the slanted hem, so the
    // first ends at about 279 and the last at about 274. They start at 258, inside the tail, whose
    // fill then covers their tops.
    for (double x = 33; x < 76; x += 8) {
        canvas.Stroke(Shape::Segment({x, 258}, {x + 2, 283 - x / 8}), kOutline, 7);
        canvas.Stroke(Shape::Segment({x, 258}, {x + 2, 283 - x / 8}), kWool, 3.5);
    }
    canvas.Fill(tail, Paint::Down(140, 210, {kWoolShadow, kWool}));
    {
        const auto inside = canvas.Inside(tail);
        canvas.Stroke("M 20 232 L 84 225 M 20 248 L 84 241", kCream, 7);
    }
    canvas.Stroke(tail, kOutline, 2.4);
    Inked(canvas,
          "M -52 82 C -74 88 -78 112 -68 128 C -46 164 46 164 68 128 C 78 112 74 88 52 82 "
          "C 24 100 -24 100 -52 82 Z",
          Paint::Down(86, 140, {kWoolShadow, kWool, kWool}));
    canvas.Stroke("M -64 102 C -36 128 16 130 50 112 M -34 138 C 0 146 42 136 66 112", kWoolShadow,
                  2.6);
}

void PaintBackHair(Canvas& canvas) {
    Inked(canvas,
          "M -96 -50 C -116 0 -104 40 -122 74 C -116 76 -110 75 -106 72 C -106 96 -88 114 -60 116 "
          "L 60 116 C 88 114 106 96 106 72 C 110 75 116 76 122 74 C 104 40 116 0 96 -50 Z",
          Paint::Radial({0, 50}, 125, {kHairShadow, kHairShadow, kHairShadow, kCopper}));
    canvas.BothSides([&] { canvas.Stroke("M 99 24 C 101 56 96 86 80 104", kHairShadow, 2); });
}

void PaintMouth(Canvas& canvas, Face face) {
    // There is no default, so a new Face value would get no mouth until it has a case here.
    switch (face) {
        case Face::Calm: canvas.Stroke("M -11 57 Q 0 66 11 57", kOutline, 2.4); break;
        case Face::Happy:
            PaintOpenMouth(canvas, "M -16 52 Q 0 56 16 52 C 14 78 -14 78 -16 52 Z", {0, 71});
            break;
        case Face::Surprised:
            PaintOpenMouth(canvas, Shape::Ellipse(0, 63, 7.5, 10), {0, 73});
            break;
        case Face::Worried: canvas.Stroke("M -9 64 Q 0 57 9 64", kOutline, 2.4); break;
        case Face::Resolute: canvas.Stroke("M -10 61 Q 0 62 10 60", kOutline, 2.4); break;
    }
}

void PaintFace(Canvas& canvas, Face face) {
    const Shape skin =
        "M -80 -50 C -84 20 -74 52 -46 73 C -28 86 -10 91 0 91 C 10 91 28 86 46 73 "
        "C 74 52 84 20 80 -50 Z";
    canvas.Fill(skin, kSkin);
    {
        const auto inside = canvas.Inside(skin);
        const auto lowered = canvas.At({2, 8});
        canvas.Fill(kFringe, kSkinShadow.Faded(0.6));
    }
    canvas.Stroke(skin, kOutline, 2.2);
    PaintCheeks(canvas, {48, 47}, face == Face::Happy ? 0.6 : 0.4);
    canvas.BothSides([&] {
        for (const Spot freckle : {Spot{33, 45}, Spot{42, 49}, Spot{50, 44}}) {
            canvas.Fill(Shape::Circle(freckle.x, freckle.y, 1.3), kCopper.Faded(0.6));
        }
    });
    canvas.Stroke("M -2 42 Q 0 44 3 42", kCopper.Faded(0.7), 2);
    PaintMouth(canvas, face);
    // Moves the origin for the rest of the method, so the eyes come last; a shape added after them
    // would land 19 lower.
    const auto eyes = canvas.At({0, 19});
    PaintEyes(canvas, face, 37, {kTeal, kGlass});
}

void PaintFringe(Canvas& canvas) {
    Inked(canvas, kFringe, Paint::Down(-70, 70, {kHairShadow, kHairLight, kCopper, kCopper}));
    canvas.Stroke("M -54 -34 Q -50 -50 -42 -62 M -23 -46 L -18 -64 M 30 -48 L 28 -64", kHairShadow,
                  2);
    canvas.Stroke("M -80 -16 L -76 -30 M -40 -34 L -36 -43 M -7 -32 L -8 -44 M 54 -30 L 48 -38",
                  kPeach.Faded(0.8), 3);
}

void PaintCap(Canvas& canvas) {
    const auto tilted = canvas.At({0, 0}, 1, -4);
    // The bobble comes first and the crown covers its lower part.
    Inked(canvas, Shape::Circle(30, -152, 21),
          Paint::Radial({24, -160}, 34, {kWhite, kCream, kPeach}));
    const Shape crown = "M -96 -62 C -96 -122 -48 -146 4 -146 C 62 -146 100 -116 96 -62 Z";
    canvas.Fill(crown, Paint::Linear({-60, -140}, {70, -60}, {kWool, kWool, kWoolShadow}));
    {
        const auto inside = canvas.Inside(crown);
        for (double x = -80; x <= 80; x += 20) {
            // Nine ribs, 20 apart at the bottom, close up to 5 apart at the top, since 16 + x / 4
            // maps -80 to 80 onto -4 to 36. They run past the crown and are clipped.
            canvas.Stroke(Shape().Move({x, -70}).Bend({x, -122}, {16 + x / 4, -150}),
                          kWoolShadow.Faded(0.6), 2);
        }
    }
    canvas.Stroke(crown, kOutline, 2.4);
    const Shape brim =
        "M -101 -68 C -60 -104 60 -104 101 -68 C 107 -58 106 -44 100 -36 "
        "C 60 -70 -60 -70 -100 -36 C -106 -44 -107 -58 -101 -68 Z";
    canvas.Fill(brim, Paint::Across(-100, 100, {kCream, kCream, Mix(kCream, kMist, 0.45)}));
    {
        const auto inside = canvas.Inside(brim);
        for (double x = -96; x <= 96; x += 12) {
            canvas.Stroke(Shape::Segment({x * 0.96, -100}, {x, -34}), kMist.Faded(0.4), 2);
        }
    }
    canvas.Stroke(brim, kOutline, 2.4);
    Inked(canvas, Shape::Star(-58, -70, 11), kAmber);
}

}  // namespace

void PaintNell(Canvas& canvas, Face face) {
    const double tilt = face == Face::Happy ? 5 : face == Face::Worried ? -4 : 1;
    // Turning about (0, 90) and then moving back by 90 keeps the head's coordinates in line with
    // the body's, apart from the turn around the neck. Both handles must stay alive while `paint`
    // runs. At 5 degrees the bobble, 242 above the pivot, swings about 21 sideways, while the chin
    // at 91 barely moves.
    const auto withHead = [&](const std::function<void()>& paint) {
        const auto neck = canvas.At({0, 90}, 1, tilt);
        const auto head = canvas.At({0, -90});
        paint();
    };
    // The back hair needs its own pass: it must lie behind the coat, while the rest of the head
    // overlaps the scarf.
    withHead([&] { PaintBackHair(canvas); });
    PaintCoat(canvas);
    canvas.Fill(Shape::Box(-24, 70, 48, 40), kSkinShadow);
    PaintScarf(canvas);
    withHead([&] {
        PaintFace(canvas, face);
        PaintFringe(canvas);
        // Brows come after the fringe, whose locks reach over that height, so the expression stays
        // visible.
        PaintBrows(canvas, face, {38, -13}, Mix(kHairShadow, kOutline, 0.5));
        PaintCap(canvas);
    });
}

// Here the origin is on the ground and the figure about 105 units tall, unlike PaintNell, whose
// origin is in the face. `dimmed` takes colours halfway to `shadow`; the coat's right edge keeps
// its full amber, as the lantern hangs on that side.
void PaintNellFromBehind(Canvas& canvas, Colour shadow) {
    const auto dimmed = [&](Colour colour) { return Mix(colour, shadow, 0.5); };
    canvas.Stroke("M -6 -26 L -7 -3 M 6 -26 L 7 -3", shadow, 7);
    canvas.Stroke("M 9 -60 Q 18 -50 24 -44 M -9 -60 Q -17 -50 -18 -36", dimmed(kCoatShadow), 7);
    canvas.Fill("M -10 -66 C -15 -54 -17 -38 -21 -23 Q 0 -17 19 -23 C 16 -38 15 -54 10 -66 Z",
                Paint::Across(-20, 20, {dimmed(kCoatShadow), dimmed(kAmber), kAmber}));
    canvas.Fill("M -4 -68 C -18 -72 -26 -60 -42 -66 L -39 -56 C -24 -52 -16 -64 -4 -61 Z",
                dimmed(kWool));
    canvas.Fill(Shape::Box(-12, -70, 24, 9, 4), dimmed(kWool));
    canvas.Fill("M -14 -86 C -17 -78 -16 -74 -20 -69 Q 0 -63 16 -69 C 17 -76 16 -80 14 -86 Z",
                dimmed(kCopper));
    canvas.Fill("M -14 -86 C -14 -103 14 -103 14 -86 Z", dimmed(kWool));
    canvas.Fill(Shape::Box(-15.5, -88, 31, 6, 3), dimmed(kCream));
    canvas.Fill(Shape::Circle(-2, -101, 4), dimmed(kCream));
    canvas.Stroke("M 26 -43 L 26 -36 M 22 -36 L 30 -36 M 22 -25 L 30 -25", shadow, 2);
    canvas.Fill(Shape::Box(22, -35, 8, 9, 2), kCream);
    canvas.Glow({26, -31}, 40, kAmber.Faded(0.8));
}

Canvas NellSprite(Face face) {
    Canvas canvas(300, 560);
    {
        // At scale 0.92 the bobble's top comes to about y 15, and the coat's hem at 440 lands near
        // 579, past the canvas height of 560, so the picture's edge cuts the coat off.
        const auto placed = canvas.At({150, 174}, 0.92);
        PaintNell(canvas, face);
    }
    return canvas;
}

}  // namespace velmira::sample
