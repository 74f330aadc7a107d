#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/geometry.h"
#include "platform/desktop_input.h"

namespace velmira {

class CFileJoin;
class Clock;

struct KeyState {
    bool down = false;
    bool pressed = false;  // went down in this frame
    bool repeat = false;   // with the press, 500 ms later, then every 100 ms
    uint32_t nextRepeatTime = 0;
    bool wentDown = false;
    bool wentUp = false;
};

enum class KeyMode { Pressed = 1, Down = 2, WentDown = 3, WentUp = 4, Repeat = 5 };

struct KeyDescriptor {
    Key key{};
    KeyMode mode{};
};

// Reads on. Off the message window's controls they finish typing a run, pass a click wait and
// page forward through the backlog. Anywhere, they stop the voice at MESVSTOP and ask the sound
// commands to skip: no voice starts, fades are cut short, and the waits for the music, for a voice
// and of SEWAIT end.
inline constexpr KeyDescriptor kAdvanceKeys[] = {
    {Key::Enter, KeyMode::Pressed},
    {Key::LeftButton, KeyMode::Pressed},
};

// Makes a running transition jump to its end, a camera move finish, a screen change's music skip
// its delay and fades, and the title's logo end its zoom.
inline constexpr KeyDescriptor kSkipKeys[] = {
    {Key::LeftButton, KeyMode::Pressed},
    {Key::RightButton, KeyMode::Pressed},
    {Key::Ctrl, KeyMode::Down},
    {Key::Enter, KeyMode::Pressed},
};

// Backs out of a menu or a reading mode.
inline constexpr KeyDescriptor kCancelKeys[] = {
    {Key::RightButton, KeyMode::Pressed},
    {Key::Escape, KeyMode::Pressed},
};

inline constexpr KeyDescriptor kCtrlHeld{Key::Ctrl, KeyMode::Down};

// What the player used last.
enum class InputType { Keyboard = 0, Mouse = 1 };

inline constexpr int kNoHit = -1;

// The keys and the mouse as they are in this frame, and the hit maps that tell which control lies
// under the mouse. The main window polls it once a frame; everyone else reads it.
class CInput {
public:
    // Input is ignored this long after an activation, so the activating click does nothing.
    static constexpr uint32_t kActivationDelay = 500;

    explicit CInput(Clock& clock) : mClock(clock) {}

    // Hit maps are read from `data`.
    [[nodiscard]] bool Initialize(DesktopInput& source, CFileJoin& data);
    void Release();

    void Poll();
    void Clear();
    void SetActive(bool active);
    void OnMouseWheel(int delta);

    bool CheckKey(KeyDescriptor descriptor) const;
    // True when any of the descriptors matches.
    bool CheckKeyTbl(std::span<const KeyDescriptor> table) const;

    const KeyState& key(Key key) const { return mKeys[key]; }
    Point mouse() const { return mMouse; }
    bool IsMouseInside() const;
    // Positive away from the player, 120 for a notch.
    int wheel() const { return mWheel; }
    // The mouse moved, the wheel turned, or a button changed or is held.
    bool mouseActivity() const { return mMouseActivity; }
    // A key of the keyboard other than Shift is down.
    bool keyActivity() const { return mKeyActivity; }
    InputType inputType() const { return mInputType; }

    // The map's value (0 to 255) under the mouse or at a point; kNoHit outside the picture or when
    // the map can't be read.
    int GetHitMapNo(std::string_view name);
    int GetHitMapNo(std::string_view name, int x, int y);
    [[nodiscard]] bool ReadHitMap(std::string_view name);

private:
    void PollKey(Key key, bool down, uint32_t now);

    Clock& mClock;
    DesktopInput* mSource = nullptr;
    CFileJoin* mData = nullptr;

    bool mActive = false;
    bool mSettling = false;
    uint32_t mActivationTime = 0;
    bool mButtonsSwapped = false;

    PerKey<KeyState> mKeys;
    Point mMouse;
    int mWheel = 0;
    int mPendingWheel = 0;
    bool mMouseActivity = false;
    bool mKeyActivity = false;
    InputType mInputType = InputType::Keyboard;

    std::map<std::string, Bytes, std::less<>> mHitMaps;  // rows top-down
};

}  // namespace velmira
