// The scenario commands that drive the message window.

#include "base/text.h"
#include "base/trace.h"
#include "game/message_window/mes_wnd.h"
#include "game/snr_screen.h"
#include "media/bgm_buffer.h"
#include "media/voice_buffer.h"
#include "screens/host.h"
#include "services/input.h"
#include "services/save_data.h"

namespace velmira {
namespace {

constexpr int kMaxMessageItems = 24;
// The number, the enabled flag and the position come before the parts.
constexpr int kChoiceItemHeadParams = 4;

// The values are the numbers a scenario writes. Count must stay last, as it bounds the index in
// MoveCmdMESFTCOLOR.
enum class ColourRole { Text = 0, Shadow = 1, Count };

// A message that starts with a text lacks its number, which makes it an error of count.
int ReadMessageNumber(CommandArgs& args) {
    args.RequireCount(!args.NextIsText());
    return args.Value();
}

}  // namespace

// The second half of commands that keep the window busy: the first call starts the output and asks
// to come back, and later calls end up here until the window is idle and the scenario can go on.
void CDIBSnrScreen::AwaitWindow() {
    WaitWhile(mpMesWnd->IsBusy(), Then::Continue);
}

// On false the fatal error is already reported, so callers return at once, before they queue or
// start anything.
bool CDIBSnrScreen::RequireOpenWindow() {
    if (mpMesWnd->IsOpen()) return true;
    ErrorMsg(Word(), ToSjis("メッセージウィンドウが開いている時のみ有効です。"), Severity::Fatal);
    return false;
}

void CDIBSnrScreen::MoveCmdMSG() {
    TRACE_CALL();
    if (!IsFirstCall()) return AwaitWindow();

    CommandArgs args = Args(4);
    const int number = ReadMessageNumber(args);
    const int namePlate = args.Value();
    std::string voice = args.Text(kLongNameSize);
    std::string text = args.Text();

    mpMesWnd->SetOutNameNo(namePlate);
    mpMesWnd->SetOutVFName(std::move(voice));
    // The queue keeps the order in which it is filled: a fresh page, the text, then the wait for a
    // click. The plate, the voice and the queue must be ready before OutStart.
    mpMesWnd->AddOutFunc(OutCode::ClearPage);
    mpMesWnd->AddOutString(std::move(text));
    mpMesWnd->AddOutFunc(OutCode::ClickWait);
    mpMesWnd->OutStart(number);
    ComeBack(Then::Continue);
}

void CDIBSnrScreen::MoveCmdMESRUN() {
    TRACE_CALL();
    // The arguments are read on waiting calls too, but queued only on the first; otherwise the
    // text would be added again with each call.
    CommandArgs args = Args(1, 1 + kMaxMessageItems);
    const int number = ReadMessageNumber(args);
    host().ResetLossTime();
    if (!IsFirstCall()) return AwaitWindow();
    if (!RequireOpenWindow()) return;

    // Texts and codes may be mixed freely, and their order is kept: a text, a code and a text
    // become AddOutString, AddOutFunc, AddOutString.
    while (args.Remaining() > 0) {
        if (args.NextIsText()) {
            mpMesWnd->AddOutString(args.Text());
        } else {
            mpMesWnd->AddOutFunc(static_cast<OutCode>(args.Value()));
        }
    }
    mpMesWnd->OutStart(number);
    ComeBack(Then::NextFrame);
}

void CDIBSnrScreen::MoveCmdMWO() {
    TRACE_CALL();
    SlideWindow(true);
}

void CDIBSnrScreen::MoveCmdMWC() {
    TRACE_CALL();
    SlideWindow(false);
}

// The first call starts the slide, or finishes at once if the window is already as wanted; later
// calls only wait for the slide to end.
void CDIBSnrScreen::SlideWindow(bool open) {
    Args(0);
    if (!IsFirstCall()) return WaitWhile(mpMesWnd->IsMoveOpenClose(), Then::NextFrame);
    if (mpMesWnd->IsOpen() == open) return Finish(Then::Continue);

    if (open) {
        mpMesWnd->Open(true);
    } else {
        mpMesWnd->Close(true);
    }
    ComeBack(Then::NextFrame);
}

void CDIBSnrScreen::MoveCmdSETMESSKIP() {
    TRACE_CALL();
    mpMesWnd->SetMesSkip(Args(1).Flag());
    Finish(Then::Continue);
}

void CDIBSnrScreen::MoveCmdMESFTSIZE() {
    TRACE_CALL();
    mpMesWnd->Settings().style.size = Args(1).Value();
    Finish(Then::Continue);
}

void CDIBSnrScreen::MoveCmdMESFTCOLOR() {
    TRACE_CALL();
    CommandArgs args = Args(4);
    // One argument picks the role, 0 for the text or 1 for its shadow, and the other three are
    // left for the colour.
    const auto role = static_cast<ColourRole>(args.Index(static_cast<int>(ColourRole::Count)));
    const uint32_t colour = args.Colour();

    GlyphStyle& style = mpMesWnd->Settings().style;
    (role == ColourRole::Text ? style.colour : style.shadowColour) = colour;
    Finish(Then::Continue);
}

void CDIBSnrScreen::MoveCmdMESFTBLOD() {
    TRACE_CALL();
    SetTextSwitch(mpMesWnd->Settings().style.bold);
}

void CDIBSnrScreen::MoveCmdMESFTSHADOW() {
    TRACE_CALL();
    SetTextSwitch(mpMesWnd->Settings().style.shadow);
}

void CDIBSnrScreen::MoveCmdMESTXKINSOKU() {
    TRACE_CALL();
    SetTextSwitch(mpMesWnd->Settings().kinsoku);
}

void CDIBSnrScreen::MoveCmdMESTXDOWN() {
    TRACE_CALL();
    SetTextSwitch(mpMesWnd->Settings().indent);
}

void CDIBSnrScreen::SetTextSwitch(bool& setting) {
    setting = Args(1).Flag();
    Finish(Then::Continue);
}

void CDIBSnrScreen::MoveCmdMESNAME() {
    TRACE_CALL();
    if (!mpMesWnd->SetOutNameNo(Args(1).Value())) {
        ErrorMsg(Word(), ToSjis("不正な名札Ｎｏです。"), Severity::Harmless);
    }
    Finish(Then::Continue);
}

void CDIBSnrScreen::MoveCmdMESVPLAY() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    const int number = args.Value();
    const std::string voice = args.Text(kLongNameSize);

