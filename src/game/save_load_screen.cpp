/*
 * Serves both saving and loading; the mode given to Initialize decides which slots can be chosen
 * and what is asked. A click on a slot keeps its number and pushes a confirmation screen, whose
 * answer arrives in Reaction, and that saves, loads or just goes back. The slots' texts and
 * thumbnails are painted into the button pictures, so they are painted again after a change of
 * page and after a save.
 */
#include "game/save_load_screen.h"

#include <fmt/format.h>

#include "base/numeric.h"
#include "base/text.h"
#include "base/trace.h"
#include "game/confirm_screen.h"
#include "game/navigation.h"
#include "game/snr_screen.h"
#include "game/title_screen.h"
#include "screens/controls/button_ctrl.h"
#include "services/save_data.h"

namespace velmira {
namespace {

constexpr int kAskFade = 300;
// The codes go out with the question and tell Reaction which of the two was answered.
constexpr int kSaveCode = 0;
constexpr int kLoadCode = 1;

// Writes into the picture of one state of a slot button.
class CaptionPainter {
public:
    // Keeps references only, so a painter must not outlive its button or the setup.
    CaptionPainter(CDIBButtonCtrl& button, const SaveLoadSetup& setup, int state)
        : mButton(button), mSetup(setup), mState(state) {}

    void Paint(int slot, const std::optional<SlotSummary>& save) const {
        // Slots count from 0 but are shown from 1: slot 0 reads "No.1". The number comes before
        // the test for a save, so an empty slot shows it too.
        Write(mSetup.number, fmt::format("No.{}", slot + 1));
        if (!save) return;

        const LocalTime& at = save->savedAt;
        Write(mSetup.subtitle, save->subtitle);
        // Padded with zeros to a fixed width: 5 March 2024, 9:07 becomes "2024/03/05 09:07".
        Write(mSetup.time, fmt::format("{:04}/{:02}/{:02} {:02}:{:02}", at.year, at.month, at.day,
                                       at.hour, at.minute));
        if (save->thumbnail) Show(*save->thumbnail);
    }

private:
    void Write(const SaveLoadSetup::Caption& caption, std::string_view text) const {
        const auto write = [&](Point pos, Pixel colour) {
            mButton.SetCaption(caption.font, static_cast<CtrlState>(mState), pos, colour, text,
                               false);
        };
        // A shadow colour that packs to 0 means no shadow for this state.
        if (const Pixel shadow = mSetup.shadowColours[mState].Packed(); shadow != 0) {
            // The shadow is written before the text so that the text lies on top. The additions
            // saturate, so extreme positions and offsets can't overflow an int.
            write({SaturatingAdd(caption.pos.x, caption.shadowOffset.x),
                   SaturatingAdd(caption.pos.y, caption.shadowOffset.y)},
                  shadow);
        }
        write(caption.pos, mSetup.textColours[mState].Packed());
    }

    void Show(const CDIBImage& thumbnail) const {
        const Quad quad = thumbnail.SetStretchVertex(
            mSetup.thumbnailPos.x, mSetup.thumbnailPos.y, mSetup.thumbnailSize.width,
            mSetup.thumbnailSize.height, mSetup.thumbnailTints[mState].Packed());
        mButton.SetCaption(static_cast<CtrlState>(mState), thumbnail, quad);
    }

