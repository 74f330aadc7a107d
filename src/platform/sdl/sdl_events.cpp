#include "platform/sdl/sdl_events.h"

#include <algorithm>
#include <utility>

#include "platform/sdl/sdl_cursors.h"
#include "platform/sdl/sdl_window.h"
#include "platform/signals.h"
#include "platform/system_clock.h"

namespace velmira {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},    {SDLK_ESCAPE, Key::Escape},
    {SDLK_SPACE, Key::Space},   {SDLK_TAB, Key::Tab},           {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_LEFT, Key::Left},         {SDLK_RIGHT, Key::Right},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_z, Key::Z},
    {SDLK_x, Key::X},           {SDLK_LALT, Key::LeftAlt},      {SDLK_RALT, Key::RightAlt},
};

constexpr WindowMessage kCloseCommand{MessageId::SysCommand,
                                      static_cast<int>(SystemCommand::Close)};

}  // namespace

void SdlEvents::CollectEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (IsForGameWindow(event)) Handle(event);
    }
    mWindow.ReportChanges(*this);
    mCursors.Animate();
    if (IsTerminationRequested() && !std::exchange(mTerminationPosted, true)) {
        Post({MessageId::Terminate});
    }
}

// Waiting on SDL would wake for every movement of the mouse. Its events keep until the next frame.
// Only an animated cursor on show breaks the sleep, each time that its next frame may be due.
void SdlEvents::WaitForEvents(uint32_t milliseconds) {
    SystemClock clock;
    const uint32_t start = clock.Now();
    for (uint32_t spent = 0; spent < milliseconds; spent = clock.Now() - start) {
        const uint32_t left = milliseconds - spent;
        clock.Sleep(std::min(left, mCursors.Animate().value_or(left)));
    }
}

void SdlEvents::HandleBehindDialog(const SDL_Event& event) {
    mInput.ReleaseAll();
    if (event.type != SDL_WINDOWEVENT || !IsForGameWindow(event)) return;
    if (event.window.event != SDL_WINDOWEVENT_CLOSE) HandleWindow(event.window);
    mWindow.ReportChanges(*this);
}

// Window, key and mouse events all have their window's id in the same place.
bool SdlEvents::IsForGameWindow(const SDL_Event& event) const {
    return mWindow.handle() && event.window.windowID == SDL_GetWindowID(mWindow.handle());
}

void SdlEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEMOTION: MovePointer({event.motion.x, event.motion.y}); break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.y != 0) Post({MessageId::MouseWheel, event.wheel.y * kWheelNotch});
            break;
        default: break;
    }
}

void SdlEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: Post(kCloseCommand); break;
        case SDL_WINDOWEVENT_LEAVE: mInput.MovePointer(kOutsideWindow); break;
        default: mWindow.HandleEvent(event); break;
    }
}

void SdlEvents::HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const SDL_Keycode code = event.keysym.sym;
    const uint16_t modifiers = event.keysym.mod;
    const bool down = event.state == SDL_PRESSED;

    // Each of these is down while either of its two keys is.
    if (code == SDLK_LCTRL || code == SDLK_RCTRL) mInput.SetKey(Key::Ctrl, modifiers & KMOD_CTRL);
    if (code == SDLK_LSHIFT || code == SDLK_RSHIFT) {
        mInput.SetKey(Key::Shift, modifiers & KMOD_SHIFT);
    }
    for (const auto& [keyCode, key] : kKeys) {
        if (keyCode == code) mInput.SetKey(key, down);
    }
    // A window manager that closes windows on these keys keeps them to itself.
    if (down && code == SDLK_F4 && (modifiers & KMOD_ALT)) Post(kCloseCommand);
}

// The system has swapped the buttons already if the player asked for that.
void SdlEvents::HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return;
    MovePointer({event.x, event.y});
    mInput.SetKey(event.button == SDL_BUTTON_LEFT ? Key::LeftButton : Key::RightButton,
                  event.state == SDL_PRESSED);
}

void SdlEvents::MovePointer(Point inWindow) {
    mInput.MovePointer(mWindow.presenter().ToPicture(inWindow));
}

}  // namespace velmira
