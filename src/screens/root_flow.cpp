/*
 * Moves the program from one screen to another by playing a transition between two still captures,
 * one of the old picture and one of the new. ChangeScreen and ReturnScreen only prepare the
 * incoming screen and call BeginChange; MoveChange then runs the effect and music frame by frame
 * until HandOver makes the incoming screen current. No screen is moved in the meantime. Screens
 * taken off the stack wait in mRetired until the end of Move, and mChanging refuses a second
 * change until the first is complete.
 */
#include "screens/root_flow.h"

#include <utility>

#include "base/text.h"
#include "base/trace.h"
#include "graphics/back_buffer.h"
#include "resources/file_join.h"
#include "resources/snr_buffer.h"
#include "screens/host.h"
#include "screens/transitions/overlap.h"
#include "services/input.h"
#include "services/settings.h"

namespace velmira {
namespace {

// Indexes of the two captures.
constexpr size_t kFrom = 0;
constexpr size_t kTo = 1;

// No screen counts as a black picture, which covers both the first change, with nothing to leave,
// and the last, with nothing to enter.
void Capture(CDIBBaseScreen* screen, CDIBImage& image) {
    if (screen) {
        screen->CopyImage(image);
    } else {
        image.FillFull(0);
    }
}

}  // namespace

ScreenChange SingleFade(int duration, std::optional<MusicChange> music) {
    return {.first = Fade(duration), .music = std::move(music)};
}

ScreenChange FadeThroughBlack(int fadeOut, int fadeIn, std::optional<MusicChange> music) {
    return {.first = Fade(fadeOut), .second = Fade(fadeIn), .music = std::move(music)};
}

bool IsEffectSkipped(Host& host) {
    return host.IniSettings().noneEffect || host.Input().CheckKeyTbl(kSkipKeys);
}

std::unique_ptr<CDIBOverlap> MakeOverlap(Host& host) {
    return std::make_unique<CDIBOverlap>(
        host.Sprites(),
        [&host](std::string_view object, std::string_view file) { host.ErrorRead(object, file); });
}

CRootFlow::CRootFlow(Host& host) : mHost(host) {}

CRootFlow::~CRootFlow() {
    Release();
}

bool CRootFlow::Initialize() {
    TRACE_CALL();
    Release();
    // The reader is a temporary: this only tests that the scenario can be read.
    if (!CSnrBuffer(mHost.Source(DataSource::Scenarios)).Read(kFirstScenario)) {
        mHost.ErrorMsg(ToSjis("データを読み込めませんでした。"));
        return false;
    }
    mpOverlap = MakeOverlap(mHost);
    for (std::unique_ptr<CDIBImage>& capture : mpOVImage) {
        capture = MakeScreenImage(mHost, "CRootFlow", "mpOVImage");
        if (!capture) return false;
    }
    return true;
}

// Screens go before the screens that opened them.
void CRootFlow::Release() {
    TRACE_CALL();
    mpNext.reset();
    mpCurrent.reset();
    while (!mStack.empty()) RetireTop();
    DestroyRetired();
    mpOverlap.reset();
    mpOVImage = {};
    mSecondPhase.reset();
    mMusic.reset();
    mChanging = false;
}

bool CRootFlow::ChangeScreen(const ScreenChange& change, std::unique_ptr<CDIBBaseScreen> incoming,
                             ScreenStack stack) {
    TRACE_CALL();
    const bool push = stack == ScreenStack::Push;
    // The parameter owns the incoming screen, so a refused call destroys it.
    if (mChanging || (push && mStack.size() >= kMaxSuspended)) return false;

    while (!push && !mStack.empty()) RetireTop();
    mpNext = std::move(incoming);
    mKeepOld = push;
    BeginChange(change, true);
    return true;
}

bool CRootFlow::ReturnScreen(const ScreenChange& change, int count) {
    TRACE_CALL();
    if (mChanging) return false;
    // With A, B and C suspended, C on top, a count of 3 retires C and B and leaves A to return to.
    // A count of 1 retires nothing.
    for (; count > 1 && !mStack.empty(); --count) RetireTop();
    if (mStack.empty()) return false;

    mpNext = std::move(mStack.back());
    mStack.pop_back();
    mKeepOld = false;
    BeginChange(change, false);
    return true;
}

void CRootFlow::Move() {
    TRACE_CALL();
    if (mChanging) {
        MoveChange();
    } else if (mpCurrent) {
        // A change requested in here leaves mpCurrent in place until a later frame's HandOver, so
        // the two calls below still have their screen.
        mpCurrent->Move();
        mpCurrent->UpdateForcus();
        mpCurrent->Update();
    }
    DestroyRetired();
}

void CRootFlow::Draw(CDIBImage& target) {
    TRACE_CALL();
    if (mpOverlap && mpOverlap->IsActive()) {
        mpOverlap->Draw(target);
    } else if (!mpCurrent || mpNext) {
        // The target keeps the transition's last picture.
    } else if (mChanging) {
        // Reached when the program is ending: the effect is over, no screen is coming, and the
        // music is still being finished.
        target.FillFull(0);
    } else {
        mpCurrent->Draw(target);
    }
}

void CRootFlow::RetireTop() {
    mRetired.push_back(std::move(mStack.back()));
    mStack.pop_back();
}

void CRootFlow::DestroyRetired() {
    // RetireTop adds the topmost screen first, so going from the front destroys later screens
    // before their openers. Clearing the vector alone would promise no order.
    for (std::unique_ptr<CDIBBaseScreen>& screen : mRetired) screen.reset();
    mRetired.clear();
}

void CRootFlow::BeginChange(const ScreenChange& change, bool announce) {
    mChanging = true;
    mSecondPhase = change.second;
    Capture(mpCurrent.get(), *mpOVImage[kFrom]);
    if (mSecondPhase) {
        // The first of two transitions ends in black; the incoming screen is captured only when
        // the second begins.
        mpOVImage[kTo]->FillFull(0);
    } else {
        CaptureIncoming(announce);
    }
    mpOverlap->InitEffect(*mpOVImage[kFrom], *mpOVImage[kTo], change.first);
    if (change.music) mMusic.emplace(mHost.Music(), *change.music);
}

void CRootFlow::CaptureIncoming(bool announce) {
    // The notice comes before the capture, so whatever the screen changes in response is in the
    // picture.
    if (mpNext && announce) mpNext->OnChangeScreen1st();
    Capture(mpNext.get(), *mpOVImage[kTo]);
}

void CRootFlow::MoveChange() {
    // Without music nothing holds the second phase back. With it, the picture stays black until
    // the old music has stopped.
    const bool musicAllowsSecondPhase = !mMusic || mMusic->Move(mHost.FrameStep());
    if (mMusic && mMusic->IsDone()) mMusic.reset();

    if (IsEffectSkipped(mHost)) {
        mpOverlap->SkipToEnd();
        if (mMusic) mMusic->Skip();
    }
    mpOverlap->Move(mHost.FrameStep());

    if (!mpOverlap->IsActive()) {
        // The effect and the music finish independently, and the hand-over waits for both.
        if (mSecondPhase) {
            if (musicAllowsSecondPhase) StartSecondPhase();
        } else if (!mMusic) {
            HandOver();
        }
    }
    mHost.BackBuffer().FullRGN();
}

void CRootFlow::StartSecondPhase() {
    mpOVImage[kFrom]->FillFull(0);
    CaptureIncoming(true);
    mpOverlap->InitEffect(*mpOVImage[kFrom], *mpOVImage[kTo], *mSecondPhase);
    // With this cleared, the next end of the effect leads to HandOver instead of here.
    mSecondPhase.reset();
}

// The incoming screen is told while the change is still under way, so it can't start another.
void CRootFlow::HandOver() {
    if (mKeepOld && mpCurrent) mStack.push_back(std::move(mpCurrent));
    // This destroys the outgoing screen unless it was just moved to the stack. It need not be
    // retired, since no screen's Move is running during a change.
    mpCurrent.reset();
    if (!mpNext) {
        mChanging = false;
        mHost.RequestClose();
        return;
    }
    mpNext->OnChangeScreen2nd();
    mpCurrent = std::move(mpNext);
    mChanging = false;
    mpCurrent->ResetForcusInAll();
}

}  // namespace velmira
