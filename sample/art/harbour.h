#pragma once

#include "sample/art/scenery.h"

namespace velmira::sample {

// The middle of the lighthouse's lamp.
inline constexpr Spot kLamp{640, 158};

// These stand on the horizon, so that the sea mirrors them.
void PaintHeadland(Canvas& canvas, const Weather& weather);
void PaintTown(Canvas& canvas, const Weather& weather, double windowsLit);
void PaintFerry(Canvas& canvas, const Weather& weather, double x);
void PaintTownLanterns(Canvas& canvas);

// `sweep` runs from -1 (pointing left) through 0 (at the viewer) to 1.
void PaintBeam(Canvas& canvas, Spot lamp, double sweep);
// The jetty and rowing boat at the bottom of the picture.
void PaintJetty(Canvas& canvas, const Weather& weather);

}  // namespace velmira::sample
