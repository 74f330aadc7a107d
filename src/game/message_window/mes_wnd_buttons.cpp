// The window's buttons: the two reading modes, and the ways to the other screens.

#include "base/trace.h"
#include "game/confirm_screen.h"
#include "game/message_window/mes_wnd.h"
#include "game/navigation.h"
#include "game/option_screen.h"
#include "game/save_load_screen.h"
#include "game/snr_screen.h"
#include "game/title_screen.h"
#include "screens/controls/check_ctrl.h"
#include "services/save_data.h"

namespace velmira {

bool CDIBMesWnd::MakeButtons() {
    for (int id = 0; id < Button::ButtonCount; ++id) {
        const ControlSetup& control = Setup().controls[id];
        ControlRecord record = control.Record(id, Setup().parts, Setup().hitMap);
        // A second set of parts is what makes a button a check box. Skip and Auto need one, as
        // CheckBox fetches them as CDIBCheckCtrl.
        if (control.secondParts) record.kind = CheckRecord{control.parts, *control.secondParts};
        record.enterSound = id != Button::Voice;
        // A scene replay can neither save nor load. The range test relies on those four ids lying
        // side by side.
        record.enable = !(IsSceneReplay() && id >= Button::QuickSave && id <= Button::Load);
        if (!MakeControl(record)) return false;
    }
    return true;
}

bool CDIBMesWnd::RunDecidedButton() {
    // Indexed by button id, so the order must follow the Button enum. A forgotten last entry would
    // still compile and leave a null pointer to be called.
    static constexpr std::array<void (CDIBMesWnd::*)(), Button::ButtonCount> kActions = {
        &CDIBMesWnd::OnClickVOICEBTN,   &CDIBMesWnd::OnClickBLPREVBTN,
        &CDIBMesWnd::OnClickBLNEXTBTN,  &CDIBMesWnd::OnClickQSAVEBTN,
        &CDIBMesWnd::OnClickQLOADBTN,   &CDIBMesWnd::OnClickSAVEBTN,
        &CDIBMesWnd::OnClickLOADBTN,    &CDIBMesWnd::OnClickSKIPBTN,
        &CDIBMesWnd::OnClickAUTOBTN,    &CDIBMesWnd::OnClickSYSTEMBTN,
        &CDIBMesWnd::OnClickTOTITLEBTN, &CDIBMesWnd::OnClickEXITBTN,
    };
    const int id = GetDecidedCtrlID();
    // Ids from ButtonCount up are a choice's items. Returning false for them lets Move go on to
    // the choice in the same frame.
    if (id == kNoCtrl || id >= Button::ButtonCount) return false;
    // A command may have left for another screen in this very frame. A quick load would then clear
    // the story's variables and be refused.
    if (id == Button::QuickLoad && host().Flow().IsChanging()) return false;
    (this->*kActions[id])();
    return true;
}

void CDIBMesWnd::SetMesSkip(bool on) {
    TRACE_CALL();
    // The check box is set first because the click handler takes the mode from it; setting the
    // flag alone would be undone at the next click.
    CheckBox(Button::Skip).SetCheck(on);
    OnClickSKIPBTN();
}

void CDIBMesWnd::SetMesAuto(bool on) {
    TRACE_CALL();
    CheckBox(Button::Auto).SetCheck(on);
    OnClickAUTOBTN();
}

void CDIBMesWnd::OnClickSKIPBTN() {
    TRACE_CALL();
    ReadModeBoxes(Button::Skip, Button::Auto);
}

void CDIBMesWnd::OnClickAUTOBTN() {
    TRACE_CALL();
    ReadModeBoxes(Button::Auto, Button::Skip);
}

void CDIBMesWnd::ReadModeBoxes(Button changed, Button other) {
    // With Auto on, checking Skip clears Auto's box, and the flags then read skip true and auto
    // false. Unchecking Skip leaves Auto's box as it was.
    if (CheckBox(changed).GetCheck()) CheckBox(other).SetCheck(false);
    mSkipMode = CheckBox(Button::Skip).GetCheck();
    mAutoMode = CheckBox(Button::Auto).GetCheck();
}

CDIBCheckCtrl& CDIBMesWnd::CheckBox(Button button) const {
    return *GetCtrl<CDIBCheckCtrl>(button);
}

void CDIBMesWnd::OnClickQSAVEBTN() {
    TRACE_CALL();
    mStory.MakeThumbnail();
    SaveGameOrComplain(host(), kQuickSaveSlot);
    // This may have been the first save in the slot, which makes the quick load possible.
    UpdateEnableQLoadBtn();
}

void CDIBMesWnd::OnClickQLOADBTN() {
    TRACE_CALL();
    // The slot is looked up again at the click, as the button shows how things stood at its last
    // update. Without a subtitle the failure is reported and the program closes.
    if (!host().SaveData().GetSubTitle(kQuickSaveSlot)) {
        mStory.ReportUnloadableSave();
        host().CloseWithoutAsking();
        return;
    }
    const FadeTimes fades = Setup().leaveFades;
    ReplaceScreens<CDIBSnrScreen>(
        host(), FadeThroughBlack(fades.out, fades.in, StopMusic(fades.in)),
        ScenarioStart{
            .load = true, .slot = kQuickSaveSlot, .music = CDIBTitleScreen::Setup().music});
}

void CDIBMesWnd::UpdateEnableQLoadBtn() {
    TRACE_CALL();
    // Being in a replay outweighs a filled slot, so this update can't undo what MakeButtons
    // disabled.
    GetCtrl(Button::QuickLoad)
        ->SetEnable(!IsSceneReplay() && host().SaveData().GetSubTitle(kQuickSaveSlot));
}

void CDIBMesWnd::OnClickSAVEBTN() {
    TRACE_CALL();
    mStory.MakeThumbnail();
    // Holds whether the save screen was really pushed. Move takes the flag once and refreshes the
    // quick load button if it is still disabled.
    mBackFromSaving =
        PushScreen<CDIBSaveLoadScreen>(mStory, SingleFade(Setup().saveFade), SaveLoadMode::Save);
}

void CDIBMesWnd::OnClickLOADBTN() {
    TRACE_CALL();
    PushScreen<CDIBSaveLoadScreen>(mStory, SingleFade(Setup().loadFade), SaveLoadMode::Load);
}

void CDIBMesWnd::OnClickSYSTEMBTN() {
    TRACE_CALL();
    PushScreen<CDIBOptionScreen>(mStory, SingleFade(Setup().optionsFade));
}

void CDIBMesWnd::OnClickTOTITLEBTN() {
    TRACE_CALL();
    const Question question = IsSceneReplay() ? Question::EndReplay : Question::ToTitle;
    // The record names this window and a code; Reaction gets the code back with the answer and
    // tells the two questions apart by it.
    PushScreen<CDIBConfScreen>(mStory, SingleFade(Setup().askFade),
                               ConfirmRecord{question, this, AskedToTitle});
}

void CDIBMesWnd::OnClickEXITBTN() {
    TRACE_CALL();
    PushScreen<CDIBConfScreen>(mStory, SingleFade(Setup().askFade),
                               ConfirmRecord{Question::Quit, this, AskedToExit});
}

int CDIBMesWnd::Reaction(int code, int result) {
    TRACE_CALL();
    // The confirmation screen lies on the story, which lies on the extras.
    constexpr int kScreensAboveExtras = 2;
    if (code != AskedToTitle && code != AskedToExit) return 0;

    // Any result but kAnswerNo counts as a yes. A no returns to the story, with a fade that
    // depends on the question.
    if (result == kAnswerNo) {
        host().Flow().ReturnScreen(
            SingleFade(code == AskedToExit ? Setup().stayInGameFade : Setup().stayInStoryFade));
    } else if (code == AskedToExit) {
        // Tested before the replay, so that leaving the game from a replay quits instead of going
        // back to the extras.
        QuitGame(host(), Setup().quitFade);
    } else if (IsSceneReplay()) {
        mStory.ReturnToExtras(Setup().leaveFades, kScreensAboveExtras);
    } else if (!mStory.ChangeToTitle(Setup().leaveFades, CDIBTitleScreen::Setup().music)) {
        // Reached when the change to the title is refused; the other paths return 0.
        return -1;
    }
    return 0;
}

bool CDIBMesWnd::IsSceneReplay() const {
    return host().SaveData().State().sceneReplay;
}

}  // namespace velmira
