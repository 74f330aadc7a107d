#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/desktop_applications.h"
#include "platform/desktop_display.h"

namespace velmira {

class Clock;

// Switches the display between the desktop's mode and the game's, and puts back what that disturbs:
// other applications' windows, the task bar and the desktop's tool bars.
class DisplaySwitcher {
public:
    DisplaySwitcher(Clock& clock, DesktopDisplay& display, DesktopApplications& applications)
        : mClock(clock), mDisplay(display), mApplications(applications) {}

    // Finds out which of the two modes are possible. False when neither is.
    [[nodiscard]] bool Probe();
    bool CanShowWindow() const { return mCanShowWindow; }
    bool CanShowFullScreen() const { return mCanShowFullScreen; }

    // The wanted position if a window there would be on a monitor, else the centred one.
    Point PlaceWindow(std::optional<Point> wanted) const;

    // The mode counts as changed even when the display refuses, which gives false.
    bool SetDisplayMode(bool fullScreen);

private:
    [[nodiscard]] bool EnterFullScreen();
    [[nodiscard]] bool LeaveFullScreen();
    // Saves one window's placement. False when the list is full.
    bool EnumWndProc(const ForeignWindow& window);
    void RestoreWindows();
    void ShowTaskWindow(bool show);
    void ShowBaseBar(bool show);

    Clock& mClock;
    DesktopDisplay& mDisplay;
    DesktopApplications& mApplications;

    bool mCanShowWindow = false;
    bool mCanShowFullScreen = false;
    DisplayMode mFullScreenMode;
    std::optional<bool> mFullScreen;  // unknown until the first switch
    std::vector<ForeignWindow> mSavedWindows;
    std::vector<ForeignWindow::Id> mToolBars;
};

}  // namespace velmira
