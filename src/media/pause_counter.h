#pragma once

namespace velmira {

// Nested pauses: the first one halts a player, and only the last resume lets it go on.
class PauseCounter {
public:
    // True when the request changed the state, so that the player has to act on it.
    bool Request(bool pause) {
        mCount += pause ? 1 : -1;
        const bool decides = pause ? mCount <= 1 : mCount <= 0;
        if (!decides || mPaused == pause) return false;
        mPaused = pause;
        return true;
    }

    void Reset() { *this = {}; }
    bool IsPaused() const { return mPaused; }

private:
    int mCount = 0;
    bool mPaused = false;
};

}  // namespace velmira
