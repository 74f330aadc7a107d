/*
 * Makes one button for each offered item, moves the buttons out to their places and reports which
 * one was decided. Items are set first, Begin creates the buttons, FanOut runs until the timer is
 * full, and then Allow and Chosen serve the choice until End. mCount is the number of buttons that
 * exist, and the loops and the clean-up rely on it.
 */
#include "game/message_window/window_choice.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/trace.h"
#include "game/message_window/window_motion.h"
#include "screens/base_game.h"

namespace velmira {
namespace {

constexpr int kFanOutTime = 500;

// The difference and the sum wrap alike, so the way ends exactly at `to` even for positions too
// far apart for an int. From 100 to 300, 250 ms gives 200.
int OnTheWay(int from, int to, int elapsed) {
    return WrappingAdd(from, Portion(WrappingSub(to, from), elapsed, kFanOutTime));
}

}  // namespace

bool WindowChoice::SetItem(int number, const ChoiceItem& item) {
    if (!IsIndex(number, kMaxItems)) return false;
    mItems[number] = item;
    return true;
}

bool WindowChoice::Begin(int count, const std::string& partsName, const std::string& hitMapName) {
    TRACE_CALL();
    // Frees the ids for the new buttons, so a bad count also ends the choice before it.
    End();
    if (count < 1 || count > kMaxItems) return false;
    // mCount rises only after a button has been made, so End deletes just those that exist if one
    // fails.
    for (mTimer = 0; mCount < count; ++mCount) {
        const ChoiceItem& item = mItems[mCount];
        if (!mOwner.MakeControl({.partsName = partsName,
                                 .hitMapName = hitMapName,
                                 .id = mFirstId + mCount,
                                 .hitNo = mCount,
                                 .enable = item.enabled,
                                 .pos = item.position,
                                 // The template's jump row leads nowhere.
                                 .kind = ButtonRecord{item.parts}})) {
            End();
            return false;
        }
    }
    return true;
}

void WindowChoice::End() {
    TRACE_CALL();
    while (mCount > 0) mOwner.DeleteControl(mFirstId + --mCount);
}

bool WindowChoice::IsFanningOut() const {
    return mTimer < kFanOutTime;
}

void WindowChoice::FanOut(int frameStep, bool hurry) {
    TRACE_CALL();
    mTimer = hurry ? kFanOutTime : std::min(mTimer + frameStep, kFanOutTime);
    const Point start = mItems.front().position;
    // Starts at 1 because the first button already stands at the start.
    for (int number = 1; number < mCount; ++number) {
        const Point end = mItems[number].position;
        Button(number).SetPos({OnTheWay(start.x, end.x, mTimer), OnTheWay(start.y, end.y, mTimer)});
        Button(number).SetColor(WithAlpha(kNoTint, Portion(AlphaOf(kNoTint), mTimer, kFanOutTime)));
    }
}

void WindowChoice::Allow(bool allowed) {
    for (int number = 0; number < mCount; ++number) {
        const bool enable = allowed && mItems[number].enabled;
        // Touches a button only on a change, though MoveSelect calls this in each frame of the
        // choice.
        if (Button(number).IsEnable() != enable) Button(number).SetEnable(enable);
    }
}

std::optional<int> WindowChoice::Chosen() const {
    const int id = mOwner.GetDecidedCtrlID();
    // Every id from mFirstId up is taken for a button of the choice, so the owner's other controls
    // need lower ids.
    if (id < mFirstId) return std::nullopt;
    return id - mFirstId;
}

CDIBBaseCtrl& WindowChoice::Button(int number) const {
    return *mOwner.GetCtrl(mFirstId + number);
}

}  // namespace velmira
