#pragma once

namespace velmira {

// Where an action stands between Play and the end of a Stop.
struct ActionStatus {
    bool busy = false;  // from Play or Stop until a stop is complete
    bool playing = false;
    // The last move of a busy action changed the picture. It stays set after a stop, which is what
    // redraws the page when the stopped action is freed or set up anew.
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