    CSaveData& saveData = host().SaveData();
    // This must be worked out before SetKidokuFlag below, or each message would count as read
    // already. With mSkip on, a mode other than All and Ctrl not held, an unread message 12 is
    // voiced the first time and silent the next.
    const bool skipping =
        mSkip && (saveData.Config().skipMode == SkipMode::All || saveData.CheckKidokuFlag(number));
    mpMesWnd->SetOutVFName(voice);
    saveData.SetKidokuFlag(number);
    if (!skipping && !host().Input().CheckKey(kCtrlHeld)) PlayVoice(voice);
    Finish(Then::Continue);
}

// An empty name ends the ducking of the music. A voice that can't be read is reported and leaves
// the ducking as it was.
void CDIBSnrScreen::PlayVoice(const std::string& name) {
    if (name.empty()) {
        host().Music().SetDucking(false);
    } else if (host().Voice().Read(name)) {
        host().Voice().Play(0);
        host().Music().SetDucking(true);
    } else {
        ReportUnreadSound(name);
    }
}

// In auto mode the voice may finish, unless the reader has clicked on.
void CDIBSnrScreen::MoveCmdMESVSTOP() {
    TRACE_CALL();
    Args(0);

    CVoiceBuffer& voice = host().Voice();
    if (IsReaderHurrying()) voice.Stop(0);
    if (voice.IsPlaying()) {
        // Only a first call that chose to wait leads to later ones, so they keep waiting until the
        // voice ends or the reader hurries.
        if (!IsFirstCall()) return Stay();
        if (mpMesWnd->IsAutoMode() && !mpMesWnd->WasClickedThrough()) {
            return ComeBack(Then::NextFrame);
        }
    }

    // Reached when no voice plays, or when it need not be waited for; Stop then cuts off what is
    // left of it.
    mpMesWnd->SetOutVFName("");
    voice.Stop(0);
    host().Music().SetDucking(false);
    Finish(Then::Continue);
}

void CDIBSnrScreen::MoveCmdSELMAKE() {
    TRACE_CALL();
    CommandArgs args = Args(kChoiceItemHeadParams + kCtrlStates);
    const int number = args.Index(WindowChoice::kMaxItems);
    // Braces evaluate their parts from left to right, so the flag and the two position values are
    // taken in the order of the scenario's arguments.
    ChoiceItem item{args.Flag(), {args.Value(), args.Value()}};
    for (int& part : item.parts) part = args.Value();

    mpMesWnd->MakeSelData(number, item);
    Finish(Then::Continue);
}

void CDIBSnrScreen::MoveCmdSELRUN() {
    TRACE_CALL();
    if (!IsFirstCall()) return AwaitWindow();

    CommandArgs args = Args(4);
    const int variable = args.Variable();
    const int count = args.ValueIn(1, WindowChoice::kMaxItems);
    const std::string parts = args.Text(kLongNameSize);
    const std::string hitMap = args.Text(kLongNameSize);
    if (!RequireOpenWindow()) return;

    mpMesWnd->SelectStart(variable, count, parts, hitMap);
    ComeBack(Then::Continue);
}

}  // namespace velmira
