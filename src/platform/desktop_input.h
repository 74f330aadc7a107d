#pragma once

#include <array>
#include <cstddef>

#include "base/geometry.h"

namespace velmira {

// The keys and mouse buttons that the game knows.
enum class Key {
    LeftButton,
    RightButton,
    Enter,
    Escape,
    Ctrl,
    Space,
    Tab,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Z,
    X,
    LeftAlt,
    RightAlt,
    Shift,
};

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::Shift) + 1;

constexpr bool IsMouseButton(Key key) {
    return key == Key::LeftButton || key == Key::RightButton;
}

// One value for each key.
template <class T>
class PerKey {
public:
    T& operator[](Key key) { return mValues[static_cast<size_t>(key)]; }
    const T& operator[](Key key) const { return mValues[static_cast<size_t>(key)]; }

private:
    std::array<T, kKeyCount> mValues{};
};

struct InputSample {
    PerKey<bool> down;
    Point pointer;  // client coordinates; may lie outside the window
};

// Keyboard and mouse, as something to poll.
class DesktopInput {
public:
    virtual ~DesktopInput() = default;

    // The state for one poll. However short a press was, one sample shows it.
    virtual InputSample Sample() = 0;
    // Forgets the presses that are over and that no sample has shown yet.
    virtual void DiscardPresses() = 0;
    // True when the samples' right button is the player's primary one.
    virtual bool ButtonsSwapped() const = 0;
};

}  // namespace velmira
