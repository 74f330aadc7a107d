// Looking back through the backlog, and hearing a voice again.

#include "base/trace.h"
#include "game/message_window/mes_wnd.h"
#include "media/voice_buffer.h"
#include "screens/host.h"
#include "services/input.h"

namespace velmira {

// While the reader looks back this is the voice of the page in view, so the voice button replays
// that line and not the story's current one.
const std::string& CDIBMesWnd::ShownVoice() const {
    return IsViewingBacklog() ? mBacklog.Viewed()->speaker.voice : mSpeaker.voice;
}

void CDIBMesWnd::MoveBackLog() {
    TRACE_CALL();
    mWaitCursor.Show(false);
    const int wheel = host().Input().wheel();
    if (wheel > 0) {
        OnClickBLPREVBTN();
    } else if (wheel < 0 || IsClickedOffControls()) {
        OnClickBLNEXTBTN();
    }
}

// On the oldest page it only sets the buttons again.
void CDIBMesWnd::OnClickBLPREVBTN() {
    TRACE_CALL();
    if (mBacklog.HasOlder()) {
        mChoice.Allow(false);
        mBacklog.ViewOlder();
        ShowViewedPage();
    } else if (IsViewingBacklog()) {
        UpdateEnableBLUpDownBtn();
    }
}

void CDIBMesWnd::OnClickBLNEXTBTN() {
    TRACE_CALL();
    // Stepping past the newest page ends the view, and ShowViewedPage then brings the story's page
    // back.
    mBacklog.ViewNewer();
    ShowViewedPage();
}

void CDIBMesWnd::EndBacklogView() {
    mBacklog.EndView();
    ShowViewedPage();
}

// With no page of the backlog in view, that is the story's own.
void CDIBMesWnd::ShowViewedPage() {
    if (const BacklogPage* page = mBacklog.Viewed()) {
        mCanvas.Select(TextCanvas::Page::Backlog);
        // One canvas page serves the whole backlog, so the glyphs of the page seen before must go
        // first.
        mCanvas.ClearPage();
        mCanvas.UpdateTextImage(page->glyphs);
        mCanvas.UpdateWndImage();
        mShownPlate = page->speaker.namePlate;
    } else {
        mCanvas.Select(TextCanvas::Page::Story);
        // The offset puts a page turn that was under way back where it stopped.
        mCanvas.UpdateWndImage(mPageTurn.offset);
        mShownPlate = mSpeaker.namePlate;
    }
    UpdateEnableBLUpDownBtn();
}

void CDIBMesWnd::UpdateEnableBLUpDownBtn() {
    TRACE_CALL();
    // The voice and both arrows depend on the page in view, so this has to run after the view has
    // changed, as ShowViewedPage does.
    GetCtrl(Button::Voice)->SetEnable(!ShownVoice().empty());
    GetCtrl(Button::BacklogPrevious)->SetEnable(mBacklog.HasOlder());
    GetCtrl(Button::BacklogNext)->SetEnable(IsViewingBacklog());
}

void CDIBMesWnd::OnClickVOICEBTN() {
    TRACE_CALL();
    const std::string& voice = ShownVoice();
    if (!voice.empty() && host().Voice().Read(voice)) host().Voice().Play(0);
}

}  // namespace velmira
