#pragma once

#include <optional>

#include "platform/desktop_messages.h"
#include "platform/desktop_window.h"
#include "platform/sdl/sdl_presenter.h"

namespace velmira {

// The game window. It watches SDL's events, and reports focus and position once they have settled.
class SdlWindow final : public DesktopWindow {
public:
    void Show() override;
    void Minimise() override;
    bool IsMinimised() const override;
    Point Position() const override;
    void MoveTo(Point position) override;
    void SetFullScreen(bool fullScreen) override;
    Surface& surface() override { return *mPresenter; }
    void* NativeHandle() override { return mpWindow.get(); }

    // Null while there is no window.
    SDL_Window* handle() const { return mpWindow.get(); }
    SdlPresenter& presenter() { return *mPresenter; }
    bool IsOnScreen() const;
    // Gives another window the same icon, if there is one yet.
    void LendIcon(SDL_Window& other) const;

    void HandleEvent(const SDL_WindowEvent& event);
    // Posts the messages for what the events since the last time add up to.
    void ReportChanges(MessageQueue& messages);

protected:
    bool Open(const WindowDescription& description) override;
    void Close() override;

private:
    bool HasFlag(SDL_WindowFlags flag) const;
    void MeasureFrame();
    void EnterFullScreen();
    void LeaveFullScreen();
    bool IsSettling() const;

    SdlPointer<SDL_Window> mpWindow;
    std::optional<SdlPresenter> mPresenter;
    SdlPointer<SDL_Surface> mpIcon;
    Size mClientSize;
    Point mFrame;  // the client area's offset from the outer corner

    bool mWantsFullScreen = false;
    bool mFullScreen = false;
    std::optional<uint32_t> mSwitchTime;

    bool mFocused = false;
    bool mReportedFocused = false;
    bool mWasMinimised = false;
    bool mMoved = false;
    bool mExposed = false;
};

}  // namespace velmira
