/*
 * Works out how the game can be shown and moves the desktop in and out of full screen. Probe has
 * to run before the first switch, because it stores the mode that EnterFullScreen asks for.
 * Entering saves the placements of other applications' windows and then changes the mode; leaving
 * restores the mode and then puts those windows back. If the display agreed, the task bar and tool
 * bars are hidden or shown last.
 */
#include "shell/display_switcher.h"

#include <algorithm>

#include "base/diagnostic.h"
#include "base/numeric.h"
#include "base/trace.h"
#include "platform/clock.h"

namespace velmira {
namespace {

constexpr Size kGameSize{kScreenWidth, kScreenHeight};
constexpr Size kSmallestDesktop{850, 650};
constexpr int kSmallestDepth = 16;
constexpr int kDepthsByPreference[] = {32, 24, 16};
constexpr size_t kMaxSavedWindows = 512;
constexpr uint32_t kModeChangeTime = 100;

// Tries the depths in order of preference, taking the first listed mode with at least that depth.
// With a 16-bit and a 24-bit mode, the pass for 32 finds nothing and the pass for 24 takes the
// second, though the 16-bit one is listed first. The refresh rate must equal the desktop's.
std::optional<DisplayMode> FindFullScreenMode(const std::vector<DisplayMode>& modes,
                                              int refreshRate) {
    for (const int depth : kDepthsByPreference) {
        for (const DisplayMode& mode : modes) {
            if (mode.size == kGameSize && mode.bitsPerPixel >= depth &&
                mode.refreshRate == refreshRate) {
                return mode;
            }
        }
    }
    return std::nullopt;
}

bool IsInUse(const ForeignWindow& window) {
    return window.enabled && window.visible;
}

Stacking StackingFor(bool show) {
    return show ? Stacking::TopMost : Stacking::Bottom;
}

}  // namespace

bool DisplaySwitcher::Probe() {
    TRACE_CALL();
    const std::optional<DisplayMode> desktop = mDisplay.CurrentMode();
    if (!desktop) {
        PrintDiagnostic("there is no display to open a window on");
        return false;
    }
    mCanShowWindow = desktop->size.width >= kSmallestDesktop.width &&
                     desktop->size.height >= kSmallestDesktop.height &&
                     desktop->bitsPerPixel >= kSmallestDepth;
    const auto mode = FindFullScreenMode(mDisplay.Modes(), desktop->refreshRate);
    mCanShowFullScreen = mode.has_value();
    // Without a match this holds the desktop's own mode, and mCanShowFullScreen tells the two
    // cases apart.
    mFullScreenMode = mode.value_or(*desktop);
    return mCanShowWindow || mCanShowFullScreen;
}

Point DisplaySwitcher::PlaceWindow(std::optional<Point> wanted) const {
    const std::vector<Rect> monitors = mDisplay.Monitors();
    const auto showsWindow = [&](const Rect& monitor) {
        // One shared pixel is enough, but touching edges are not: on a monitor from 0 to 1920, x =
        // 1919 passes and 1920 fails. The position may come from the settings file, so the sums
        // saturate where a huge value would overflow. Reading wanted relies on the check made
        // before any_of.
        return wanted->x < monitor.right && SaturatingAdd(wanted->x, kScreenWidth) > monitor.left &&
               wanted->y < monitor.bottom && SaturatingAdd(wanted->y, kScreenHeight) > monitor.top;
    };
    if (wanted && std::ranges::any_of(monitors, showsWindow)) return *wanted;

    // The first monitor in the list is taken as the primary one. If it is smaller than the window,
    // the halved difference is negative and the window sticks out equally on both sides, give or
    // take a pixel.
    const Rect primary = monitors.empty() ? kScreenRect : monitors.front();
    return {primary.left + (primary.Width() - kScreenWidth) / 2,
            primary.top + (primary.Height() - kScreenHeight) / 2};
}

bool DisplaySwitcher::SetDisplayMode(bool fullScreen) {
    TRACE_CALL();
    // The first call gets past this test for either mode, because an empty optional equals neither
    // true nor false. A repeated request returns true without asking the display again.
    if (std::exchange(mFullScreen, fullScreen) == fullScreen) return true;
    const bool changed = fullScreen ? EnterFullScreen() : LeaveFullScreen();
    // Waits after a refusal too, and before the task bar is touched.
    mClock.Sleep(kModeChangeTime);
    if (changed) ShowTaskWindow(!fullScreen);
    return changed;
}

bool DisplaySwitcher::EnterFullScreen() {
    mSavedWindows.clear();
    // Read before the switch, since a change of mode can move or resize other windows.
    for (const ForeignWindow& window : mApplications.Windows()) {
        if (!EnumWndProc(window)) break;
    }
    return mDisplay.SwitchTo(mFullScreenMode);
}

bool DisplaySwitcher::LeaveFullScreen() {
    const bool restored = mDisplay.Restore();
    // Comes after the mode is restored, because the placements were taken in the desktop's mode.
    // It runs even if restoring failed.
    RestoreWindows();
    return restored;
}

bool DisplaySwitcher::EnumWndProc(const ForeignWindow& window) {
    // Tested before the window is looked at, so a full list ends the loop in EnterFullScreen at
    // the next window, whether or not that one is in use.
    if (mSavedWindows.size() == kMaxSavedWindows) return false;
    if (IsInUse(window)) mSavedWindows.push_back(window);
    return true;
}

void DisplaySwitcher::RestoreWindows() {
    const std::vector<ForeignWindow> windows = mApplications.Windows();
    for (const ForeignWindow& saved : mSavedWindows) {
        // Looks the window up again by id, because it may have been closed, hidden or disabled
        // during the game; such windows are left alone.
        const auto now = std::ranges::find(windows, saved.id, &ForeignWindow::id);
        if (now != windows.end() && IsInUse(*now)) mApplications.Place(saved.id, saved.placement);
    }
}

void DisplaySwitcher::ShowTaskWindow(bool show) {
    TRACE_CALL();
    const std::vector<ForeignWindow> windows = mApplications.Windows();
    const auto taskBar =
        std::ranges::find(windows, ForeignWindow::Role::TaskBar, &ForeignWindow::role);
    if (taskBar != windows.end()) {
        mApplications.Restack(taskBar->id, StackingFor(show));
        mApplications.SetVisible(taskBar->id, show);
    }
    ShowBaseBar(show);
    // Sent last, once the task bar and the tool bars have their new places.
    if (taskBar != windows.end()) mApplications.TaskBarChanged(taskBar->id);
}

void DisplaySwitcher::ShowBaseBar(bool show) {
    TRACE_CALL();
    // The bars are collected on the first hide and kept until the next show, so a repeated hide
    // works on the same ones.
    if (!show && mToolBars.empty()) {
        for (const ForeignWindow& window : mApplications.Windows()) {
            const bool isToolBar = window.role == ForeignWindow::Role::ToolBar;
            // The first tool bar is taken even if hidden, later ones only if visible: hidden A,
            // hidden B and visible C give A and C.
            if (isToolBar && (mToolBars.empty() || window.visible)) mToolBars.push_back(window.id);
        }
    }
    for (const ForeignWindow::Id bar : mToolBars) mApplications.Restack(bar, StackingFor(show));
    if (show) mToolBars.clear();
}

}  // namespace velmira