    CDIBButtonCtrl& mButton;
    const SaveLoadSetup& mSetup;
    int mState;
};

}  // namespace

// The error message has been shown when this returns false, so a caller needn't report it again.
bool SaveGameOrComplain(Host& host, int slot) {
    if (host.SaveData().SaveGame(slot)) return true;
    host.ErrorMsg(ToSjis("セーブデータの書き込みに失敗しました。"));
    return false;
}

bool CDIBSaveLoadScreen::SetupStatic(CFileJoin& scenarios) {
    TRACE_CALL();
    ReadSharedSetup<SaveLoadSetup>(scenarios);
    return true;
}

CDIBSaveLoadScreen::CDIBSaveLoadScreen(Host& host, CBaseGame* parent)
    : MenuScreen(host, parent, "CDIBSaveLoadScreen") {}

bool CDIBSaveLoadScreen::Initialize(SaveLoadMode mode) {
    TRACE_CALL();
    mSaveLoadMode = mode;
    const SaveLoadSetup& setup = Setup();
    // The slots come last in the control list, so cutting it after slotsPerPage of them leaves out
    // the unused ones. UpdateSlotCaption relies on this to find its end.
    const auto buttons = std::span(setup.controls).first(FirstSlot + setup.slotsPerPage);
    if (!InitializeImages() || !AddButtons(buttons, setup.parts, setup.hitMap, Back)) return false;
    // The buttons must exist by now, since this paints their captions.
    ShowPage(0);
    return ShowOverParent(IsSaving() ? setup.saveBase : setup.loadBase);
}

void CDIBSaveLoadScreen::OnDecide(int id) {
    TRACE_CALL();
    // The ids are tested from the highest range down: slots, then page tabs. Whatever lies below
    // FirstPage goes back.
    if (id >= FirstSlot) {
        Ask(SlotOf(id));
    } else if (id >= FirstPage) {
        ShowPage(id - FirstPage);
    } else {
        OnCancel();
    }
}

void CDIBSaveLoadScreen::OnCancel() {
    host().Flow().ReturnScreen(SingleFade(Setup().backFade));
}

void CDIBSaveLoadScreen::ShowPage(int page) {
    // Set before the captions are painted, because SlotOf works from mPage.
    mPage = page;
    ShowTabs(FirstPage, SaveLoadSetup::kMaxPages, Setup().pages, mPage);
    UpdateSlotCaption();
}

void CDIBSaveLoadScreen::UpdateSlotCaption() {
    TRACE_CALL();
    // Ends at the first id that has no button.
    for (int id = FirstSlot; auto* button = GetCtrl<CDIBButtonCtrl>(id); ++id) {
        if (!button->InitCaption()) {
            Fail("InitCaption()");
            return;
        }
        const std::optional<SlotSummary> save = host().SaveData().GetSubTitle(SlotOf(id));
        // Saving may choose any slot, even a used one; loading only a slot that holds a save.
        button->SetEnable(IsSaving() || save);
        // Each state of a button has its own picture, so the caption is painted once for each.
        for (int state = 0; state < kCtrlStates; ++state) {
            CaptionPainter(*button, Setup(), state).Paint(SlotOf(id), save);
        }
    }
}

int CDIBSaveLoadScreen::SlotOf(int id) const {
    // With 10 slots on a page, the fourth button (FirstSlot + 3) of page 2 is slot 2 * 10 + 3 =
    // 23.
    return mPage * Setup().slotsPerPage + id - FirstSlot;
}

void CDIBSaveLoadScreen::Ask(int slot) {
    // Kept in a member because Reaction receives only the code and the result.
    mChosenSlot = slot;
    PushScreen<CDIBConfScreen>(*this, SingleFade(kAskFade),
                               IsSaving() ? ConfirmRecord{Question::Save, this, kSaveCode}
                                          : ConfirmRecord{Question::Load, this, kLoadCode});
}

int CDIBSaveLoadScreen::Reaction(int code, int result) {
    TRACE_CALL();
    // Any answer other than yes counts as a refusal and leaves the slots alone.
    if (result != kAnswerYes) {
        host().Flow().ReturnScreen(SingleFade(Setup().refusedFade));
    } else if (code == kSaveCode) {
        SaveChosenSlot();
    } else if (code == kLoadCode) {
        LoadChosenSlot();
    }
    return 0;
}

// The fade back takes its picture of this screen at once, so it shows the slot as it was, and the
// new save appears as the fade ends.
void CDIBSaveLoadScreen::SaveChosenSlot() {
    // The result isn't needed here: after a failure the message has been shown, and the way back
    // is the same.
    SaveGameOrComplain(host(), mChosenSlot);
    host().Flow().ReturnScreen(SingleFade(Setup().savedFade));
    UpdateSlotCaption();
    Repaint();
}

void CDIBSaveLoadScreen::LoadChosenSlot() {
    const auto [out, in] = Setup().loadFades;
    // The story's END command returns to the extras while this flag is set, so a game loaded here
    // must clear it to end at the title.
    host().SaveData().State().sceneReplay = false;
    // Only the slot's number is handed over; the story screen reads the save itself once the
    // change reaches it.
    ReplaceScreens<CDIBSnrScreen>(
        host(), FadeThroughBlack(out, in, StopMusic(out)),
        ScenarioStart{.load = true, .slot = mChosenSlot, .music = CDIBTitleScreen::Setup().music});
}

}  // namespace velmira
