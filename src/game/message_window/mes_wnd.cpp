/*
 * Runs the window's frame and draws it. Move takes the cancel key, then a decided button, then the
 * controls, and after that either slides the window or advances the backlog, the text or the
 * choice; DirtyWindow comes last and marks what must be redrawn. The slide in mSlide shifts and
 * tints the frame, the name plate and the buttons alike. Initialize must succeed before the first
 * frame, since the buttons and sprites are made there.
 */
#include "game/message_window/mes_wnd.h"

#include <utility>

#include "base/numeric.h"
#include "base/trace.h"
#include "game/snr_screen.h"
#include "graphics/back_buffer.h"
#include "screens/host.h"
#include "services/input.h"
#include "services/settings.h"

namespace velmira {
namespace {

constexpr Pixel kTextColour = 0xFFFFFFFF;
constexpr Pixel kShadowColour = 0xFF010101;
constexpr Pixel kBacklogPlateTint = 0xBFBFBF;

constexpr KeyDescriptor kHurrySlideKeys[] = {
    {Key::LeftButton, KeyMode::Pressed},
    {Key::Enter, KeyMode::Pressed},
    {Key::Ctrl, KeyMode::Down},
    {Key::Shift, KeyMode::Down},
};

}  // namespace

bool CDIBMesWnd::SetupStatic(CFileJoin& scenarios) {
    TRACE_CALL();
    ReadSharedSetup<MesWndSetup>(scenarios);
    return true;
}

const MesWndSetup& CDIBMesWnd::Setup() {
    return SharedSetup<MesWndSetup>();
}

CDIBMesWnd::CDIBMesWnd(CDIBSnrScreen& story) : CDIBBaseWnd(story.host(), &story), mStory(story) {}

bool CDIBMesWnd::Initialize() {
    TRACE_CALL();
    if (!CDIBBaseWnd::Initialize() || !MakeButtons() || !mLayout.Initialize()) return false;
    ResetLayout();
    if (!mCanvas.Initialize(host().Sprites(), Setup().parts)) return false;
    // No file name means a window without plates: the handle stays null and UpdataNameVB then
    // gives no quad. A name that can't be read fails the whole window.
    if (!Setup().namePlates.empty()) {
        mNamePlates = host().Sprites().Read(Setup().namePlates);
        if (!mNamePlates) return false;
    }
    mDuration = Setup().openTime;

    mCanvas.UpdateWndImage();
    // Both updates look the buttons up by id, so they must come after MakeButtons.
    UpdateEnableBLUpDownBtn();
    UpdateEnableQLoadBtn();
    host().ResetLossTime();
    return true;
}

void CDIBMesWnd::Release() {
    TRACE_CALL();
    mChoice.End();
    CDIBBaseWnd::Release();
    mCanvas.Release();
    mNamePlates.Reset();

    mBusy = mSkipMode = mAutoMode = false;
    mShown = true;
    mSlide.reset();
    mSpeaker = {};
    mShownPlate = kNoNamePlate;
    // A fresh backlog also has its recording off, so it takes no text until SetRecording turns it
    // on again.
    mBacklog = {};
}

void CDIBMesWnd::ResetLayout() {
    mLayout.Settings() = {
        .area = Setup().textArea,
        .lineGap = Setup().lineGap,
        .characterGap = Setup().characterGap,
        .style = {.size = Setup().characterSize,
                  .colour = kTextColour,
                  .shadowColour = kShadowColour},
    };
    mLayout.ChangePage();
}

void CDIBMesWnd::Move() {
    TRACE_CALL();
    // Handled before the buttons: if the key puts the window aside, IsAtRest is false and no
    // decided button runs in the same frame.
    if (host().Input().CheckKeyTbl(kCancelKeys)) OnCancelKey();
    // Saving can only have made the quick load possible.
    if (std::exchange(mBackFromSaving, false) && !GetCtrl(Button::QuickLoad)->IsEnable()) {
        UpdateEnableQLoadBtn();
    }

    // A button that acted holds back the text, the choice and the backlog for this frame, though a
    // slide still goes on.
    const bool buttonActed = IsAtRest() && RunDecidedButton();
    if (mShown) MoveControls();

    if (IsMoveOpenClose()) {
        MoveOpenClose();
    } else if (mBusy && mShown && !buttonActed) {
        if (IsViewingBacklog()) {
            MoveBackLog();
        } else if (host().Input().wheel() > 0) {
            OnClickBLPREVBTN();
        } else if (mMode == TextMode) {
            MoveText();
        } else {
            MoveSelect();
        }
        mWaitCursor.MoveWaitAnime(host().FrameStep());
    }
    DirtyWindow();
}

// Each press backs out of one thing; with nothing to back out of, it puts the window aside.
void CDIBMesWnd::OnCancelKey() {
    // While the window is aside IsForcusInAll is false, so a focused control can't stop the key
    // from bringing it back.
    if (IsForcusInAll()) return;
    if (!mShown) {
        mShown = true;
    } else if (IsViewingBacklog()) {
        EndBacklogView();
    } else if (mSkipMode) {
        SetMesSkip(false);
    } else if (mAutoMode) {
        SetMesAuto(false);
    } else if (IsAtRest()) {
        mShown = false;
    }
}

// Unless the window is open and still its controls are locked, and all they do is lose the focus.
void CDIBMesWnd::MoveControls() {
    ForEachCtrl([&](CDIBBaseCtrl& control) {
        // Ids from ButtonCount up belong to the choice. They stay still while it fans out; the
        // window's own buttons keep moving.
        if (control.GetCtrlID() < Button::ButtonCount || !mChoice.IsFanningOut()) control.Move();
    });
    UpdateForcus();
}

void CDIBMesWnd::MoveOpenClose() {
    TRACE_CALL();
    if (!IsMoveOpenClose()) return;
    if (mSkipMode || host().Input().CheckKeyTbl(kHurrySlideKeys) ||
        host().IniSettings().noneEffect) {
        mElapsed = mDuration;
    }
    CDIBBaseWnd::MoveOpenClose();

    mSlide = IsOpen() ? Slide::Opening(mElapsed, mDuration, Setup().slideDistance)
                      : Slide::Closing(mElapsed, mDuration, Setup().slideDistance);
    for (int id = 0; id < Button::ButtonCount; ++id) {
        // Each shift starts from the position in the setup, not from where the button is now, so
        // the steps don't add up.
        GetCtrl(id)->SetPos(mSlide->Shift(Setup().controls[id].pos));
        GetCtrl(id)->SetColor(mSlide->Tint());
    }

    // Only a closing empties the window, so that it always opens empty. A look at the backlog goes
    // on over the empty page until the reader leaves it.
    if (IsMoveOpenClose() || IsOpen()) return;
    // The speaker's plate goes too, because ShowViewedPage copies it back when the reader leaves
    // the backlog.
    mSpeaker.namePlate = mShownPlate = kNoNamePlate;
    mCanvas.ClearPages();
    mCanvas.UpdateWndImage();
}

bool CDIBMesWnd::IsForcusInAll() const {
    return mShown && CDIBBaseWnd::IsForcusInAll();
}

bool CDIBMesWnd::IsCtrlHeld() const {
    return host().Input().CheckKey(kCtrlHeld);
}

bool CDIBMesWnd::IsClickedOffControls() const {
    return host().Input().CheckKeyTbl(kAdvanceKeys) && !IsForcusInAll();
}

void CDIBMesWnd::Draw(CDIBImage& target) {
    TRACE_CALL();
    Blt(target);
}

void CDIBMesWnd::Blt(CDIBImage& target) {
    TRACE_CALL();
    // Also guards the slide: the quads of the frame and the plate read mSlide without a test of
    // their own.
    if (!IsDrawn()) return;
    mCanvas.Picture().StretchBltBlend(target, UpdateWndImageVB());
    if (const auto plate = UpdataNameVB()) mNamePlates->StretchBltBlend(target, *plate);
    if (const auto cursor = WaitCursorQuad()) mCanvas.Parts().StretchBltBlend(target, *cursor);
    ForEachCtrl([&](CDIBBaseCtrl& control) { control.Draw(target, true); });
}

// While the reader takes their time, all that needs redrawing is the cursor.
void CDIBMesWnd::DirtyWindow() {
    CDIBBackBuffer& backBuffer = host().BackBuffer();
    if (IsDrawn()) {
        // Look leaves the cursor out, so its quad is marked in each frame that shows it.
        if (const auto cursor = WaitCursorQuad()) backBuffer.AddRGN(*cursor);
        // IsChanged won't do here, because capturing the screen for a transition resets it.
        ForEachCtrl([](CDIBBaseCtrl& control) { control.UpdateVertex(); });
    }
    // The old quads are marked to uncover what lay behind them, the new ones to be drawn. A window
    // just put aside has an empty look, which leaves the old quads alone to mark. The canvas
    // version catches new text in a window that hasn't moved.
    const Look before = std::exchange(mLastLook, CurrentLook());
    if (before == mLastLook) return;
    for (const Quad& quad : before.quads) backBuffer.AddRGN(quad);
    for (const Quad& quad : mLastLook.quads) backBuffer.AddRGN(quad);
}

CDIBMesWnd::Look CDIBMesWnd::CurrentLook() const {
    if (!IsDrawn()) return {};
    Look look{{UpdateWndImageVB()}, mCanvas.Version()};
    if (const auto plate = UpdataNameVB()) look.quads.push_back(*plate);
    ForEachCtrl([&](CDIBBaseCtrl& control) {
        for (const Quad* quad : control.GetQuads()) look.quads.push_back(*quad);
    });
    return look;
}

Quad CDIBMesWnd::UpdateWndImageVB() const {
    const Point at = mSlide->Shift(Setup().position);
    const Size size = mCanvas.FrameSize();
    return CDIBImage::SetVertex(at.x, at.y, 0, 0, size.width, size.height, mSlide->Tint());
}

std::optional<Quad> CDIBMesWnd::UpdataNameVB() const {
    if (mShownPlate == kNoNamePlate || !mNamePlates) return std::nullopt;
    const Point at = mSlide->Shift(Setup().namePlatePosition);
    return mNamePlates->SetVertex(mShownPlate, at.x, at.y,
                                  mSlide->Tint(IsViewingBacklog() ? kBacklogPlateTint : kNoTint));
}

std::optional<Quad> CDIBMesWnd::WaitCursorQuad() const {
    if (!mWaitCursor.IsShown()) return std::nullopt;
    const int element = Setup().waitCursorElement;
    const SpriteElement picture = mCanvas.Parts().Element(element);
    const Point at = Setup().waitCursorPosition;
    // The cursor grows about its centre: with a growth of 6 the corner moves 3 left and 3 up,
    // while width and height gain 6. An odd 5 halves to 2, so one more pixel falls to the right
    // and below.
    const int growth = mWaitCursor.Growth();
    return mCanvas.Parts().SetStretchVertex(
        element, SaturatingAdd(at.x, -growth / 2), SaturatingAdd(at.y, -growth / 2),
        picture.width + growth, picture.height + growth, kNoTint);
}

}  // namespace velmira
