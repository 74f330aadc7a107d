#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace velmira {

// Times are milliseconds and names are those of sprites in the cache. Modes come straight from
// scenarios, so each of them may hold a value that has no name.

// Shows the new picture at once and holds it for the duration.
struct BltTransition {
    int duration = 0;
};

struct FadeTransition {
    int duration = 0;
};

// Follows the blue channel of a rule image: its bright pixels change first.
struct AlphaTransition {
    enum class Mode { TwoStage = 0, HardEdge = 1, SoftEdge = 2 };

    int duration = 0;
    Mode mode = Mode::TwoStage;
    std::string ruleImage;
    int softness = 255;  // width of the soft edge, in rule levels
};

// Looks through a shape, the pixels of an image that have some blue, in the middle of the screen.
struct WipeTransition {
    enum class Mode { Grow = 0, Shrink = 1 };

    int duration = 0;
    Mode mode = Mode::Grow;
    std::string shapeImage;
};

// The new picture grows out of the centre while it turns once.
struct RotateTransition {
    enum class Direction { Forward = 0, Reverse = 1 };

    int duration = 0;
    Direction direction = Direction::Forward;
};

// A cross-fade with a flash, element 0 of the sprite, and a chain of reflections, elements 1 to 11.
struct LensFlareTransition {
    enum class Side { Left = 0, Right = 1 };

    int duration = 0;
    std::string flareSprite;
    int flareStart = 0;
    int flareEnd = 0;
    Side side = Side::Left;
};

// The old picture shrinks into the centre. Both named modes swirl it on the way; no other does.
struct TwistTransition {
    enum class Mode { Swirl = 0, SwirlToo = 1 };

    int duration = 0;
    Mode mode = Mode::Swirl;
};

// The new picture bounces `count` times to (dx, dy) and back.
struct BoundTransition {
    enum class Mode { Shift = 0, Swell = 1, DampedShift = 10, DampedSwell = 11 };

    int duration = 0;
    Mode mode = Mode::Shift;
    int count = 0;
    int dx = 0;
    int dy = 0;
};

// The halves of the new picture slide in from opposite sides, meet and rattle.
struct KacchinTransition {
    enum class Mode { TopAndBottom = 0, LeftAndRight = 1 };

    int duration = 0;
    Mode mode = Mode::TopAndBottom;
};

// The old picture breaks into shards that tumble away.
struct GlassTransition {
    enum class Mode { Burst = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    int duration = 0;
    Mode mode = Mode::Burst;
};

struct FireTransition {
    int duration = 0;
};

struct WaterTransition {
    int duration = 0;
};

// The old picture turns into a flickering film, which is then squeezed away. Either name may be
// empty.
struct FilmTransition {
    std::string overlaySprite;
    std::string scratchSprite;
    int fadeIn = 0;
    int hold = 0;
    int shrink = 0;
};

// The picture turns like a revolving door that has the new picture on its back.
struct RotDoorTransition {
    enum class Mode { AboutY = 0, AboutX = 1, AboutZ = 2 };

    int duration = 0;
    Mode mode = Mode::AboutY;
};

// The old picture moves or zooms and leaves a trail while the new one fades in.
struct BlurTransition {
    enum class Mode {
        Shrink = 0,
        Grow = 1,
        Left = 2,
        Right = 3,
        Up = 4,
        Down = 5,
        GrowLeft = 10,
        GrowRight = 11,
        GrowUp = 12,
        GrowDown = 13,
    };

    int duration = 0;
    Mode mode = Mode::Shrink;
};

using NoTransition = std::monostate;

// One change from a picture to the next. This is the list of kinds, and a kind's number, from 1, is
// its place in it.
using Transition =
    std::variant<NoTransition, BltTransition, FadeTransition, AlphaTransition, WipeTransition,
                 RotateTransition, LensFlareTransition, TwistTransition, BoundTransition,
                 KacchinTransition, GlassTransition, FireTransition, WaterTransition,
                 FilmTransition, RotDoorTransition, BlurTransition>;

constexpr int kTransitionKinds = std::variant_size_v<Transition> - 1;

// Calls `each.template operator()<Record>()` for the record of every kind, in the order of their
// numbers. Checks and tables that need a row for each kind are built on it, so none can miss one.
template <typename Each>
constexpr void ForEachKind(Each&& each) {
    [&]<size_t... kinds>(std::index_sequence<kinds...>) {
        (each.template operator()<std::variant_alternative_t<kinds + 1, Transition>>(), ...);
    }
    (std::make_index_sequence<kTransitionKinds>());
}

// A record's number: its place in Transition. A type that is no kind doesn't compile.
template <typename Record>
consteval int TransitionKind() {
    constexpr int kind = [] {
        int found = 0;
        int number = 0;
        ForEachKind([&]<typename Kind>() {
            ++number;
            if (std::is_same_v<Record, Kind>) found = number;
        });
        return found;
    }();
    static_assert(kind > 0, "a kind of transition needs its place in the Transition variant");
    return kind;
}

template <typename Record>
constexpr int kTransitionKind = TransitionKind<Record>();

inline Transition Cut(int duration = 1) {
    return BltTransition{duration};
}
inline Transition Fade(int duration) {
    return FadeTransition{duration};
}

}  // namespace velmira
