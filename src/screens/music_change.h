#pragma once

#include <string>

namespace velmira {

class CBGMBuffer;

// What happens to the music during a screen change. Times are in milliseconds.
struct MusicChange {
    std::string name{};
    bool play = false;       // Play the named music, looping.
    bool stopFirst = false;  // Fade out the current music first.
    bool restart = false;    // Start the named music even when it is already playing.
    int delay = 0;
    int fadeIn = 0;
    int fadeOut = 0;
};

MusicChange StopMusic(int fadeOut);
MusicChange ReplaceMusic(std::string name, int fadeOut, int fadeIn);

// Carries out one MusicChange, a step per frame.
class MusicChanger {
public:
    MusicChanger(CBGMBuffer& music, MusicChange change);

    // False in the frames spent stopping the old music.
    bool Move(int frameStep);
    // Ends the delay and the fades at once.
    void Skip() { mSkip = true; }
    bool IsDone() const { return mState == State::Done; }

private:
    enum class State { Delay, Stop, AwaitSilence, Start, Started, AwaitFadeIn, Finish, Done };

    State Start();

    CBGMBuffer& mMusic;
    MusicChange mChange;
    State mState = State::Delay;
    int mTimer = 0;
    bool mSkip = false;
};

}  // namespace velmira
