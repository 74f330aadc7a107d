#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/bytes.h"
#include "base/geometry.h"
#include "graphics/sprite_cache.h"

namespace velmira {

inline constexpr int kVariables = 2000;
// Variables below this belong to one play-through and go into its slots. The rest are the player's
// and go into the configuration file.
inline constexpr int kStoryVariables = 1000;
// Of string variables, image slots, music, effect and voice numbers, and select items alike.
inline constexpr int kTableSize = 256;
// The field of a name or a string variable in a save, its terminator included.
inline constexpr size_t kNameSize = 64;
inline constexpr size_t kMaxScenarioStateSize = size_t{1} << 20;

// One button of the choice screen.
struct SelectItem {
    std::string partsName;
    // Normal, cursor on, pressed, disabled, disabled with focus.
    std::array<int, 5> parts{};
    std::string hitMapName;
    // The control's id and hit index, and the choice's result.
    int id = 0;
    Point position;
    bool enabled = false;
    // Up, down, left, right, tab.
    std::array<int, 5> jumpTargets{};
};

// What scenario commands read and write. Every text is shorter than kNameSize.
struct GameState {
    std::array<int, kVariables> variables{};
    std::array<std::string, kTableSize> strings;
    std::array<SpriteHandle, kTableSize> images;
    std::array<std::string, kTableSize> musicList;
    // Handles of the sound-effect player; 0 is none.
    std::array<int, kTableSize> effects{};
    std::array<std::string, kTableSize> voiceList;
    std::string subtitle;
    std::array<SelectItem, kTableSize> selectItems;
    // The scenario screen's picture and place at the last load point; empty before the first.
    Bytes scenarioState;
    // The extras screen is replaying a scene, so the story's end returns there.
    bool sceneReplay = false;
};

}  // namespace velmira
