#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace velmira {

class ByteReader;
class ByteWriter;

// Periods and fades are milliseconds, distances pixels. Directions and modes come straight from
// scenarios, so each of them may hold a value that has no name.

// Turns the picture about its centre.
struct RotationSetup {
    enum class Direction { CounterClockwise = 0, Clockwise = 1 };

    int period = 0;
    int loops = 0;  // 0 turns for ever
    Direction direction = Direction::CounterClockwise;
};

// Moves the picture along a path, which takes the place of the layer's position.
struct ScrollSetup {
    static constexpr size_t kMaxKeys = 16;

    struct Key {
        int x = 0;
        int y = 0;
        int z = 0;
    };

    int period = 0;
    bool loop = false;
    bool smooth = false;
    std::vector<Key> keys;  // 1 to kMaxKeys
};

// Bends the picture with sine waves that swell after Play and die down after Stop.
struct RasterSetup {
    enum class Mode { Horizontal = 0, Vertical = 1, Both = 2 };

    int fadeIn = 0;
    int fadeOut = 0;
    int wavePeriod = 0;
    int amplitude = 0;
    Mode mode = Mode::Horizontal;
};

// Lets copies of a sprite fall in front of the picture and behind it.
struct RainSetup {
    static constexpr size_t kMaxNameLength = 187;

    int fallPeriod = 0;
    int dropCount = 0;
    int sway = 0;
    int wind = 0;  // positive blows to the right; slants a drop by this percentage of its length
    std::string spriteName;
};

// Burns over or behind the picture. Columns are those of a fire that is 800 wide.
struct FireSetup {
    int baseHeat = 10000;
    int centreColumn = 400;
    int spanWidth = 800;
    bool inFront = true;
};

using NoAction = std::monostate;

// What an action does. The index of the alternative is the type number in saved games.
using ActionSetup =
    std::variant<NoAction, RotationSetup, ScrollSetup, RasterSetup, RainSetup, FireSetup>;

inline constexpr size_t kActionSetupSize = 208;

// Whether the keys or the name fit into a saved record.
bool FitsRecord(const ActionSetup& setup);

// The setup must fit.
void WriteActionSetup(ByteWriter& out, const ActionSetup& setup);
// Throws FormatError for an unknown type or a key count out of range.
ActionSetup ReadActionSetup(ByteReader& in);

}  // namespace velmira
