/*
 * Paints the icon from simple shapes, where the order matters because later ones cover earlier
 * ones.
 */
#include "shell/icon.h"

#include "platform/sketch.h"

namespace velmira {
namespace {

constexpr uint32_t kNightBlue = 0xFF2B2F6B;
constexpr uint32_t kMoonlight = 0xFFFFE9A8;
constexpr uint32_t kStarlight = 0xFFFFFFFF;

}  // namespace

std::vector<uint32_t> DrawIcon() {
    Sketch icon(kIconSize, 0);
    icon.RoundedBox({2, 2, 62, 62}, 14, kNightBlue);
    icon.Disc({30, 33}, 20, kMoonlight);
    // Painted in the tile's colour, off the moon's centre by 9 and -6, to leave a crescent.
    icon.Disc({39, 27}, 17, kNightBlue);
    icon.Line({45, 19}, {45, 31}, 2.5, kStarlight);
    icon.Line({39, 25}, {51, 25}, 2.5, kStarlight);
    return {icon.view().pixels.begin(), icon.view().pixels.end()};
}

}  // namespace velmira
