#pragma once

#include <string_view>

#include "platform/desktop_applications.h"
#include "platform/desktop_display.h"

namespace velmira {

class SdlWindow;

// Starts and ends SDL's video. The display's real mode never changes: the one full-screen mode on
// offer is a window that covers its monitor and scales the picture.
class SdlDisplay final : public DesktopDisplay {
public:
    explicit SdlDisplay(std::string_view windowClass);
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    ~SdlDisplay() override;

    // False when no player could see a window.
    static bool IsVisible();
    static bool IsX11();

    std::optional<DisplayMode> CurrentMode() const override;
    std::vector<DisplayMode> Modes() const override;
    bool SwitchTo(const DisplayMode&) override { return true; }
    bool Restore() override { return true; }
    std::vector<Rect> Monitors() const override;
    void HoldOffScreenSaver(bool hold) override;

    // Keeps the window through which SDL's connection to the X server is found, so that letting the
    // screen saver go can reach the X server's own saver. The window is not owned.
    void ServeWindow(const SdlWindow& window) { mpWindow = &window; }

private:
    void LetXServerSaverGo();

    const SdlWindow* mpWindow = nullptr;
    // SDL's own connection to the X server, as last found through the window, so that it outlasts
    // the window. It lasts as long as SDL's video, and is an X Display.
    void* mpXConnection = nullptr;
};

// A Linux desktop arranges other applications' windows, its panels and the input method's status
// window by itself, so there are none for us to move.
class SdlApplications final : public DesktopApplications {
public:
    std::vector<ForeignWindow> Windows() const override { return {}; }
    void Place(ForeignWindow::Id, const ForeignWindow::Placement&) override {}
    void Restack(ForeignWindow::Id, Stacking) override {}
    void SetVisible(ForeignWindow::Id, bool) override {}
    void TaskBarChanged(ForeignWindow::Id) override {}
    void DetachInputMethod() override;
    void ShowInputMethodStatus(bool) override {}
    bool OpenWebPage(std::string_view address) override;
};

}  // namespace velmira
