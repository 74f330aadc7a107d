/*
 * Plays one movie as a small state machine that Move advances by at most one step a frame: start,
 * wait for the end or a skip, stop and keep the last picture, then return to the screen below.
 * While the host's player is playing, Draw leaves the target untouched; at other times it copies
 * the kept picture, as CopyImage does. Initialize has to run first, since it stores the record and
 * creates that picture.
 */
#include "game/movie_screen.h"

#include "base/trace.h"
#include "game/menu_screen.h"
#include "media/movie_player.h"
#include "screens/host.h"
#include "screens/root_flow.h"
#include "services/input.h"
#include "services/save_data.h"

namespace velmira {
namespace {

constexpr int kFadeTime = 1000;

constexpr KeyDescriptor kMovieSkipKeys[] = {
    {Key::LeftButton, KeyMode::Pressed},
    {Key::RightButton, KeyMode::Pressed},
    {Key::Escape, KeyMode::Pressed},
    {Key::Ctrl, KeyMode::Down},
};

}  // namespace

bool CDIBMovieScreen::Initialize(const MovieRecord& record) {
    TRACE_CALL();
    Release();
    mRecord = record;
    mMovieStep = Step::Start;
    if (!mLastFrame.Create(kScreenWidth, kScreenHeight)) return false;
    host().ResetLossTime();
    return true;
}

void CDIBMovieScreen::Release() {
    TRACE_CALL();
    mLastFrame.Release();
}

void CDIBMovieScreen::Move() {
    TRACE_CALL();
    host().ChangeCursor(kMenuCursorSlot);
    CVideoPlayer& player = host().Movie();
    switch (mMovieStep) {
        case Step::Start: Start(); break;
        case Step::Play:
            if (player.IsFinished() ||
                (mRecord.skippable && host().Input().CheckKeyTbl(kMovieSkipKeys))) {
                mMovieStep = Step::Stop;
            }
            break;
        // The end frame is copied between Stop and Cleanup, so the fade that OnEnd starts a frame
        // later has a picture that no longer depends on the player.
        case Step::Stop:
            player.Stop();
            player.GetEndFrame().Copy(mLastFrame);
            player.Cleanup();
            mMovieStep = Step::End;
            break;
        case Step::End: OnEnd(); break;
    }
}

void CDIBMovieScreen::Start() {
    const Configuration& config = host().SaveData().Config();
    // The movie's sound follows the music setting: with music off it plays at volume 0.
    host().Movie().SetVolume(config.musicOn ? config.musicVolume : 0);
    if (host().Movie().Play(mRecord.movie, mRecord.grab)) {
        mMovieStep = Step::Play;
    } else {
        // A movie that doesn't start is passed over: the same way out is taken at once, music
        // included.
        OnEnd();
    }
}

void CDIBMovieScreen::OnEnd() {
    TRACE_CALL();
    ScreenChange change = FadeThroughBlack(kFadeTime, kFadeTime);
    if (!mRecord.musicAfter.empty()) {
        change.music = MusicChange{.name = mRecord.musicAfter, .play = true, .fadeIn = kFadeTime};
    }
    host().Flow().ReturnScreen(change);
}

void CDIBMovieScreen::Draw(CDIBImage& target) {
    TRACE_CALL();
    if (!host().Movie().IsPlaying()) CopyImage(target);
}

void CDIBMovieScreen::CopyImage(CDIBImage& target) {
    TRACE_CALL();
    mLastFrame.Copy(target);
}

}  // namespace velmira
