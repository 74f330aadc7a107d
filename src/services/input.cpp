#include "services/input.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/trace.h"
#include "platform/clock.h"
#include "resources/file_join.h"

namespace velmira {
namespace {

constexpr uint32_t kFirstRepeatDelay = 500;
constexpr uint32_t kRepeatInterval = 100;

constexpr size_t kMaxHitMaps = 256;
constexpr size_t kHitMapSize = size_t{kScreenWidth} * kScreenHeight;

// Shift only hurries the reading, past text that has been read and through the message window's
// slide, so it doesn't take the controls from the mouse.
constexpr bool IsKeyActivity(Key key) {
    return !IsMouseButton(key) && key != Key::Shift;
}

// Holds across the wrap-around of the clock.
bool HasReached(uint32_t now, uint32_t time) {
    return static_cast<int32_t>(now - time) >= 0;
}

// A hit map is an 8-bit bitmap file of the screen's size with a full palette.
std::optional<Bytes> DecodeHitMap(ByteView file) {
    constexpr size_t kWidthOffset = 18;
    constexpr size_t kPixelOffset = 1078;
    if (file.size() < kPixelOffset + kHitMapSize) return std::nullopt;

    ByteReader in(file);
    in.Seek(kWidthOffset);
    const int width = in.I32();
    const int height = in.I32();
    in.Skip(sizeof(uint16_t));  // planes
    const int bitsPerPixel = in.U16();
    const bool topDown = height == -kScreenHeight;
    if (bitsPerPixel != 8 || width != kScreenWidth || (height != kScreenHeight && !topDown)) {
        return std::nullopt;
    }

    Bytes map(kHitMapSize);
    in.Seek(kPixelOffset);
    for (int row = 0; row < kScreenHeight; ++row) {
        const int y = topDown ? row : kScreenHeight - 1 - row;
        std::ranges::copy(in.Take(kScreenWidth), map.begin() + y * kScreenWidth);
    }
    return map;
}

}  // namespace

bool CInput::Initialize(DesktopInput& source, CFileJoin& data) {
    TRACE_CALL();
    Release();
    mSource = &source;
    mData = &data;
    mButtonsSwapped = source.ButtonsSwapped();
    mInputType = InputType::Keyboard;
    SetActive(true);
    return true;
}

void CInput::Release() {
    TRACE_CALL();
    mHitMaps.clear();
}

void CInput::SetActive(bool active) {
    TRACE_CALL();
    Clear();
    mActive = active;
    mSettling = active;
    mActivationTime = mClock.Now();
}

void CInput::Clear() {
    TRACE_CALL();
    mKeys = {};
    mWheel = 0;
    mPendingWheel = 0;
}

void CInput::OnMouseWheel(int delta) {
    TRACE_CALL();
    mPendingWheel = delta;
}

void CInput::Poll() {
    TRACE_CALL();
    const uint32_t now = mClock.Now();
    mSettling = mSettling && now - mActivationTime < kActivationDelay;
    if (!mActive || mSettling) {
        mSource->DiscardPresses();
        Clear();
        return;
    }

    const PerKey<KeyState> previous = mKeys;
    InputSample sample = mSource->Sample();
    if (mButtonsSwapped) std::swap(sample.down[Key::LeftButton], sample.down[Key::RightButton]);

    mKeyActivity = false;
    for (size_t index = 0; index < kKeyCount; ++index) {
        const auto key = static_cast<Key>(index);
        PollKey(key, sample.down[key], now);
        mKeyActivity |= sample.down[key] && IsKeyActivity(key);
    }

    const bool moved = std::exchange(mMouse, sample.pointer) != sample.pointer;
    mWheel = std::exchange(mPendingWheel, 0);
    mMouseActivity = moved || mWheel != 0;
    for (const Key button : {Key::LeftButton, Key::RightButton}) {
        if (!IsMouseInside()) mKeys[button] = {};
        mMouseActivity |= mKeys[button].down || previous[button].down;
    }

    if (mInputType == InputType::Keyboard) {
        if (mMouseActivity) mInputType = InputType::Mouse;
    } else if (mKeyActivity) {
        mInputType = InputType::Keyboard;
    }
}

void CInput::PollKey(Key key, bool down, uint32_t now) {
    KeyState& state = mKeys[key];
    state.pressed = state.wentDown = state.repeat = down && !state.down;
    state.wentUp = !down && state.down;
    state.down = down;

    if (!down) {
        state.nextRepeatTime = 0;
    } else if (state.pressed) {
        state.nextRepeatTime = now + kFirstRepeatDelay;
    } else if (HasReached(now, state.nextRepeatTime)) {
        state.repeat = true;
        state.nextRepeatTime = now + kRepeatInterval;
    }
}

bool CInput::CheckKey(KeyDescriptor descriptor) const {
    const KeyState& state = mKeys[descriptor.key];
    switch (descriptor.mode) {
        case KeyMode::Pressed: return state.pressed;
        case KeyMode::Down: return state.down;
        case KeyMode::WentDown: return state.wentDown;
        case KeyMode::WentUp: return state.wentUp;
        case KeyMode::Repeat: return state.repeat;
    }
    return false;
}

bool CInput::CheckKeyTbl(std::span<const KeyDescriptor> table) const {
    TRACE_CALL();
    return std::ranges::any_of(table, [this](KeyDescriptor entry) { return CheckKey(entry); });
}

bool CInput::IsMouseInside() const {
    return kScreenRect.Contains(mMouse);
}

int CInput::GetHitMapNo(std::string_view name) {
    return GetHitMapNo(name, mMouse.x, mMouse.y);
}

int CInput::GetHitMapNo(std::string_view name, int x, int y) {
    TRACE_CALL();
    if (!kScreenRect.Contains({x, y}) || !ReadHitMap(name)) return kNoHit;
    std::erase_if(mHitMaps, [name](const auto& entry) { return entry.first != name; });
    return mHitMaps.begin()->second[y * kScreenWidth + x];
}

bool CInput::ReadHitMap(std::string_view name) {
    TRACE_CALL();
    if (name.empty()) return false;
    if (mHitMaps.contains(name)) return true;
    if (mHitMaps.size() == kMaxHitMaps) return false;

    const std::optional<Bytes> file = mData->ReadMember(name);
    std::optional<Bytes> map = file ? DecodeHitMap(*file) : std::nullopt;
    if (map) mHitMaps.emplace(name, std::move(*map));
    return map.has_value();
}

}  // namespace velmira
