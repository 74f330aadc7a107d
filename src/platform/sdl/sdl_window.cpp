#include "platform/sdl/sdl_window.h"

#include <string>
#include <utility>

#include "base/text.h"

namespace velmira {
namespace {

// While a window manager carries out a switch of modes, it moves the window about and may take the
// focus away for a moment. None of that is the player's doing.
constexpr uint32_t kSettlingTime = 300;

}  // namespace

bool SdlWindow::Open(const WindowDescription& description) {
    mClientSize = description.clientSize;
    mpWindow.reset(SDL_CreateWindow(ToUtf8(description.title).c_str(), description.position.x,
                                    description.position.y, mClientSize.width, mClientSize.height,
                                    SDL_WINDOW_HIDDEN));
    if (!mpWindow) return false;
    mPresenter.emplace(*mpWindow, mClientSize);
    if (const auto icon = BorrowPixels(description.icon, SDL_PIXELFORMAT_ARGB8888)) {
        mpIcon.reset(SDL_DuplicateSurface(icon.get()));
    }
    LendIcon(*mpWindow);
    return true;
}

void SdlWindow::LendIcon(SDL_Window& other) const {
    if (mpIcon) SDL_SetWindowIcon(&other, mpIcon.get());
}

void SdlWindow::Close() {
    mPresenter.reset();
    mpWindow.reset();
}

void SdlWindow::Show() {
    if (!mpWindow) return;
    SDL_ShowWindow(handle());
    SDL_RestoreWindow(handle());
    SDL_RaiseWindow(handle());
    MeasureFrame();
    // Without a window manager there is no frame, and nobody else to hand over the focus.
    if (mFrame == Point{}) SDL_SetWindowInputFocus(handle());
    mFocused = HasFlag(SDL_WINDOW_INPUT_FOCUS);
    SetFullScreen(mWantsFullScreen);
}

void SdlWindow::Minimise() {
    SDL_MinimizeWindow(handle());
    mFocused = false;
    mWasMinimised = true;
}

bool SdlWindow::IsMinimised() const {
    return HasFlag(SDL_WINDOW_MINIMIZED);
}

bool SdlWindow::IsOnScreen() const {
    return mpWindow && !HasFlag(SDL_WINDOW_HIDDEN) && !IsMinimised() && !mWasMinimised;
}

Point SdlWindow::Position() const {
    Point client;
    SDL_GetWindowPosition(handle(), &client.x, &client.y);
    return {client.x - mFrame.x, client.y - mFrame.y};
}

void SdlWindow::MoveTo(Point position) {
    SDL_SetWindowPosition(handle(), position.x + mFrame.x, position.y + mFrame.y);
}

void SdlWindow::SetFullScreen(bool fullScreen) {
    mWantsFullScreen = fullScreen;
    // The frame can be measured only once the window has been shown with it.
    if (fullScreen == mFullScreen || (fullScreen && HasFlag(SDL_WINDOW_HIDDEN))) return;
    if (fullScreen) {
        EnterFullScreen();
    } else {
        LeaveFullScreen();
    }
    mFullScreen = fullScreen;
    mSwitchTime = SDL_GetTicks();
    mExposed = true;
}

void SdlWindow::EnterFullScreen() {
    MeasureFrame();
    // Full screen is a request to the window manager. Where there may be none, we cover the monitor
    // ourselves.
    SDL_Rect monitor;
    if (mFrame == Point{} &&
        SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(handle()), &monitor) == 0) {
        SDL_SetWindowPosition(handle(), monitor.x, monitor.y);
        SDL_SetWindowSize(handle(), monitor.w, monitor.h);
    }
    SDL_SetWindowFullscreen(handle(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::LeaveFullScreen() {
    SDL_SetWindowFullscreen(handle(), 0);
    SDL_SetWindowSize(handle(), mClientSize.width, mClientSize.height);
}

void SdlWindow::MeasureFrame() {
    if (mFullScreen || IsSettling()) return;
    SDL_GetWindowBordersSize(handle(), &mFrame.y, &mFrame.x, nullptr, nullptr);
}

void SdlWindow::HandleEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: mFocused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: mFocused = false; break;
        case SDL_WINDOWEVENT_MOVED: mMoved |= !IsSettling(); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: mExposed = true; break;
        default: break;
    }
}

void SdlWindow::ReportChanges(MessageQueue& messages) {
    if (!mpWindow) return;
    const auto reportFocus = [&](bool focused) {
        if (std::exchange(mReportedFocused, focused) == focused) return;
        messages.Post({MessageId::ActivateApp, focused});
        messages.Post({MessageId::Activate, focused, IsMinimised()});
    };
    // The program counts on an activation after it has minimised the window, however briefly.
    if (std::exchange(mWasMinimised, false)) reportFocus(false);
    const bool focused = mFocused && !IsMinimised();
    if (focused || !IsSettling()) reportFocus(focused);

    if (std::exchange(mMoved, false)) {
        MeasureFrame();
        messages.Post({MessageId::Move});
    }
    if (std::exchange(mExposed, false)) mPresenter->Repaint();
}

bool SdlWindow::HasFlag(SDL_WindowFlags flag) const {
    return (SDL_GetWindowFlags(handle()) & flag) != 0;
}

bool SdlWindow::IsSettling() const {
    return mSwitchTime && SDL_GetTicks() - *mSwitchTime < kSettlingTime;
}

}  // namespace velmira
