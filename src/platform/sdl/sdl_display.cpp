#include "platform/sdl/sdl_display.h"

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/sdl/sdl_window.h"

// These come last, because their macros clash with ordinary names.
#include <SDL_syswm.h>
#include <X11/extensions/scrnsaver.h>

namespace velmira {
namespace {

constexpr int kPrimaryMonitor = 0;

std::string_view Driver() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Null where the window isn't on an X server.
Display* XConnectionOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    return info.info.x11.display;
}

// Suspending the saver came with version 1.1 of the extension.
bool CanSuspendSaver(Display* display) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    return XScreenSaverQueryExtension(display, &event, &error) &&
           XScreenSaverQueryVersion(display, &major, &minor) &&
           (major > 1 || (major == 1 && minor >= 1));
}

}  // namespace

SdlDisplay::SdlDisplay(std::string_view windowClass) {
    // Left to choose, SDL would fall back on a driver that shows nothing.
    if (!IsSet("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // SDL takes the class from these as its video starts. Those that we set are taken back then,
    // so that the programs we start, such as the web browser, don't take it for theirs.
    std::vector<const char*> lent;
    for (const char* variable : {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"}) {
        if (SDL_getenv(variable)) continue;
        SDL_setenv(variable, std::string(windowClass).c_str(), SDL_TRUE);
        lent.push_back(variable);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL would hold the screen saver off for as long as it runs.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    for (const char* variable : lent) unsetenv(variable);
    if (!started) return;

    // X11 takes dirty rectangles as they are; through OpenGL each would cost the whole window.
    if (IsX11()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SdlDisplay::~SdlDisplay() {
    SDL_Quit();
}

bool SdlDisplay::IsVisible() {
    const std::string_view driver = Driver();
    return !driver.empty() && driver != "dummy" && driver != "offscreen";
}

bool SdlDisplay::IsX11() {
    return Driver() == "x11";
}

std::optional<DisplayMode> SdlDisplay::CurrentMode() const {
    SDL_DisplayMode mode;
    if (Driver().empty() || SDL_GetDesktopDisplayMode(kPrimaryMonitor, &mode) != 0) return {};
    const int bitsPerPixel = SDL_BITSPERPIXEL(mode.format);
    return DisplayMode{{mode.w, mode.h}, bitsPerPixel, mode.refresh_rate};
}

std::vector<DisplayMode> SdlDisplay::Modes() const {
    std::optional<DisplayMode> mode = CurrentMode();
    if (!mode) return {};
    mode->size = {kScreenWidth, kScreenHeight};
    return {*mode};
}

std::vector<Rect> SdlDisplay::Monitors() const {
    std::vector<Rect> monitors;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect area;
        if (SDL_GetDisplayBounds(index, &area) == 0) {
            monitors.push_back({area.x, area.y, area.x + area.w, area.y + area.h});
        }
    }
    return monitors;
}

void SdlDisplay::HoldOffScreenSaver(bool hold) {
    if (mpWindow) {
        if (Display* display = XConnectionOf(mpWindow->handle())) mpXConnection = display;
    }
    if (hold) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
        LetXServerSaverGo();
    }
}

// Where the desktop offers no screen saver service over D-Bus, SDL 2.26 holds the X server's own
// saver off, but letting it go ends at the D-Bus call that has nothing to undo, and so never
// reaches the server. The server counts each client's holds, and ignores a release from a client
// that holds none, so this is harmless where SDL did reach it or D-Bus did the holding.
void SdlDisplay::LetXServerSaverGo() {
    auto* display = static_cast<Display*>(mpXConnection);
    if (!display || !CanSuspendSaver(display)) return;
    XScreenSaverSuspend(display, False);
    XFlush(display);
}

void SdlApplications::DetachInputMethod() {
    SDL_StopTextInput();
}

bool SdlApplications::OpenWebPage(std::string_view address) {
    return SDL_OpenURL(ToUtf8(address).c_str()) == 0;
}

}  // namespace velmira
