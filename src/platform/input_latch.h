#pragma once

#include <deque>
#include <optional>

#include "platform/desktop_input.h"

namespace velmira {

// Turns key and pointer events into samples, for a game that looks only once a frame. Events are
// held back where one sample would hide them: a release waits until the presses before it have been
// sampled, and a button press until the pointer has been sampled at the place of the press.
class InputLatch : public DesktopInput {
public:
    void SetKey(Key key, bool down);
    void MovePointer(Point position);
    // For when the releases won't be reported, as after losing the focus.
    void ReleaseAll();

    InputSample Sample() override;
    void DiscardPresses() override;
    bool ButtonsSwapped() const override { return mButtonsSwapped; }
    void SetButtonsSwapped(bool swapped) { mButtonsSwapped = swapped; }

private:
    struct Event {
        std::optional<Key> key;  // none for a movement of the pointer
        bool down = false;
        Point position;
    };

    void Add(const Event& event);
    void ApplyOldest();

    std::deque<Event> mEvents;
    InputSample mState;
    bool mButtonsSwapped = false;
};

}  // namespace velmira
