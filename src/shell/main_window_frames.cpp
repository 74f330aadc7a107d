#include <algorithm>

#include "base/numeric.h"
#include "base/trace.h"
#include "graphics/back_buffer.h"
#include "media/bgm_buffer.h"
#include "media/movie_player.h"
#include "media/se_buffer.h"
#include "media/voice_buffer.h"
#include "platform/clock.h"
#include "screens/root_flow.h"
#include "services/input.h"
#include "services/save_data.h"
#include "shell/main_window.h"

namespace velmira {
namespace {

constexpr uint32_t kFramePeriod = CMainWindow::kFrameTime;
// A late frame is made up for by a longer step, but only up to this.
constexpr uint32_t kLongestStep = 60;

}  // namespace

void CMainWindow::OnIdle() {
    TRACE_CALL();
    if (!mpFlow) return;

    const uint32_t now = mClock.Now();
    const uint32_t elapsed = now - mLastFrameTime;
    if (elapsed >= kFramePeriod || IsPacedByMovie()) {
        mFrameStep = static_cast<int>(std::clamp(elapsed, kFramePeriod, kLongestStep));
        mLastFrameTime = now;
        ++mFramesRun;
        if (mPauseCount == 0) RunFrame();
    }

    const uint32_t spent = mClock.Now() - mLastFrameTime;
    if (spent < kFramePeriod && !IsPacedByMovie()) mDesktop.messages.Wait(kFramePeriod - spent);
}

// The movie player's Draw then waits for each picture, in place of the frame period.
bool CMainWindow::IsPacedByMovie() const {
    return mPauseCount == 0 && mpMovie->IsPlaying() && !mpMovie->IsPaused() &&
           !mpMovie->IsFinished();
}

void CMainWindow::RunFrame() {
    mpInput->Poll();
    if (IsDisplayToggleRequested()) {
        SwitchDisplayMode(!mFullScreen);
        mpSaveData->Config().fullScreen = mFullScreen;
    } else {
        MoveAndDraw();
    }

    Surface& surface = mDesktop.window.surface();
    if (mpMovie->IsPlaying()) {
        mpMovie->Draw(surface);
    } else {
        mpBackBuffer->Draw(surface);
    }
}

bool CMainWindow::IsDisplayToggleRequested() const {
    return mSettings.altAndEnter && mpInput->key(Key::Enter).pressed &&
           (mpInput->key(Key::LeftAlt).down || mpInput->key(Key::RightAlt).down);
}

void CMainWindow::MoveAndDraw() {
    mpBackBuffer->Move();
    mpEffects->Move(mFrameStep);
    mpMusic->Move(mFrameStep);
    mpVoice->Move(mFrameStep);
    mpMovie->Move(mFrameStep);
    if (mRunning) {
        mpFlow->Move();
        // A loss of the focus handled during the move freezes the game at once.
        if (mRunning) mpBackBuffer->UpdateRegionData();
    }
    // A frozen picture is worth redrawing only while some of it is to be presented.
    if (mRunning || !mpBackBuffer->ChangedBounds().IsEmpty()) mpFlow->Draw(mpBackBuffer->Image());
}

void CMainWindow::ResetLossTime() {
    TRACE_CALL();
    mLastFrameTime = mClock.Now();
}

void CMainWindow::PauseGame(bool pause) {
    TRACE_CALL();
    const bool wasPaused = mPauseCount > 0;
    mPauseCount = std::max(mPauseCount + (pause ? 1 : -1), 0);
    if (wasPaused == (mPauseCount > 0)) return;
    PausePlayers(pause);
    ResetLossTime();
}

void CMainWindow::PausePlayers(bool pause) {
    mpEffects->SetPause(pause);
    mpMusic->SetPause(pause);
    mpVoice->SetPause(pause);
    mpMovie->SetPause(pause);
}

MessageResult CMainWindow::OnPaint(Message message) {
    TRACE_CALL();
    if (!mpBackBuffer) return PassOn(message);
    Surface& surface = mDesktop.window.surface();
    if (mpMovie->IsPlaying()) {
        // A paused movie shows its frame in either mode; the end frame is kept in grab mode only.
        if (mpMovie->IsPaused()) {
            mpMovie->Redraw(surface);
        } else {
            surface.Present(mpBackBuffer->Image().View(), {&kScreenRect, 1});
        }
    } else {
        mpBackBuffer->Draw(surface);
    }
    return 0;
}

MessageResult CMainWindow::OnEraseBkGnd(Message) {
    TRACE_CALL();
    mpBackBuffer->FullRGN();
    return 0;
}

MessageResult CMainWindow::OnMouseWheel(Message message) {
    TRACE_CALL();
    mpInput->OnMouseWheel(Saturate<int16_t>(message.first));
    return PassOn(message);
}

}  // namespace velmira
