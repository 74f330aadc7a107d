/*
 * Times a window's opening and closing: Open and Close start the clock through StartMoving, and
 * Move advances it by the host's frame step.
 */
#include "screens/base_wnd.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/trace.h"
#include "screens/host.h"

namespace velmira {

void CDIBBaseWnd::Move() {
    TRACE_CALL();
    MoveOpenClose();
}

void CDIBBaseWnd::Open(bool animate) {
    TRACE_CALL();
    StartMoving(true, animate);
}

void CDIBBaseWnd::Close(bool animate) {
    TRACE_CALL();
    StartMoving(false, animate);
}

void CDIBBaseWnd::MoveOpenClose() {
    TRACE_CALL();
    if (!mMoving) return;
    if (mElapsed < mDuration) {
        // With a duration of 100 and a step of 40 the clock reads 40, 80, 100.
        mElapsed = std::min(SaturatingAdd(mElapsed, host().FrameStep()), mDuration);
        return;
    }
    // After a closing the controls stay locked, as StartMoving left them.
    if (mOpen) SetAllCtrlInput(true);
    mMoving = false;
}

void CDIBBaseWnd::StartMoving(bool open, bool animate) {
    mOpen = open;
    mMoving = animate;
    mElapsed = animate ? 0 : mDuration;
    SetAllCtrlInput(open && !animate);
}

}  // namespace velmira
