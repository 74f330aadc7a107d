#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/message_window/backlog.h"
#include "game/message_window/mes_wnd_setup.h"
#include "game/message_window/text_canvas.h"
#include "game/message_window/typewriter.h"
#include "game/message_window/window_choice.h"
#include "game/message_window/window_motion.h"
#include "scenario/mes_text_buffer.h"
#include "screens/base_wnd.h"

namespace velmira {

class CDIBCheckCtrl;
class CDIBSnrScreen;

// The window in which the story is read. It types messages out, waits for the reader, keeps the
// backlog, offers choices and carries the buttons that lead to the other screens. It is busy from
// the start of a message or choice to its end.
class CDIBMesWnd final : public CDIBBaseWnd {
public:
    using Button = MesWndSetup::Button;

    static bool SetupStatic(CFileJoin& scenarios);
    static const MesWndSetup& Setup();

    explicit CDIBMesWnd(CDIBSnrScreen& story);

    [[nodiscard]] bool Initialize();
    void Release() override;

    void Move() override;
    void MoveOpenClose() override;
    void Draw(CDIBImage& target) override;
    void Blt(CDIBImage& target) override;
    bool IsForcusInAll() const override;
    int Reaction(int code, int result) override;

    // These two hold for every message from the next one on. A negative number is no plate, and one
    // beyond the last plate is refused.
    bool SetOutNameNo(int number);
    void SetOutVFName(std::string name);

    // A message is put together from texts and codes, then started. Its number, unless negative,
    // is marked as read at its end.
    void AddOutString(std::string text);
    void AddOutFunc(OutCode code);
    bool OutStart(int messageNumber);

    bool MakeSelData(int number, const ChoiceItem& item);
    // Offers the first `count` items; the variable receives the number of the chosen one.
    bool SelectStart(int variable, int count, const std::string& partsName,
                     const std::string& hitMapName);

    // Turning either mode on turns the other off.
    void SetMesSkip(bool on);
    void SetMesAuto(bool on);
    bool IsSkipMode() const { return mSkipMode; }
    bool IsAutoMode() const { return mAutoMode; }

    TextSettings& Settings() { return mLayout.Settings(); }

    // False while the reader has put the window aside to see the picture.
    bool IsShown() const { return mShown; }
    bool IsWaitingForClick() const { return mWaitCursor.IsShown(); }
    bool IsViewingBacklog() const { return mBacklog.Viewed() != nullptr; }
    // The reader has clicked past a wait, and no text has followed.
    bool WasClickedThrough() const { return mClickedThrough; }
    // The characters on show, and the voice that goes with them.
    const std::string& ShownText() const { return mCanvas.Text(); }
    const std::string& ShownVoice() const;
    bool IsDrawn() const { return mShown && mSlide; }

private:
    enum Mode { TextMode = 0, ChoiceMode = 1 };
    // What the confirmation screen hands back with its answer.
    enum Asked { AskedToTitle = 0, AskedToExit = 1 };
    // When the cell after the one just handled gets its turn.
    enum class NextCell { ThisFrame, NextFrame };

    // What a frame shows of the window, apart from the wait cursor.
    struct Look {
        std::vector<Quad> quads;
        unsigned canvasVersion = 0;

        bool operator==(const Look&) const = default;
    };

    [[nodiscard]] bool MakeButtons();
    void ResetLayout();
    bool IsAtRest() const { return mShown && IsOpen() && !IsMoveOpenClose(); }
    bool IsCtrlHeld() const;
    bool IsClickedOffControls() const;
    void OnCancelKey();
    bool RunDecidedButton();
    void MoveControls();
    void DirtyWindow();
    Look CurrentLook() const;
    Quad UpdateWndImageVB() const;
    std::optional<Quad> UpdataNameVB() const;
    std::optional<Quad> WaitCursorQuad() const;

    void MoveText();
    NextCell PutCell();
    NextCell PassCell();
    NextCell MovePutNull();
    NextCell MovePutWord();
    NextCell MovePutClick();
    NextCell MovePutPage();
    NextCell MovePutClear();
    NextCell MovePutParag();
    bool AwaitClick();
    bool OnClickWait();
    bool IsMessageRead() const;
    int CalcAutoTime(std::span<const GlyphCell> cells) const;
    std::span<const GlyphCell> RemainingCells() const;
    void ClosePage();
    void ClearText();
    void MoveSelect();

    void MoveBackLog();
    void OnClickBLPREVBTN();
    void OnClickBLNEXTBTN();
    void EndBacklogView();
    void ShowViewedPage();
    void UpdateEnableBLUpDownBtn();
    void OnClickVOICEBTN();

    CDIBCheckCtrl& CheckBox(Button button) const;
    void ReadModeBoxes(Button changed, Button other);
    void OnClickSKIPBTN();
    void OnClickAUTOBTN();
    void OnClickQSAVEBTN();
    void OnClickQLOADBTN();
    void OnClickSAVEBTN();
    void OnClickLOADBTN();
    void OnClickSYSTEMBTN();
    void OnClickTOTITLEBTN();
    void OnClickEXITBTN();
    void UpdateEnableQLoadBtn();
    bool IsSceneReplay() const;

    CDIBSnrScreen& mStory;

    CMesTextBuffer mLayout;
    TextCanvas mCanvas{mLayout.Settings().area};
    SpriteHandle mNamePlates;
    // Nothing until the window first moves, and until then it isn't drawn.
    std::optional<Slide> mSlide;
    bool mShown = true;
    Look mLastLook;

    std::vector<OutItem> mOutList;
    Speaker mNextSpeaker;

    int mMessageNumber = -1;
    Speaker mSpeaker;
    // The message's, or that of the page of the backlog on show; a closing takes it away.
    int mShownPlate = kNoNamePlate;
    GlyphCells mCells;
    size_t mCellIndex = 0;
    Typewriter mTypewriter;
    PageTurn mPageTurn;
    WaitCursor mWaitCursor;
    bool mClickedThrough = false;
    bool mTypedThisFrame = false;

    bool mSkipMode = false;
    bool mAutoMode = false;
    int mAutoTimer = 0;

    Backlog mBacklog;
    WindowChoice mChoice{*this, Button::ButtonCount};
    int mChoiceVariable = 0;
    bool mBackFromSaving = false;
};

}  // namespace velmira
