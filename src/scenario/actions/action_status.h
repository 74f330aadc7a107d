#pragma once

namespace velmira {

// Where an action stands between Play and the end of a Stop.
struct ActionStatus {
    bool busy = false;  // from Play or Stop until a stop is complete
    bool playing = false;
    // The last move of a busy action changed the picture. Moves end with the stop, so it then keeps
    // what the stopping move left.
    bool changed = false;
    bool started = false;
    bool stopped = false;

    // Completes the Play or the Stop that came last.
    void Settle() {
        (playing ? started : stopped) = true;
        busy = playing;
    }
};

}  // namespace velmira
