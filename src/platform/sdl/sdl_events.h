#pragma once

#include <SDL.h>

#include "platform/desktop_messages.h"
#include "platform/input_latch.h"

namespace velmira {

class SdlCursors;
class SdlWindow;

// Turns SDL's events into window messages and into the state of the keys and the mouse.
class SdlEvents final : public MessageQueue {
public:
    SdlEvents(SdlWindow& window, InputLatch& input, SdlCursors& cursors)
        : mWindow(window), mInput(input), mCursors(cursors) {}

    // For a dialog's own loop: keeps track of the game window, but takes no input for it.
    void HandleBehindDialog(const SDL_Event& event);

private:
    void CollectEvents() override;
    void WaitForEvents(uint32_t milliseconds) override;

    bool IsForGameWindow(const SDL_Event& event) const;
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void MovePointer(Point inWindow);

    SdlWindow& mWindow;
    InputLatch& mInput;
    SdlCursors& mCursors;
    bool mTerminationPosted = false;
};

}  // namespace velmira
