#pragma once

#include "sample/art/canvas.h"
#include "sample/art/characters.h"

namespace velmira::sample {

inline constexpr Colour kOutline = Mix(kInk, kPlum, 0.38);

// Fills a shape and draws the characters' outline around it.
void Inked(Canvas& canvas, const Shape& shape, const Paint& paint, Colour line = kOutline);

struct EyeColours {
    Colour deep;
    Colour bright;
};

// Both eyes, `apart` to either side of the origin.
void PaintEyes(Canvas& canvas, Face face, double apart, EyeColours colours);
void PaintSleepingEyes(Canvas& canvas, double apart);
void PaintBrows(Canvas& canvas, Face face, Spot right, Colour colour);
void PaintCheeks(Canvas& canvas, Spot right, double strength);
void PaintOpenMouth(Canvas& canvas, const Shape& mouth, Spot tongue);

}  // namespace velmira::sample
