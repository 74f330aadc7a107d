#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/geometry.h"
#include "graphics/pixel.h"

namespace velmira {

inline constexpr int kNoCtrl = -1;

enum class CtrlType { Button = 1, Check = 2, Scroll = 3, Image = 100 };

// Which of its pictures a control shows.
enum class CtrlState { Normal = 0, Focused = 1, Pressed = 2, Disabled = 3, DisabledFocused = 4 };
inline constexpr int kCtrlStates = 5;

// One sprite element for each CtrlState.
using StateParts = std::array<int, kCtrlStates>;

enum class JumpDirection { Up = 0, Down = 1, Left = 2, Right = 3, Tab = 4 };
inline constexpr int kJumpDirections = 5;

// The id of the control that gets the focus, for each JumpDirection.
using JumpRow = std::array<int, kJumpDirections>;
inline constexpr JumpRow kNoJumps = {kNoCtrl, kNoCtrl, kNoCtrl, kNoCtrl, kNoCtrl};
inline constexpr int kMaxJumpRows = 256;

// A slider with any other value has no thumb, and the mouse sets it to 0.
enum class Orientation : int32_t { Horizontal = 0, Vertical = 1 };

struct ButtonRecord {
    StateParts parts{};
    bool blend = true;
};

struct CheckRecord {
    StateParts parts{};
    StateParts checkedParts{};
    bool checked = false;
};

struct ScrollRecord {
    StateParts trackParts{};
    StateParts thumbParts{};
    int value = 0;
    Orientation orientation = Orientation::Horizontal;
    int minimum = 0;  // The value at the left or top end; may be above the maximum.
    int maximum = 100;
    int startMargin = 0;  // Pixels at each end that the thumb's centre does not enter.
    int endMargin = 0;
};

struct ImageRecord {
    int part = 0;
};

// Describes a control to CBaseGame::MakeControl.
struct ControlRecord {
    std::string partsName{};
    std::string hitMapName{};  // Empty: the control's own rectangle is tested instead.
    int id = 0;
    int hitNo = 0;
    bool show = true;
    bool enable = true;
    Point pos{};
    Pixel colour = kNoTint;
    bool enterSound = true;
    bool cursorSound = true;
    // A key tries the first `jumpCount` rows of alternatives in order; the other rows are only
    // kept. The rows after those given hold 0.
    int jumpCount = 1;
    std::vector<JumpRow> jumps{kNoJumps};
    bool cancelType = false;  // Deciding plays the cancel sound.
    std::variant<ButtonRecord, CheckRecord, ScrollRecord, ImageRecord> kind{};
};

}  // namespace velmira
