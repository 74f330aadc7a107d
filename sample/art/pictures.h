#pragma once

#include <string_view>

#include "sample/art/canvas.h"

namespace velmira::sample {

// One of the full-screen pictures below, by its name in names.h. It is painted once, by the first
// thread that asks.
const Canvas& Picture(std::string_view name);

// Backgrounds.
Canvas HarbourAtDusk();
Canvas HarbourAtNight();
Canvas HarbourInStorm();
Canvas HarbourAtDawn();
Canvas Shore();
Canvas LampRoom();
Canvas DarkLampRoom();
Canvas Belfry();

// The story's illustrations.
Canvas StarFalling();
Canvas FoxInThePool();
Canvas FoxInTheLamp();
Canvas BeamOverTheSea();
Canvas TownOfLanterns();
Canvas FoxConstellation();

// The lighthouse on a clear night; `phase` from 0 to 1 is one turn of its lamp.
Canvas NightWatch(double phase);
Canvas TitlePicture();

}  // namespace velmira::sample
