#include <utility>

#include "base/trace.h"
#include "graphics/back_buffer.h"
#include "platform/clock.h"
#include "services/input.h"
#include "services/save_data.h"
#include "shell/main_window.h"

namespace velmira {
namespace {

// Gives the desktop time to follow a change of activation.
constexpr uint32_t kActivationTime = 100;

}  // namespace

MessageResult CMainWindow::OnActivate(Message message) {
    TRACE_CALL();
    const MessageResult result = PassOn(message);
    const bool focused = message.first != 0;
    const bool minimised = message.second != 0;

    SetInputActive(focused && !minimised);
    if (!focused || !minimised) {
        mWindowActive = focused;
        if (mApplicationActive == focused) ChangeActivate(focused);
    }
    if (!mSettings.nonePause) mRunning = mInputActive;
    return result;
}

MessageResult CMainWindow::OnActivateApp(Message message) {
    TRACE_CALL();
    const MessageResult result = PassOn(message);
    mApplicationActive = message.first != 0;
    if (mWindowActive == mApplicationActive) ChangeActivate(mApplicationActive);
    return result;
}

void CMainWindow::SetInputActive(bool active) {
    if (std::exchange(mInputActive, active) == active) return;
    mpInput->SetActive(active);
    mpBackBuffer->FullRGN();

    // The players count pauses, so the very first activation must not resume them.
    const bool pause = !active && !mSettings.nonePause;
    if (std::exchange(mPausedWhileInactive, pause) != pause) PausePlayers(pause);
}

void CMainWindow::ChangeActivate(bool active) {
    TRACE_CALL();
    if (std::exchange(mActive, active) == active) return;
    // The screen saver may start while the player is elsewhere, but not in the middle of the game.
    mDesktop.display.HoldOffScreenSaver(active);
    if (active) {
        if (std::exchange(mFullScreenWhenActive, false)) SetDisplayMode(true);
        mDesktop.applications.DetachInputMethod();
    } else if (mFullScreen) {
        SetDisplayMode(false);
        mDesktop.window.Minimise();
        mFullScreenWhenActive = true;
    }
    mDesktop.applications.ShowInputMethodStatus(!active);
    mClock.Sleep(kActivationTime);
}

// Leaves full screen so that a box can be seen. When this gives true, the caller shows the window
// again afterwards, and the activation that follows brings full screen back.
bool CMainWindow::StepAsideForDialog() {
    if (!mFullScreen) return false;
    ChangeActivate(false);
    return true;
}

bool CMainWindow::ChooseDisplayMode() {
    if (!mDisplay.Probe()) return false;
    bool& fullScreen = mpSaveData->Config().fullScreen;
    fullScreen = fullScreen ? mDisplay.CanShowFullScreen() : !mDisplay.CanShowWindow();
    return true;
}

void CMainWindow::SwitchDisplayMode(bool fullScreen) {
    TRACE_CALL();
    mDesktop.window.Send({MessageId::SetDisplayMode, fullScreen});
}

void CMainWindow::SetDisplayMode(bool fullScreen) {
    TRACE_CALL();
    if (fullScreen) {
        mDisplay.SetDisplayMode(true);
        mDesktop.window.SetFullScreen(true);
    } else {
        mDesktop.window.SetFullScreen(false);
        mDisplay.SetDisplayMode(false);
        mDesktop.window.MoveTo(mWindowPosition);
    }
    mFullScreen = fullScreen;
    mpBackBuffer->FullRGN();
}

MessageResult CMainWindow::OnMove(Message message) {
    TRACE_CALL();
    if (!mFullScreen && !mDesktop.window.IsMinimised()) {
        mWindowPosition = mDesktop.window.Position();
    }
    return PassOn(message);
}

// Alt+Enter is the game's own, and must not make the desktop beep.
MessageResult CMainWindow::OnSysChar(Message message) {
    TRACE_CALL();
    return message.first == '\r' ? 0 : PassOn(message);
}

}  // namespace velmira
