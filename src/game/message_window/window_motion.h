#pragma once

#include "base/geometry.h"
#include "graphics/pixel.h"

// The message window's small animations. Times are in milliseconds.
namespace velmira {

// How far the window stands below its place, and how opaque it is.
struct Slide {
    int offset = 0;
    int alpha = 0;

    // The window is visible only during the half of the way that is nearer its place.
    static Slide Opening(int elapsed, int duration, int distance);
    static Slide Closing(int elapsed, int duration, int distance);

    Point Shift(Point home) const;
    Pixel Tint(Pixel colour = kNoTint) const { return WithAlpha(colour, alpha); }
};

// The mark that asks for a click. It swells and shrinks once a second.
class WaitCursor {
public:
    void Show(bool shown) { mShown = shown; }
    bool IsShown() const { return mShown; }

    void MoveWaitAnime(int frameStep);
    // The pixels by which it is wider and higher than its picture.
    int Growth() const;

private:
    bool mShown = false;
    int mTimer = 0;
};

// A full page on its way out.
struct PageTurn {
    enum class State { AwaitingClick, Scrolling, Finished };

    // One frame of scrolling a page of that height away. The frame after the time is up ends the
    // turn and puts the page back in place, still to be cleared.
    void Scroll(int frameStep, int duration, int height);

    State state = State::AwaitingClick;
    int timer = 0;
    int offset = 0;
};

// The share `elapsed / duration` of an amount, truncated; all of it once the time is up.
int Portion(int amount, int elapsed, int duration);

}  // namespace velmira
