/*
 * Steps a music change through delay, stop, silence, start and finish, at most one state per call
 * of Move. The return value of Move tells the caller whether the old music still holds things up,
 * while IsDone tells when the whole change is over. A skip shortens the waits but still passes
 * through the states in order.
 */
#include "screens/music_change.h"

#include <utility>

#include "base/numeric.h"
#include "base/trace.h"
#include "media/bgm_buffer.h"

namespace velmira {

MusicChange StopMusic(int fadeOut) {
    return {.stopFirst = true, .fadeOut = fadeOut};
}

MusicChange ReplaceMusic(std::string name, int fadeOut, int fadeIn) {
    return {.name = std::move(name),
            .play = true,
            .stopFirst = true,
            .fadeIn = fadeIn,
            .fadeOut = fadeOut};
}

MusicChanger::MusicChanger(CBGMBuffer& music, MusicChange change)
    : mMusic(music), mChange(std::move(change)) {
    // The named music is cached at once, ahead of the delay and fade-out that come before Start
    // reads it.
    if (mChange.play) mMusic.Cache(mChange.name);
}

bool MusicChanger::Move(int frameStep) {
    TRACE_CALL();
    if (mSkip) {
        mMusic.FinishFade();
        // A full timer lets the Delay state end in this same call.
        mTimer = mChange.delay;
    }

    const bool fading = mMusic.GetFadeMode() != FadeMode::None;
    switch (mState) {
        case State::Delay:
            // The test precedes the addition, so a delay of 100 with steps of 50 leaves on the
            // third call, and a delay of 0 on the first.
            if (mTimer >= mChange.delay) mState = State::Stop;
            mTimer = SaturatingAdd(mTimer, frameStep);
            break;
        case State::Stop:
            if (mChange.stopFirst) mMusic.Stop(mChange.fadeOut);
            mState = mChange.stopFirst ? State::AwaitSilence : State::Start;
            return false;
        case State::AwaitSilence:
            if (mMusic.IsPlaying() || fading) return false;
            mState = State::Start;
            break;
        case State::Start: mState = Start(); break;
        case State::Started: mState = State::Finish; break;
        case State::AwaitFadeIn:
            // Music that stops playing also ends the wait.
            if (!mMusic.IsPlaying() || !fading) mState = State::Finish;
            break;
        case State::Finish:
        case State::Done: mState = State::Done; break;
    }
    return true;
}

// There is one attempt, so that music that won't start can't hold up the screen change.
MusicChanger::State MusicChanger::Start() {
    if (!mChange.play) return State::Finish;
    if (!mChange.restart && mMusic.CheckPlaying(mChange.name)) return State::Finish;
    if (!mMusic.Read(mChange.name) || !mMusic.Play(mChange.fadeIn, true)) return State::Finish;
    // Only a restart waits for its fade-in; otherwise the change finishes while the music is still
    // fading in.
    return mChange.restart ? State::AwaitFadeIn : State::Started;
}

}  // namespace velmira
