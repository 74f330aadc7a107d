#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

}  // namespace
}  // namespace velmira
