/*
 * Feeds the SDL backend with made-up SDL events and looks at what comes out: messages, input
 * samples and the pixels of the window's surface. Pushed events are handled as messages are taken,
 * so tests drain the queue before they look at the state. The fixture opens and shows a window for
 * each of its tests; the last test does without it, because it needs an environment that names no
 * video driver.
 */
#include "platform/sdl/sdl_desktop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace velmira {
namespace {

// The SDL backend on the driver that needs no display. Its desktop is 1024 x 768.
class SdlDesktopTest : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the backend is made, as SDL reads the variable when its video part
        // starts. An optional filled in here allows that, where a plain member would be
        // constructed too early.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        mDesktop = &mBackend.emplace("TEST").interfaces();
        ASSERT_TRUE(
            mDesktop->window.Create({.clientSize = {kScreenWidth, kScreenHeight}}, nullptr));
        mDesktop->window.Show();
        // Drops whatever creating and showing the window has queued, so that a test sees just the
        // messages it causes.
        TakeMessages();
    }

    SDL_Window* Window() { return static_cast<SDL_Window*>(mDesktop->window.NativeHandle()); }

    void Push(SDL_Event event) {
        // The event is a union, and window, key, wheel and motion events hold the window's number
        // at the same place, so setting it through one member serves them all.
        event.window.windowID = SDL_GetWindowID(Window());
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    void PushKey(SDL_Keycode code, uint8_t state, uint16_t modifiers = KMOD_NONE) {
        Push({.key = {.type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP,
                      .state = state,
                      .keysym = {.sym = code, .mod = modifiers}}});
    }

    void PushWindowEvent(uint8_t what) {
        Push({.window = {.type = SDL_WINDOWEVENT, .event = what}});
    }

    std::vector<WindowMessage> TakeMessages() {
        std::vector<WindowMessage> messages;
        while (const auto message = mDesktop->messages.Peek()) messages.push_back(*message);
        return messages;
    }

    InputSample Sample() {
        // Lets pushed events be handled before the state is read. The messages are dropped, so a
        // test that wants them must take them first.
        TakeMessages();
        return mDesktop->input.Sample();
    }

    uint32_t WindowPixel(int x, int y) {
        // Fetched anew for each pixel, because SDL makes the surface invalid when the window
        // changes size.
        const SDL_Surface* surface = SDL_GetWindowSurface(Window());
        // The pitch is in bytes and a pixel takes four, hence the division. The mask leaves the
        // three colour bytes.
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
    }

    std::optional<SdlDesktop> mBackend;
    // Points into mBackend, so it is good no longer than that object.
    Desktop* mDesktop = nullptr;
};

TEST_F(SdlDesktopTest, CtrlIsDownWhileEitherOfItsKeysIs) {
    PushKey(SDLK_LCTRL, SDL_PRESSED, KMOD_LCTRL);
    PushKey(SDLK_RCTRL, SDL_PRESSED, KMOD_CTRL);
    EXPECT_TRUE(Sample().down[Key::Ctrl]);
    // The modifiers tell what is still held after the release, here the right key.
    PushKey(SDLK_LCTRL, SDL_RELEASED, KMOD_RCTRL);
    EXPECT_TRUE(Sample().down[Key::Ctrl]);
    PushKey(SDLK_RCTRL, SDL_RELEASED);
    EXPECT_FALSE(Sample().down[Key::Ctrl]);
}

TEST_F(SdlDesktopTest, EventsBecomeMessagesAndAFlickerOfTheFocusDoesNot) {
    // Sets a known start: the window has the focus, and any message about it is gone.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    TakeMessages();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(TakeMessages().empty());

    // One notch down becomes -120. The single loss of focus below gives two messages, ActivateApp
    // before Activate.
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .y = -1}});
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(TakeMessages(), (std::vector<WindowMessage>{{MessageId::MouseWheel, -120},
                                                          {MessageId::SysCommand, 0xF060},
                                                          {MessageId::ActivateApp, 0},
                                                          {MessageId::Activate, 0}}));
}

TEST_F(SdlDesktopTest, FullScreenScalesThePictureAndThePointer) {
    const std::vector<uint32_t> orange(kScreenWidth * kScreenHeight, 0x00FF8000);
    // The whole picture is orange but just this part is presented, so the pixel to its left stays
    // black.
    const Rect lowerRight{400, 300, 800, 600};
    mDesktop->window.surface().Present({orange, {kScreenWidth, kScreenHeight}}, {&lowerRight, 1});
    EXPECT_EQ(WindowPixel(400, 300), 0xFF8000);
    EXPECT_EQ(WindowPixel(399, 300), 0);

    mDesktop->window.SetFullScreen(true);
    TakeMessages();
    // The scale is 1024 / 800 = 1.28 both ways: 512 / 1.28 is 400, and 767 / 1.28 is 599.2, cut to
    // 599. In the same way column 500 of the screen shows picture column 390, left of the orange
    // part.
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = 512, .y = 767}});
    EXPECT_EQ(Sample().pointer, (Point{400, 599}));
    EXPECT_EQ(WindowPixel(1023, 767), 0xFF8000);
    EXPECT_EQ(WindowPixel(500, 767), 0);

    mDesktop->window.SetFullScreen(false);
    TakeMessages();
    EXPECT_EQ(SDL_GetWindowSurface(Window())->w, kScreenWidth);
    EXPECT_EQ(WindowPixel(400, 300), 0xFF8000);
}

TEST_F(SdlDesktopTest, ScatteredChangesInAnAreaAllReachTheWindow) {
    std::vector<uint32_t> picture(kScreenWidth * kScreenHeight);
    // Captures by reference, so the second call presents the picture with its dots. The area given
    // is the whole screen both times, though just five pixels differ.
    const auto present = [&] {
        mDesktop->window.surface().Present({picture, {kScreenWidth, kScreenHeight}},
                                           {&kScreenRect, 1});
    };
    present();
    const Point dots[] = {{400, 0}, {10, 7}, {300, 8}, {799, 9}, {0, 599}};
    for (const auto [x, y] : dots) picture[y * kScreenWidth + x] = 0xFF;
    present();
    for (const auto [x, y] : dots) EXPECT_EQ(WindowPixel(x, y), 0xFF) << x << "," << y;
}

TEST_F(SdlDesktopTest, TheScreenSaverIsHeldOffOnlyWhenAsked) {
    // SDL by default holds the screen saver off once its video starts, so this already needs the
    // backend to allow it again.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    mDesktop->display.HoldOffScreenSaver(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    mDesktop->display.HoldOffScreenSaver(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST(SdlDisplayTest, WithoutADisplayNoInvisibleDriverStandsIn) {
    // SetUp sets SDL_VIDEODRIVER for the whole process, so it may be left from an earlier test and
    // has to go with the other two.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        unsetenv(variable);
    }
    SdlDesktop desktop("TEST");
    EXPECT_FALSE(desktop.interfaces().display.CurrentMode());
}

}  // namespace
}  // namespace velmira
