#pragma once

#include <array>

#include "sample/art/canvas.h"

namespace velmira::sample {

// The light and weather of an outdoor picture.
struct Weather {
    std::array<Colour, 5> sky;  // From the top of the picture to the horizon.
    Colour cloudShadow;
    Colour cloudLight;
    double cloudCover;
    double starlight;
    Colour shadow;    // What the land fades towards.
    double darkness;  // How far it has faded.
    double swell;
};

extern const Weather kDusk;
extern const Weather kClearNight;
extern const Weather kStorm;
extern const Weather kDawn;

// The line in which the sea mirrors everything above it.
inline constexpr int kHorizon = 380;

// Smooth noise from 0 to 1 with features about one unit wide, and finer ones on top.
double Noise(double x, double y, int octaves);
// 0 up to `from`, 1 from `to` on, and an S-curve between them.
double Ease(double value, double from, double to);
Colour InLightOf(const Weather& weather, Colour colour);

void PaintSky(Canvas& canvas, const Weather& weather, int horizon = kHorizon);
void PaintClouds(Canvas& canvas, const Weather& weather, int horizon = kHorizon);
void PaintSun(Canvas& canvas, Spot centre);
void PaintMoon(Canvas& canvas, Spot centre);
void PaintFallingStar(Canvas& canvas, Spot from, Spot head);
void PaintFarIslands(Canvas& canvas, const Weather& weather);
// Mirrors what has been painted above the horizon. The ripples repeat when `phase` reaches 1.
void PaintSea(Canvas& canvas, const Weather& weather, double phase = 0);
void PaintMotes(Canvas& canvas, Spot centre, Spot spread, int count);
// Lets the lights bloom and darkens the corners.
void Finish(Canvas& canvas);

}  // namespace velmira::sample
