/*
 * Paints eyes, brows, cheeks and mouths onto a canvas whose origin the caller has set. Paired
 * features are described once, for the right-hand side, and mirrored about x = 0, so the origin
 * must lie on the middle line of the face. The expression picks the outlines of the eyes and the
 * tilt and height of the brows.
 */
#include "sample/art/face.h"

namespace velmira::sample {
namespace {

// The right eye; the left one is its mirror image but for the highlights.
struct EyeShape {
    const char* white;
    const char* lashes;
    // Surprised eyes take 0.8: the iris then reaches 18.5 * 0.8 = 14.8 units up while the white
    // reaches 21, so white shows all round it.
    double irisScale;
};

EyeShape ShapeOf(Face face) {
    switch (face) {
        case Face::Surprised:
            return {"M -18 0 C -18 -28 20 -28 20 0 C 20 26 -18 26 -18 0 Z",
                    "M -19 -3 C -17 -32 17 -31 21 -11 L 27 -12 L 21 -1 C 17 -26 -14 -26 -19 -3 Z",
                    0.8};
        case Face::Worried:
            return {"M -18 -5 C -12 -22 14 -16 21 1 C 20 24 -20 25 -18 -5 Z",
                    "M -19 -5 C -13 -26 11 -21 20 -7 L 27 -4 L 21 3 C 13 -14 -11 -20 -19 -5 Z", 1};
        case Face::Resolute:
            return {"M -18 -5 C -10 -17 12 -23 21 -8 C 22 25 -18 25 -18 -5 Z",
                    "M -19 -5 C -11 -21 10 -26 20 -15 L 27 -16 L 22 -4 C 13 -20 -8 -16 -19 -5 Z",
                    1};
        default:
            return {"M -18 -2 C -14 -24 16 -24 21 -3 C 21 25 -18 25 -18 -2 Z",
                    "M -19 -3 C -15 -28 14 -27 20 -12 L 27 -13 L 22 0 C 15 -21 -12 -22 -19 -3 Z",
                    1};
    }
}

void PaintOpenEye(Canvas& canvas, const EyeShape& shape, EyeColours colours) {
    canvas.Fill(shape.white, Paint::Down(-20, 0, {Mix(kWhite, kMist, 0.6), kWhite}));
    {
        // The clip is set before the scale, so the white's outline keeps its size and only the
        // iris and pupil shrink. Both end with the block, as the lashes reach beyond the white.
        const auto inside = canvas.Inside(shape.white);
        const auto iris = canvas.At({0, 0}, shape.irisScale);
        const Shape disc = Shape::Ellipse(0, 0, 14, 18.5);
        canvas.Fill(disc, Paint::Down(-16, 17, {kNight, colours.deep, colours.bright}));
        canvas.Stroke(disc, kOutline, 1.4);
        canvas.Fill(Shape::Ellipse(0, -2, 6.5, 9), kInk.Faded(0.85));
    }
    canvas.Fill(shape.lashes, kOutline);
    canvas.Stroke(shape.lashes, kOutline, 1);
}

}  // namespace

void Inked(Canvas& canvas, const Shape& shape, const Paint& paint, Colour line) {
    canvas.Fill(shape, paint);
    canvas.Stroke(shape, line, 2.4);
}

// `apart` is the distance from the middle of the face to each eye, so the eyes lie twice that far
// from each other.
void PaintEyes(Canvas& canvas, Face face, double apart, EyeColours colours) {
    canvas.BothSides([&] {
        const auto eye = canvas.At({apart, 0});
        if (face == Face::Happy) {
            canvas.Stroke("M -16 6 C -10 -13 12 -13 19 6", kOutline, 4.5);
            canvas.Stroke("M 15 -1 L 23 -3", kOutline, 3);
        } else {
            PaintOpenEye(canvas, ShapeOf(face), colours);
        }
    });
    // The highlights stay out of the mirroring so that they sit on the same side of both eyes:
    // with `apart` 40 the larger ones are at x = -45 and 35, not -35 and 35.
    if (face != Face::Happy) {
        for (const double x : {-apart, apart}) {
            canvas.Fill(Shape::Circle(x - 5, -6, 4.6), kWhite);
            canvas.Fill(Shape::Circle(x + 6, 8, 2.2), kWhite.Faded(0.9));
        }
    }
}

void PaintSleepingEyes(Canvas& canvas, double apart) {
    canvas.BothSides([&] {
        const auto eye = canvas.At({apart, 0});
        canvas.Stroke("M -16 4 C -8 16 11 15 19 1 M 15 7 L 22 10", kOutline, 4);
    });
}

void PaintBrows(Canvas& canvas, Face face, Spot right, Colour colour) {
    // As y grows downwards, a positive tilt lowers the outer end of the brow and raises the inner
    // one, and the lift below is subtracted from y.
    const double tilt = face == Face::Worried ? 20 : face == Face::Resolute ? -15 : 2;
    const double lift = face == Face::Surprised ? 7 : face == Face::Resolute ? -3 : 0;
    canvas.BothSides([&] {
        const auto brow = canvas.At({right.x, right.y - lift}, 1, tilt);
        canvas.Fill("M -15 1 Q 0 -8 16 2 Q 0 -2 -15 3 Z", colour);
        canvas.Stroke("M -15 1 Q 0 -8 16 2 Q 0 -2 -15 3 Z", colour, 1);
    });
}

void PaintCheeks(Canvas& canvas, Spot right, double strength) {
    canvas.BothSides([&] {
        const auto cheek = canvas.At(right);
        const auto flat = canvas.Stretched(1, 0.62);
        const Colour blush = kRose.Faded(strength);
        canvas.Fill(Shape::Circle(0, 0, 24),
                    Paint::Radial({}, 24, {blush, blush.Faded(0.7), blush.Faded(0)}));
    });
}

void PaintOpenMouth(Canvas& canvas, const Shape& mouth, Spot tongue) {
    canvas.Fill(mouth, Mix(kCopper, kOutline, 0.5));
    {
        const auto inside = canvas.Inside(mouth);
        canvas.Fill(Shape::Ellipse(tongue.x, tongue.y, 11, 8), kRose);
    }
    // Drawn last and outside the clip, so the line keeps its full width and covers the cut edge of
    // the tongue.
    canvas.Stroke(mouth, kOutline, 2);
}

}  // namespace velmira::sample
