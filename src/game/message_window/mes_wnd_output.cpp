// How the window puts out a message, and offers a choice.

#include <algorithm>

#include "base/numeric.h"
#include "base/trace.h"
#include "game/message_window/mes_wnd.h"
#include "game/snr_screen.h"
#include "screens/host.h"
#include "services/input.h"
#include "services/save_data.h"

namespace velmira {
namespace {

// ClearPage, Paragraph and the backlog marks don't stop the count, so the cells on both sides of
// them share one auto time.
bool EndsAutoTime(const GlyphCell& cell) {
    const auto* mark = std::get_if<Mark>(&cell);
    return mark && (*mark == Mark::End || *mark == Mark::PageBreak || *mark == Mark::ClickWait);
}

}  // namespace

// A negative number asks for no plate. A number past the last plate fails and leaves the setting
// for the next message as it was, while without loaded plates any number is accepted and becomes
// kNoNamePlate.
bool CDIBMesWnd::SetOutNameNo(int number) {
    TRACE_CALL();
    if (mNamePlates && number >= mNamePlates->ElementCount()) return false;
    mNextSpeaker.namePlate = mNamePlates && number >= 0 ? number : kNoNamePlate;
    return true;
}

void CDIBMesWnd::SetOutVFName(std::string name) {
    TRACE_CALL();
    mNextSpeaker.voice = std::move(name);
}

void CDIBMesWnd::AddOutString(std::string text) {
    TRACE_CALL();
    mOutList.emplace_back(std::move(text));
}

void CDIBMesWnd::AddOutFunc(OutCode code) {
    TRACE_CALL();
    mOutList.emplace_back(code);
}

bool CDIBMesWnd::OutStart(int messageNumber) {
    TRACE_CALL();
    mMessageNumber = messageNumber;
    // mNextSpeaker isn't reset, so the next message keeps this plate and voice unless they are set
    // again.
    mSpeaker = mNextSpeaker;
    mShownPlate = mSpeaker.namePlate;

    mCells.clear();
    mCellIndex = 0;
    mLayout.Convert(mOutList, mCells);
    mOutList.clear();
    // A run left half typed would otherwise go on in the new message, since MovePutWord begins a
    // run only when none is typing.
    mTypewriter.End();
    mPageTurn = {};

    // The message's own voice, even while a page of the backlog is on show.
    GetCtrl(Button::Voice)->SetEnable(!mSpeaker.voice.empty());
    mAutoTimer = CalcAutoTime(mCells);
    mClickedThrough = false;
    SetMode(TextMode);
    return true;
}

void CDIBMesWnd::MoveText() {
    TRACE_CALL();
    // Must come before the loop: MovePutWord sets it, and a wait reached later in the same frame
    // then ignores the click.
    mTypedThisFrame = false;
    // MovePutNull doesn't pass its mark, so an End mark in mCells is what keeps mCellIndex inside
    // them.
    while (PutCell() == NextCell::ThisFrame) {
    }
    // The timer runs on below zero while auto mode stays on; saturating keeps it from wrapping
    // round to a positive time.
    if (mAutoMode) mAutoTimer = SaturatingAdd(mAutoTimer, -host().FrameStep());
}

CDIBMesWnd::NextCell CDIBMesWnd::PutCell() {
    const auto* mark = std::get_if<Mark>(&mCells[mCellIndex]);
    if (!mark) return MovePutWord();
    switch (*mark) {
        case Mark::End: return MovePutNull();
        case Mark::PageBreak: return MovePutPage();
        case Mark::ClearPage: return MovePutClear();
        case Mark::ClickWait: return MovePutClick();
        case Mark::Paragraph: return MovePutParag();
        case Mark::BacklogOn:
        case Mark::BacklogOff: mBacklog.SetRecording(*mark == Mark::BacklogOn); break;
    }
    return PassCell();
}

CDIBMesWnd::NextCell CDIBMesWnd::PassCell() {
    ++mCellIndex;
    return NextCell::ThisFrame;
}

CDIBMesWnd::NextCell CDIBMesWnd::MovePutNull() {
    TRACE_CALL();
    // A message counts as read only once its End mark is reached. Negative numbers are never
    // recorded.
    if (mMessageNumber >= 0) host().SaveData().SetKidokuFlag(mMessageNumber);
    mBusy = false;
    return NextCell::NextFrame;
}

CDIBMesWnd::NextCell CDIBMesWnd::MovePutWord() {
    TRACE_CALL();
    mClickedThrough = false;
    mTypedThisFrame = true;
    // A run can take many frames, and mCellIndex stays on its first glyph until the whole run is
    // typed.
    if (!mTypewriter.IsTyping()) mTypewriter.Begin(RemainingCells());

    const int pace = Typewriter::Pace(host().SaveData().Config().textSpeed);
    const bool atOnce = mSkipMode || IsCtrlHeld() || pace >= Typewriter::kImmediate;
    // A click completes the run but still ends the frame, while skipping goes straight on to the
    // next cell. That can't loop on one cell, since a hurried run is always complete below.
    if (atOnce || IsClickedOffControls()) mTypewriter.Hurry();
    mCanvas.UpdateTextImage(mTypewriter.TakeDue());
    mCanvas.UpdateWndImageText();

    // TakeDue comes before this check, so a complete run has been handed to the canvas in full.
    // The backlog and the index need the run before End empties it.
    if (mTypewriter.IsComplete()) {
        mBacklog.PushBLBuffer(mTypewriter.Run(), mSpeaker);
        mCellIndex += mTypewriter.Run().size();
        mTypewriter.End();
    } else {
        mTypewriter.Advance(host().FrameStep(), pace);
    }
    return atOnce ? NextCell::ThisFrame : NextCell::NextFrame;
}

CDIBMesWnd::NextCell CDIBMesWnd::MovePutClick() {
    TRACE_CALL();
    return AwaitClick() ? PassCell() : NextCell::NextFrame;
}

CDIBMesWnd::NextCell CDIBMesWnd::MovePutPage() {
    TRACE_CALL();
    switch (mPageTurn.state) {
        case PageTurn::State::AwaitingClick:
            if (!AwaitClick()) break;
            ClosePage();
            mPageTurn.state = PageTurn::State::Scrolling;
            break;
        case PageTurn::State::Scrolling:
            // The call that reaches the full height leaves the state at Scrolling. The one after
            // it sets Finished and puts the offset back to 0, which would show the whole page
            // again if it were drawn.
            mPageTurn.Scroll(host().FrameStep(), Setup().pageTurnTime, mCanvas.PageHeight());
            // The picture keeps the page scrolled away until the next frame clears it.
            if (mPageTurn.state == PageTurn::State::Scrolling) {
                mCanvas.UpdateWndImage(mPageTurn.offset);
            }
            break;
        case PageTurn::State::Finished:
            // The mark must be passed before the time is worked out, or the count would stop on it
            // at 0 cells and give the minimum.
            ++mCellIndex;
            mAutoTimer = CalcAutoTime(RemainingCells());
            mPageTurn = {};
            ClearText();
            break;
    }
    return NextCell::NextFrame;
}

CDIBMesWnd::NextCell CDIBMesWnd::MovePutClear() {
    TRACE_CALL();
    ClosePage();
    ClearText();
    return PassCell();
}

CDIBMesWnd::NextCell CDIBMesWnd::MovePutParag() {
    TRACE_CALL();
    return PassCell();
}

// Shows the wait cursor until the wait is over.
bool CDIBMesWnd::AwaitClick() {
    const bool over = OnClickWait();
    mWaitCursor.Show(!over);
    return over;
}

bool CDIBMesWnd::OnClickWait() {
    TRACE_CALL();
    const bool skipsUnread = host().SaveData().Config().skipMode == SkipMode::All;
    // When skip mode may not pass an unread message, the checks below still apply, so Ctrl, a
    // click or auto mode can end the wait.
    if (mSkipMode && (skipsUnread || IsMessageRead())) return true;
    if (IsCtrlHeld()) return true;
    if (host().Input().CheckKey({Key::Shift, KeyMode::Down}) && IsMessageRead()) return true;
    // A click can't be meant for text that wasn't there yet.
    if (IsClickedOffControls() && !mTypedThisFrame) {
        mClickedThrough = true;
        return true;
    }
    return mAutoMode && mAutoTimer <= 0;
}

bool CDIBMesWnd::IsMessageRead() const {
    return mMessageNumber >= 0 && host().SaveData().CheckKidokuFlag(mMessageNumber);
}

int CDIBMesWnd::CalcAutoTime(std::span<const GlyphCell> cells) const {
    TRACE_CALL();
    const MesWndSetup::AutoTime& limits = Setup().autoTime;
    const int64_t count = std::ranges::find_if(cells, EndsAutoTime) - cells.begin();
    const int slowness = Configuration::kMaxLevel - host().SaveData().Config().autoSpeed;
    // At autoSpeed 0 and with the default limits, 30 cells give 3000 ms, 10 cells give 1000,
    // raised to 2000, and 100 cells give 10000, cut to 8000. At kMaxLevel the product is 0, so the
    // minimum holds. The 64-bit count keeps the product from overflowing before it is saturated.
    const int time = Saturate<int>(count * limits.perCell * slowness / Configuration::kMaxLevel);
    return std::max(std::min(time, limits.maximum), limits.minimum);
}

std::span<const GlyphCell> CDIBMesWnd::RemainingCells() const {
    return std::span(mCells).subspan(mCellIndex);
}

void CDIBMesWnd::ClosePage() {
    mClickedThrough = false;
    mBacklog.AddBLBuffer();
    UpdateEnableBLUpDownBtn();
}

void CDIBMesWnd::ClearText() {
    mCanvas.ClearPage();
    mCanvas.UpdateWndImage();
}

bool CDIBMesWnd::MakeSelData(int number, const ChoiceItem& item) {
    TRACE_CALL();
    return mChoice.SetItem(number, item);
}

bool CDIBMesWnd::SelectStart(int variable, int count, const std::string& partsName,
                             const std::string& hitMapName) {
    TRACE_CALL();
    // Checked before Begin, which removes the buttons of an earlier choice even when it fails.
    if (!IsIndex(variable, kVariables)) return false;
    if (!mChoice.Begin(count, partsName, hitMapName)) return false;
    mChoiceVariable = variable;
    SetMode(ChoiceMode);
    return true;
}

void CDIBMesWnd::MoveSelect() {
    TRACE_CALL();
    // No choice is taken in a frame that still fans out, not even in the one where skipping
    // finishes the movement.
    if (mChoice.IsFanningOut()) {
        mChoice.FanOut(host().FrameStep(), mSkipMode || IsCtrlHeld());
        return;
    }
    mChoice.Allow(true);
    if (const std::optional<int> chosen = mChoice.Chosen()) {
        mStory.SetVariable(mChoiceVariable, *chosen);
        mChoice.End();
        mBusy = false;
    }
}

}  // namespace velmira
