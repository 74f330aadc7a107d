/*
 * Turns a frame's key or mouse input into focus, press and decision. Move picks the path by the
 * current input type, and the handlers work on two things: the control's own flags and the owner's
 * press, which blocks focus changes while it is held. Focus is asked for by id and arrives later
 * through OnGetForcus. A decision waits in mDecidePending until the next Move publishes it.
 */
#include <utility>

#include "base/trace.h"
#include "screens/base_game.h"
#include "screens/controls/base_ctrl.h"
#include "screens/host.h"
#include "services/input.h"

namespace velmira {

void CDIBBaseCtrl::Move() {
    TRACE_CALL();
    // Cleared before the early returns below, so a waiting press that can't be used in this frame
    // is dropped and doesn't fire later.
    const bool pressAwaitedFocus = std::exchange(mPressAwaitsFocus, false);
    // If Enter goes up in frame 1, mDecided is true in frame 2, which reads no input, and false
    // again in frame 3.
    mDecided = std::exchange(mDecidePending, false);
    if (mDecided || !mShow) return;
    if (!mInputEnable) {
        OnLockInput();
        return;
    }

    const InputType type = host().Input().inputType();
    mLastInputType = static_cast<int>(type);
    // While a press is held, only the focused control reads input, so the others can't react to a
    // drag or a release meant for it.
    if (mOwner.IsCtrlPress() && !mFocus) return;
    if (type == InputType::Keyboard) {
        OnKeyInput();
        return;
    }
    // The late press comes first, so that a release arriving in this same frame still follows it.
    if (pressAwaitedFocus) OnMouseLBtnDown();
    OnMouseInput();
}

bool CDIBBaseCtrl::OnKeyInput() {
    TRACE_CALL();
    // The first key that matches ends the search, so the order is a priority: Enter going down
    // beats an arrow in the same frame.
    static constexpr std::pair<KeyDescriptor, bool (CDIBBaseCtrl::*)()> kHandlers[] = {
        {{Key::Enter, KeyMode::WentDown}, &CDIBBaseCtrl::OnKeyEnterDown},
        {{Key::Enter, KeyMode::WentUp}, &CDIBBaseCtrl::OnKeyEnterUp},
        {{Key::Up, KeyMode::Repeat}, &CDIBBaseCtrl::OnKeyUpBtn},
        {{Key::Down, KeyMode::Repeat}, &CDIBBaseCtrl::OnKeyDownBtn},
        {{Key::Left, KeyMode::Repeat}, &CDIBBaseCtrl::OnKeyLeftBtn},
        {{Key::Right, KeyMode::Repeat}, &CDIBBaseCtrl::OnKeyRightBtn},
        {{Key::Tab, KeyMode::Repeat}, &CDIBBaseCtrl::OnKeyTabBtn},
    };
    for (const auto& [key, handler] : kHandlers) {
        if (host().Input().CheckKey(key)) {
            (this->*handler)();
            return true;
        }
    }
    return false;
}

bool CDIBBaseCtrl::OnMouseInput() {
    TRACE_CALL();
    const CInput& input = host().Input();
    const KeyState& button = input.key(Key::LeftButton);
    if (button.wentDown) {
        // The pointer can be on a control without its focus: the screen came into view under it,
        // the keys took the focus away, or the control wasn't reading input as the pointer came.
        // Refusing the press would lose a quick click or a tap, so the focus follows the pointer
        // first, and the press counts in the next frame.
        if (!OnMouseLBtnDown()) mPressAwaitsFocus = OnMouseMove() && HitTest();
    } else if (button.wentUp) {
        OnMouseLBtnUp();
    } else if (input.mouseActivity()) {
        OnMouseMove();
    } else {
        return false;
    }
    return true;
}

bool CDIBBaseCtrl::OnGetForcus() {
    TRACE_CALL();
    if (mFocus || mOwner.IsCtrlPress()) return false;
    mFocus = mChanged = true;
    // After a click, EndMousePress drops the focus and asks for it again. The pending decision
    // keeps that return from adding the cursor sound to the decide sound.
    if (mCursorSound && !mDecidePending) host().PlaySysSE(SystemSound::Cursor);
    return true;
}

bool CDIBBaseCtrl::OnKillForcus() {
    TRACE_CALL();
    if (!mFocus || mOwner.IsCtrlPress()) return false;
    mFocus = false;
    mChanged = true;
    return true;
}

bool CDIBBaseCtrl::OnChangeInputType() {
    TRACE_CALL();
    // Clears press and focus without conditions; OnKillForcus would refuse while the press is
    // held.
    mOwner.SetCtrlPress(false);
    mFocus = false;
    mChanged = true;
    return true;
}

bool CDIBBaseCtrl::OnKeyEnterDown() {
    TRACE_CALL();
    if (!mEnable || !mFocus) return false;
    Press();
    return true;
}

bool CDIBBaseCtrl::OnKeyEnterUp() {
    TRACE_CALL();
    if (!mEnable || !mFocus) return false;
    Decide();
    mOwner.SetCtrlPress(false);
    mChanged = true;
    return true;
}

bool CDIBBaseCtrl::OnKeyUpBtn() {
    return JumpFocus(JumpDirection::Up);
}

bool CDIBBaseCtrl::OnKeyDownBtn() {
    return JumpFocus(JumpDirection::Down);
}

bool CDIBBaseCtrl::OnKeyLeftBtn() {
    return JumpFocus(JumpDirection::Left);
}

bool CDIBBaseCtrl::OnKeyRightBtn() {
    return JumpFocus(JumpDirection::Right);
}

bool CDIBBaseCtrl::OnKeyTabBtn() {
    return JumpFocus(JumpDirection::Tab);
}

bool CDIBBaseCtrl::OnMouseLBtnDown() {
    TRACE_CALL();
    if (!mEnable || !mFocus || !HitTest()) return false;
    Press();
    return true;
}

bool CDIBBaseCtrl::OnMouseLBtnUp() {
    TRACE_CALL();
    if (!mEnable) return false;
    // Letting go away from the control decides nothing, but the press still ends below.
    if (mFocus && HitTest()) Decide();
    EndMousePress();
    return true;
}

bool CDIBBaseCtrl::OnMouseMove() {
    TRACE_CALL();
    // With the button down, a held press is a drag and keeps the focus wherever the pointer goes.
    // A press held with the button up, such as one made by Enter, is ended by the mouse movement.
    // Without a press, the focus simply follows the pointer.
    if (IsDragging()) {
        mChanged = true;
    } else if (mOwner.IsCtrlPress()) {
        EndMousePress();
    } else if (HitTest()) {
        mOwner.SetReqForcus(mId);
    } else {
        OnKillForcus();
    }
    return true;
}

bool CDIBBaseCtrl::IsDragging() const {
    return mOwner.IsCtrlPress() && host().Input().key(Key::LeftButton).down;
}

bool CDIBBaseCtrl::JumpFocus(JumpDirection direction) {
    TRACE_CALL();
    // Without the focus there is no target, so a key moves the focus on from the control that has
    // it and the others stay out.
    const int target = mFocus ? GetJumpToCtrlID(direction) : kNoCtrl;
    if (target == kNoCtrl) return false;
    OnKillForcus();
    mOwner.SetReqForcus(target);
    return true;
}

void CDIBBaseCtrl::Press() {
    mOwner.SetCtrlPress(true);
    mChanged = true;
}

void CDIBBaseCtrl::Decide() {
    if (mEnterSound) host().PlaySysSE(mCancelType ? SystemSound::Cancel : SystemSound::Decide);
    mDecidePending = true;
}

// Dropping the focus and asking for it again is what takes the pressed picture away.
void CDIBBaseCtrl::EndMousePress() {
    // The press has to go first, because OnKillForcus refuses while one is held.
    if (mFocus) mOwner.SetCtrlPress(false);
    OnKillForcus();
    if (HitTest()) mOwner.SetReqForcus(mId);
}

}  // namespace velmira
