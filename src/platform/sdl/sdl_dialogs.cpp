/*
 * Runs a modal box in a loop of its own, which blocks the caller until the panel has an answer or
 * the program is told to end. The loop takes events from SDL's one queue, turns those of the box
 * into calls on the panel, and passes them all on to the game window's event handler. The panel
 * holds the state of the box, and is drawn again after a batch of events that touched it.
 */
#include "platform/sdl/sdl_dialogs.h"

#include <utility>

#include "base/diagnostic.h"
#include "base/text.h"
#include "platform/sdl/sdl_cursors.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_window.h"
#include "platform/signals.h"

namespace velmira {
namespace {

// The box polls, because SDL's blocking wait sends wake-ups to a window that may be gone by then,
// which X11 treats as fatal.
constexpr uint32_t kPollInterval = 20;

// With an owner at (100, 50) of 640 by 480 and a box of 300 by 200, this gives (100 + 170, 50 +
// 140) = (270, 190). A box larger than its owner sticks out on both sides.
Point CentreOver(SDL_Window* owner, Size size) {
    if (!owner) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED};
    SDL_Rect area;
    SDL_GetWindowPosition(owner, &area.x, &area.y);
    SDL_GetWindowSize(owner, &area.w, &area.h);
    return {area.x + (area.w - size.width) / 2, area.y + (area.h - size.height) / 2};
}

// Shows a panel in a window and hands it that window's events.
class DialogWindow {
public:
    DialogWindow(SDL_Window& window, DialogPanel& panel)
        : mWindow(window), mPanel(panel), mPresenter(window, panel.size()) {}

    bool Owns(const SDL_Event& event) const {
        return event.window.windowID == SDL_GetWindowID(&mWindow);
    }

    void Draw() {
        const Sketch sketch = mPanel.Draw();
        const Rect whole{0, 0, mPanel.size().width, mPanel.size().height};
        mPresenter.Present(sketch.view(), {&whole, 1});
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_WINDOWEVENT: HandleWindow(event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: HandleKey(event.key); break;
            case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
            default: break;
        }
    }

private:
    void HandleWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_CLOSE: mPanel.Refuse(); break;
            // Goes to the panel as it is, since this is no position in the window for ToPicture to
            // convert.
            case SDL_WINDOWEVENT_LEAVE: mPanel.MovePointer(kOutsideWindow); break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: mPresenter.Repaint(); break;
            default: break;
        }
    }

    // Only a tap counts. A key that was held when the box opened arrives as a fresh press too, but
    // it goes on to repeat, and must not dismiss the box unread.
    void HandleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keycode key = event.keysym.sym;
        if (event.type == SDL_KEYDOWN) {
            // A repeat forgets the key, so its release finds no match. Return pressed and released
            // chooses; Return pressed, repeated and released does nothing. A second key pressed
            // meanwhile replaces the first.
            mTappedKey = event.repeat ? SDLK_UNKNOWN : key;
        } else if (key == mTappedKey) {
            HandleTap(std::exchange(mTappedKey, SDLK_UNKNOWN));
        }
    }

    void HandleTap(SDL_Keycode key) {
        switch (key) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
            case SDLK_SPACE: mPanel.ChooseFocused(); break;
            case SDLK_ESCAPE: mPanel.Refuse(); break;
            case SDLK_LEFT: mPanel.MoveFocus(-1); break;
            case SDLK_RIGHT:
            case SDLK_TAB: mPanel.MoveFocus(1); break;
            default: break;
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        // The panel's press and release take no position, so the pointer must be brought up to
        // date first.
        MovePointer(event.x, event.y);
        if (event.state == SDL_PRESSED) {
            mPanel.PressPointer();
        } else {
            mPanel.ReleasePointer();
        }
    }

    void MovePointer(int x, int y) { mPanel.MovePointer(mPresenter.ToPicture({x, y})); }

    SDL_Window& mWindow;
    DialogPanel& mPanel;
    SdlPresenter mPresenter;
    SDL_Keycode mTappedKey = SDLK_UNKNOWN;
};

}  // namespace

void SdlDialogs::ShowError(std::string_view caption, std::string_view text) {
    // Printed before the box is tried, so the text gets out even where no window can be shown.
    PrintDiagnostic(ToUtf8(text));
    Run(caption, DialogPanel(DialogPanel::Kind::Error, text));
}

bool SdlDialogs::AskYesNo(std::string_view caption, std::string_view text) {
    // Being told to end while the box is open leaves no answer either, and so also counts as yes.
    return Run(caption, DialogPanel(DialogPanel::Kind::Question, text)).value_or(true);
}

std::optional<bool> SdlDialogs::Run(std::string_view caption, DialogPanel panel) {
    if (!SdlDisplay::IsVisible() || IsTerminationRequested()) return std::nullopt;
    SDL_Window* owner = mGameWindow.IsOnScreen() ? mGameWindow.handle() : nullptr;
    const Point position = CentreOver(owner, panel.size());
    // Created hidden, so that its owner and icon are set before it first appears.
    SdlPointer<SDL_Window> window(SDL_CreateWindow(ToUtf8(caption).c_str(), position.x, position.y,
                                                   panel.size().width, panel.size().height,
                                                   SDL_WINDOW_HIDDEN));
    if (!window) return std::nullopt;
    if (owner) SDL_SetWindowModalFor(window.get(), owner);
    mGameWindow.LendIcon(*window);
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());

    // Refers to both the window and the panel, so it is declared after them and destroyed before
    // them.
    DialogWindow dialog(*window, panel);
    dialog.Draw();
    while (!panel.answer() && !IsTerminationRequested()) {
        SDL_Delay(kPollInterval);
        bool touched = false;
        // Stops at the answer, which leaves later events in the queue for the game's own loop.
        for (SDL_Event event; !panel.answer() && SDL_PollEvent(&event);) {
            if (dialog.Owns(event)) {
                dialog.Handle(event);
                touched = true;
            }
            // Gets the box's events too: each call releases all input held in the game, so no key
            // stays down there while the box is open.
            mEvents.HandleBehindDialog(event);
        }
        if (touched) dialog.Draw();
        // CollectEvents, which otherwise moves the cursor on, doesn't run during this loop.
        mCursors.Animate();
    }

    SDL_HideWindow(window.get());
    if (owner) mGameWindow.Show();
    return panel.answer();
}

}  // namespace velmira
