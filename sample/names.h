/*
 * Keeps the names of pictures, props, music, sounds, films and chapters in one place, so that the
 * code that makes a file and the code that uses it cannot drift apart in spelling. The inner
 * namespaces let a constant's name recur: kStorm is a picture, a tune and a chapter, each with its
 * own string. Names that end up in the same data source must differ, because InstallFolder::Add
 * throws on a repeated one.
 */
#pragma once

#include <string>

#include "sample/art/characters.h"

// The names by which the scenarios know the title's files.
namespace velmira::sample {

namespace picture {
inline constexpr const char* kDusk = "BG_DUSK";
inline constexpr const char* kNight = "BG_NIGHT";
inline constexpr const char* kStorm = "BG_STORM";
inline constexpr const char* kDawn = "BG_DAWN";
inline constexpr const char* kShore = "BG_SHORE";
inline constexpr const char* kLampRoom = "BG_LAMP";
inline constexpr const char* kDarkRoom = "BG_DARK";
inline constexpr const char* kBelfry = "BG_BELFRY";
inline constexpr const char* kStarFalling = "CG_FALL";
inline constexpr const char* kPool = "CG_POOL";
inline constexpr const char* kFoxInLamp = "CG_LAMP";
inline constexpr const char* kBeam = "CG_BEAM";
inline constexpr const char* kLanterns = "CG_LANTERNS";
inline constexpr const char* kConstellation = "CG_STARS";
inline constexpr const char* kTitle = "TITLE";
}  // namespace picture

namespace prop {
inline constexpr const char* kBlank = "BLANK";
inline constexpr const char* kRaindrop = "RAINDROP";
inline constexpr const char* kStar = "STAR";
inline constexpr const char* kDriftwood = "DRIFTWOOD";
inline constexpr const char* kFrame = "FRAME";
inline constexpr const char* kLogbook = "LOGBOOK";
inline constexpr const char* kPoolRim = "POOL_RIM";
inline constexpr const char* kFlare = "FLARE";
inline constexpr const char* kStarShape = "SHAPE_STAR";
inline constexpr const char* kMistRule = "RULE_MIST";
inline constexpr const char* kSweepRule = "RULE_SWEEP";
// This name brings its own extension, so InstallFolder::Add keeps it as it is, while the names
// without a dot receive their source's default.
inline constexpr const char* kCursor = "STAR.CUR";
}  // namespace prop

// The number is the face's value in the enum, so the enumerator with value 0 gives NELL0.
// Reordering Face therefore renames the sprites.
inline std::string NellName(Face face) {
    return "NELL" + std::to_string(static_cast<int>(face));
}

inline std::string WickName(Face face) {
    return "WICK" + std::to_string(static_cast<int>(face));
}

// Starting at -1 makes the real plates count from 0, with Nell 0, Wick 1, Stranger 2 and Logbook
// 3, and leaves None outside that range. A new plate belongs at the end if the existing numbers
// are to stay.
enum class NamePlate { None = -1, Nell, Wick, Stranger, Logbook };

namespace music {
inline constexpr const char* kTitle = "M01";
inline constexpr const char* kHarbour = "M02";
inline constexpr const char* kStarlight = "M03";
inline constexpr const char* kStorm = "M04";
inline constexpr const char* kHomecoming = "M05";
}  // namespace music

namespace sound {
inline constexpr const char* kWaves = "WAVES";
inline constexpr const char* kRain = "RAIN";
inline constexpr const char* kThunder = "THUNDER";
inline constexpr const char* kBell = "BELL";
inline constexpr const char* kHorn = "HORN";
inline constexpr const char* kChime = "CHIME";
inline constexpr const char* kGlass = "GLASS";
}  // namespace sound

namespace movie {
// The films carry their extension in the name, so it is stored unchanged.
inline constexpr const char* kOpening = "OP.MPG";
inline constexpr const char* kEnding = "END.MPG";
inline constexpr const char* kNightWatch = "WATCH.MPG";
}  // namespace movie

namespace chapter {
inline constexpr const char* kStart = "START";
inline constexpr const char* kShore = "SHORE";
inline constexpr const char* kStorm = "STORM";
inline constexpr const char* kStay = "STAY";
inline constexpr const char* kHome = "HOME";
inline constexpr const char* kEncore = "ENCORE";
inline constexpr const char* kTour = "TOUR";
inline constexpr const char* kViewer = "CGVIEW";
}  // namespace chapter

}  // namespace velmira::sample
