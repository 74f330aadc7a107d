#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/sdl/sdl_desktop.h"
#include "play/real/virtual_display.h"

namespace velmira {
namespace {

constexpr const char* kClassVariables[] = {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"};

// The class reaches the window but not the environment of the programs we start, such as the web
// browser. A class that the player has set is theirs, and stays.
TEST(SdlWindowTest, TheClassReachesTheWindowButNotTheProgramsWeStart) {
    VirtualDisplay display;
    setenv("DISPLAY", display.Name().c_str(), 1);
    for (const char* players : {"", "Mine"}) {
        for (const char* variable : kClassVariables) unsetenv(variable);
        if (*players) setenv("SDL_VIDEO_X11_WMCLASS", players, 1);

        SdlDesktop backend("TEST");
        Desktop& desktop = backend.interfaces();
        ASSERT_TRUE(desktop.window.Create({.title = "Classy", .clientSize = {200, 100}}, nullptr));
        desktop.window.Show();
        ASSERT_TRUE(Eventually([&] { return display.FindWindow("Classy").has_value(); }));

        EXPECT_EQ(display.WindowClass("Classy"), *players ? players : "TEST");
        const char* x11 = std::getenv("SDL_VIDEO_X11_WMCLASS");
        EXPECT_EQ(x11 ? std::string(x11) : "none", *players ? players : "none");
        EXPECT_EQ(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), nullptr);
    }
}

// Without a screen saver service on D-Bus, SDL holds off the X server's own saver, and letting it
// go must reach the server too: the saver starts again after its timeout, round after round.
TEST(SdlWindowTest, TheXServersScreenSaverStartsAgainOnceLetGo) {
    using namespace std::chrono_literals;
    constexpr int kTimeout = 1;  // seconds, the shortest the server takes
    constexpr auto kWellPastTheTimeout = 2s;

    VirtualDisplay display;
    setenv("DISPLAY", display.Name().c_str(), 1);
    // No session bus, neither named nor found in the usual place.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    unsetenv("XDG_RUNTIME_DIR");
    SdlDesktop backend("TEST");
    Desktop& desktop = backend.interfaces();
    ASSERT_TRUE(desktop.window.Create({.title = "Saver", .clientSize = {200, 100}}, nullptr));
    desktop.window.Show();
    ASSERT_TRUE(Eventually([&] { return display.FindWindow("Saver").has_value(); }));

    display.SetScreenSaverTimeout(kTimeout);
    const auto isOn = [&] { return display.IsScreenSaverOn(); };
    ASSERT_TRUE(Eventually(isOn));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        desktop.display.HoldOffScreenSaver(true);
        // The hold reaches the server with SDL's next events.
        ASSERT_TRUE(Eventually([&] {
            while (desktop.messages.Peek()) {
            }
            return !isOn();
        }));
        std::this_thread::sleep_for(kWellPastTheTimeout);
        EXPECT_FALSE(isOn());

        desktop.display.HoldOffScreenSaver(false);
        ASSERT_TRUE(Eventually(isOn));
    }
}

}  // namespace
}  // namespace velmira
