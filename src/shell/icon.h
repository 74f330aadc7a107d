#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"

namespace velmira {

inline constexpr Size kIconSize{64, 64};

// The window's icon, a crescent moon and a star on a night-blue tile, as 0xAARRGGBB pixels.
std::vector<uint32_t> DrawIcon();

}  // namespace velmira
