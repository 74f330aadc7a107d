/*
 * Draws the fox from back to front, so that each part covers the ones painted before it. The
 * shapes are given in the fox's own coordinates, with the origin inside the head. What At and
 * Inside return is kept in a local variable, and its scope decides which parts share a placement
 * or a clip. The face chooses the head's tilt, the set of the ears and the mouth, while the
 * sleeping pose puts the same ears, skull and muzzle on a different body. WickSprite places the
 * sitting fox on a canvas and adds a glow and sparkles.
 */
#include "sample/art/characters.h"
#include "sample/art/face.h"

namespace velmira::sample {
namespace {

// The shadow colour is mixed from this one, so a change here carries over to the shaded parts.
constexpr Colour kFur = Mix(kWhite, kCream, 0.6);
constexpr Colour kFurShadow = Mix(kFur, kMist, 0.5);
constexpr Colour kFurLine = Mix(kIndigo, kPlum, 0.5);

void PaintTail(Canvas& canvas) {
    const Shape tail =
        "M 30 196 C 110 222 176 176 178 104 C 179 84 175 68 168 54 L 180 56 "
        "C 170 26 146 12 152 -30 C 118 -10 98 18 96 50 L 88 40 C 80 70 90 98 84 122 "
        "C 78 144 58 152 36 150 Z";
    canvas.Fill(tail, Paint::Linear({50, 200}, {150, 40}, {kFurShadow, kFur, kFur}));
    {
        // The clip keeps the coloured tip within the tail, so only the zigzag edge of this patch
        // has to be exact and its other sides may overshoot. The block ends the clip before the
        // outline is stroked, because half of the line's width lies outside the shape.
        const auto inside = canvas.Inside(tail);
        canvas.Fill(
            "M 70 84 L 104 104 L 110 80 L 132 108 L 142 82 L 162 104 L 190 70 L 190 -40 "
            "L 70 -40 Z",
            Paint::Down(-20, 105, {kCream, kAmber, Mix(kAmber, kRose, 0.35)}));
    }
    canvas.Stroke(tail, kFurLine, 2.4);
    canvas.Fill(Shape::Sparkle(134, 48, 12), kWhite);
    canvas.Fill(Shape::Sparkle(154, 72, 6), kWhite);
}

void PaintBody(Canvas& canvas) {
    canvas.BothSides([&] {
        Inked(canvas, "M 30 124 C 72 128 80 178 62 198 L 20 198 Z",
              Paint::Down(120, 200, {kFur, kFurShadow}), kFurLine);
        Inked(canvas, Shape::Ellipse(56, 198, 21, 11), kFur, kFurLine);
    });
    // Painted after the haunches, whose inner edges it hides.
    Inked(canvas, "M -34 56 C -54 100 -54 160 -36 198 L 36 198 C 54 160 54 100 34 56 Z",
          Paint::Down(60, 200, {kFurShadow, kFur, kFur, kFurShadow}), kFurLine);
    canvas.BothSides([&] {
        // The path ends without Z, so there is no outline across the top, where the leg runs into
        // the body.
        const Shape leg = "M 36 136 C 36 160 30 178 31 192 C 38 212 0 214 4 194 L 5 150";
        Inked(canvas, leg, Paint::Down(150, 210, {kFur, kFur, kAmber}), kFurLine);
        canvas.Stroke("M 14 201 L 14 207 M 23 201 L 23 207", kFurLine, 1.6);
    });
    Inked(canvas,
          "M -40 62 C -52 80 -50 98 -42 112 L -34 102 C -32 116 -24 126 -16 132 L -13 122 "
          "Q -8 136 0 144 Q 8 136 13 122 L 16 132 C 24 126 32 116 34 102 L 42 112 "
          "C 50 98 52 80 40 62 Z",
          Paint::Down(66, 112, {kFurShadow, kWhite}), kFurLine);
}

void PaintEars(Canvas& canvas, double droop) {
    canvas.BothSides([&] {
        // The ear's shapes are relative to its base, so a larger angle tips it outwards about that
        // point. A droop of 40 gives 60, and one of -10 gives 10, which is nearly upright.
        const auto ear = canvas.At({50, -42}, 1, 20 + droop);
        Inked(canvas, "M -34 6 C -36 -40 -20 -78 2 -102 C 28 -74 42 -36 34 14 Z",
              Paint::Down(-100, -20, {Mix(kAmber, kRose, 0.3), kAmber, kFur, kFur}), kFurLine);
        canvas.Fill("M -19 -4 C -20 -32 -11 -56 2 -73 C 17 -54 24 -30 20 0 Z",
                    Paint::Down(-70, 0, {kRose, kPeach}));
        canvas.Fill("M -21 0 L -14 -30 L -6 -17 L 2 -38 L 8 -17 L 17 -27 L 22 4 Z", kFur);
    });
}

void PaintSkull(Canvas& canvas) {
    // The tuft on top is lopsided, so the whole outline is written out instead of one half for
    // BothSides. It reaches down to y 76 and so overlaps the torso, which begins at 56.
    Inked(canvas,
          "M -10 -70 Q -8 -82 4 -90 Q 2 -80 6 -74 Q 12 -80 22 -80 Q 18 -74 18 -69 "
          "C 56 -64 78 -40 84 -8 C 88 6 98 16 112 20 Q 104 28 94 30 Q 98 38 106 42 "
          "C 76 62 40 76 0 76 C -40 76 -76 62 -106 42 Q -98 38 -94 30 Q -104 28 -112 20 "
          "C -98 16 -88 6 -84 -8 C -78 -44 -52 -68 -10 -70 Z",
          Paint::Down(-70, 78, {kCream, kFur, kWhite, kFur, Mix(kFur, kFurShadow, 0.6)}), kFurLine);
    canvas.Fill(Shape::Sparkle(0, -36, 19), Mix(kAmber, kCopper, 0.12));
    PaintCheeks(canvas, {60, 38}, 0.45);
}

// A happy face passes through both tests: it gets the open mouth here and then, from the last
// branch below, the smile line on top of it.
void PaintMuzzle(Canvas& canvas, Face face) {
    if (face == Face::Happy) {
        PaintOpenMouth(canvas, "M -13 47 Q -5 49 0 42 Q 5 49 13 47 C 12 70 -12 70 -13 47 Z",
                       {0, 62});
    }
    if (face == Face::Surprised) {
        PaintOpenMouth(canvas, Shape::Ellipse(0, 53, 6, 8), {0, 62});
    } else if (face == Face::Worried) {
        canvas.Stroke("M 0 36 L 0 46 M -10 53 Q 0 41 10 53", kOutline, 2.2);
    } else {
        canvas.BothSides([&] { canvas.Stroke("M 0 36 L 0 41 C 4 50 14 50 18 42", kOutline, 2.2); });
    }
    // The nose reaches down to y 39 and the mouth lines start at 36, so it must come after them to
    // hide their upper ends.
    canvas.Fill("M -8 30 Q 0 26 8 30 Q 7 37 0 39 Q -7 37 -8 30 Z", kOutline);
    canvas.Fill(Shape::Ellipse(-2, 30.5, 2.6, 1.2), kWhite.Faded(0.7));
}

}  // namespace

void PaintWick(Canvas& canvas, Face face) {
    PaintTail(canvas);
    PaintBody(canvas);
    const auto head = canvas.At({0, 0}, 1, face == Face::Happy ? -8 : face == Face::Calm ? -4 : 0);
    PaintEars(canvas, face == Face::Worried ? 40 : face == Face::Surprised ? -10 : 0);
    PaintSkull(canvas);
    PaintMuzzle(canvas, face);
    PaintBrows(canvas, face, {40, -22}, Mix(kAmber, kCopper, 0.3));
    // The brows are already painted, so this shift lowers the eyes alone.
    const auto eyes = canvas.At({0, 10});
    PaintEyes(canvas, face, 40, {kCopper, kAmber});
}

void PaintWickAsleep(Canvas& canvas) {
    Inked(canvas, "M -10 96 C -10 -30 90 -62 160 -44 C 230 -24 250 50 214 100 Z",
          Paint::Down(-50, 90, {kWhite, kFur, kFurShadow}), kFurLine);
    canvas.Stroke("M 128 50 C 122 10 156 -8 188 6", kFurShadow, 3);
    Inked(canvas, Shape::Ellipse(-52, 82, 30, 14), Paint::Across(-80, -30, {kAmber, kFur}),
          kFurLine);
    {
        // The block ends the head's tilt before the tail is painted. The tail comes last because
        // it curls in front of the sleeping fox.
        const auto head = canvas.At({0, 0}, 1, -10);
        PaintEars(canvas, 16);
        PaintSkull(canvas);
        PaintMuzzle(canvas, Face::Calm);
        const auto eyes = canvas.At({0, 8});
        PaintSleepingEyes(canvas, 40);
    }
    const Shape tail =
        "M 228 22 C 256 80 206 134 116 136 C 90 136 72 134 56 128 L 58 138 "
        "C 26 130 0 110 -30 104 C -6 80 28 66 62 64 L 58 54 C 100 46 130 62 166 60 "
        "C 190 58 204 44 206 30";
    canvas.Fill(tail, Paint::Down(50, 140, {kWhite, kFur, kFurShadow}));
    {
        const auto inside = canvas.Inside(tail);
        canvas.Fill("M 84 40 L 108 70 L 84 80 L 112 98 L 86 110 L 104 140 L -40 140 L -40 40 Z",
                    Paint::Across(-30, 110, {kCream, kAmber, Mix(kAmber, kRose, 0.35)}));
    }
    canvas.Stroke(tail, kFurLine, 2.4);
    canvas.Fill(Shape::Sparkle(48, 96, 12), kWhite);
}

Canvas WickSprite(Face face) {
    Canvas fox(360, 400);
    {
        // The origin lies left of the canvas's middle to leave room for the tail: its edge at x
        // 180 lands at 150 + 180 * 0.82 = 297.6, and the cheek at -112 lands at about 58.
        const auto placed = fox.At({150, 172}, 0.82);
        PaintWick(fox, face);
    }
    Canvas canvas = fox.Halo(16, kAmber.Faded(0.75));
    canvas.Draw(fox);
    canvas.Fill(Shape::Sparkle(44, 262, 10), kCream);
    canvas.Fill(Shape::Sparkle(66, 298, 5), kAmber);
    canvas.Fill(Shape::Sparkle(296, 112, 8), kCream);
    canvas.Fill(Shape::Sparkle(322, 168, 5), kAmber);
    return canvas;
}

}  // namespace velmira::sample
