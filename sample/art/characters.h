#pragma once

#include "sample/art/canvas.h"

namespace velmira::sample {

enum class Face { Calm, Happy, Surprised, Worried, Resolute };

// Both are painted around the middle of the face; a head is about 200 units wide.
void PaintNell(Canvas& canvas, Face face);
void PaintWick(Canvas& canvas, Face face);
void PaintWickAsleep(Canvas& canvas);
// Nell from behind and about 100 units tall, standing on the origin with a lantern.
void PaintNellFromBehind(Canvas& canvas, Colour shadow);

// The sprites that stand in front of the backgrounds.
Canvas NellSprite(Face face);
Canvas WickSprite(Face face);

}  // namespace velmira::sample
