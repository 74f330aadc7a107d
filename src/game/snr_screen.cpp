/*
 * Joins the scenario player of the base class to the message window and carries out the commands
 * that lead to other screens or mark a load point. A new story starts its file in Initialize, but
 * a saved one is only marked there: OnChangeScreen1st loads it, and Move reports a failure and
 * leaves for the title. Save and Load turn the picture, the place in the script, the wait and the
 * window's settings into bytes and back.
 */
#include "game/snr_screen.h"

#include "base/text.h"
#include "base/trace.h"
#include "game/message_window/mes_wnd.h"
#include "game/movie_screen.h"
#include "game/navigation.h"
#include "game/select_screen.h"
#include "game/title_screen.h"
#include "graphics/back_buffer.h"
#include "media/bgm_buffer.h"
#include "scenario/snr_vvram.h"
#include "services/debug_library.h"
#include "services/save_data.h"

namespace velmira {
namespace {

// The slots that a scenario fills with the CURSOR command.
enum class StoryCursor { Normal = 0, WindowHidden = 1, ClickWait = 2 };

constexpr FadeTimes kEndFades{1000, 1000};
constexpr FadeTimes kMovieFades{1000, 100};
constexpr int kSelectFade = 300;

constexpr int kLoadPointTable = 0;
// SELECT's arguments before its items: variable, background and count.
constexpr int kSelectHeadParams = 3;
constexpr int kMaxSelectItems = 16;

}  // namespace

CDIBSnrScreen::CDIBSnrScreen(Host& host, CBaseGame* parent) : CDIBSnrBaseScreen(host, parent) {}

// Defined here, where CDIBMesWnd is a complete type, as deleting it through mpMesWnd requires.
CDIBSnrScreen::~CDIBSnrScreen() = default;

bool CDIBSnrScreen::Initialize(const ScenarioStart& start) {
    TRACE_CALL();
    if (!CDIBSnrBaseScreen::Initialize(start)) {
        host().ErrorETC("CDIBSnrScreen", "CDIBSnrBaseScreen::Initialize()");
        return false;
    }
    mpMesWnd = std::make_unique<CDIBMesWnd>(*this);
    if (!mpMesWnd->Initialize()) {
        host().ErrorETC("CDIBSnrScreen", "mpMesWnd");
        return false;
    }
    mpMesWnd->Close(false);

    // A slot isn't read yet, so a bad save can't make Initialize fail. A new story's file is read
    // at once, and a failure refuses the screen.
    mLoading = start.load ? Loading::Pending : Loading::Done;
    if (!start.load && !StartFile(start.file)) return false;
    host().ResetLossTime();
    return true;
}

bool CDIBSnrScreen::StartFile(const std::string& name) {
    // Read first, so that a missing file leaves the game state as it was.
    if (!mpBuffer->Read(name)) {
        host().ErrorRead("CDIBSnrBaseScreen", name);
        return false;
    }
    // A save before the first load point must not hold the place of an earlier play-through.
    State().scenarioState.clear();
    host().SaveData().SetSnrFName(name);
    host().Debug().FileChanged(name);
    return true;
}

void CDIBSnrScreen::Release() {
    TRACE_CALL();
    CDIBSnrBaseScreen::Release();
    mpMesWnd.reset();
}

void CDIBSnrScreen::OnChangeScreen1st() {
    TRACE_CALL();
    // Leaves Pending on the first call whatever the outcome, so the slot isn't loaded again if
    // this screen is changed to once more.
    if (mLoading == Loading::Pending) {
        mLoading = LoadSlot(mStart.slot) ? Loading::Done : Loading::Failed;
    }
    // Loading may have replaced all the variables, so the debug service is told every value and
    // the file's name.
    for (int variable = 0; variable < kVariables; ++variable) {
        host().Debug().ValueChanged(variable, State().variables[variable]);
    }
    host().Debug().FileChanged(mpBuffer->GetName());
}

bool CDIBSnrScreen::LoadSlot(int slot) {
    CSaveData& saveData = host().SaveData();
    // The order counts: LoadGame brings in the slot's game state, and Load then unpacks the
    // scenario state held in it.
    if (!saveData.LoadGame(slot) || !Load(State().scenarioState)) return false;
    // The slot names the file that ran at the save, which may have come after the load point's.
    saveData.SetSnrFName(mpBuffer->GetName());
    return true;
}

// Writes into the game state, not to a slot. Load must read the same parts in the same order, so a
// change here needs its counterpart there.
bool CDIBSnrScreen::Save(int loadPoint) {
    TRACE_CALL();
    ByteWriter out;
    mpVVram->Save(out);
    mpBuffer->Save(out);
    out.I32(loadPoint);
    mWait.Save(out);
    mpMesWnd->Settings().Save(out);
    State().scenarioState = out.Finish();
    return true;
}

bool CDIBSnrScreen::Load(ByteView state) {
    TRACE_CALL();
    try {
        ByteReader in(state);
        mpVVram->Load(in);
        // The || evaluates from left to right, so the load point is read right after the buffer's
        // own bytes, where Save put it.
        if (!mpBuffer->Load(in) || !mpBuffer->JumpToLoadPoint(kLoadPointTable, in.I32())) {
            return false;
        }
        mWait.Load(in);
        mpMesWnd->Settings().Load(in);
        return true;
    } catch (const FormatError&) {
        // Malformed bytes count as an ordinary failure. The parts read before it keep their new
        // values.
        return false;
    }
}

void CDIBSnrScreen::Move() {
    TRACE_CALL();
    // The way out can't start before the change to this screen is over.
    if (mLoading == Loading::Failed) {
        // Cleared first, so the failure is reported and the change to the title requested only
        // once.
        mLoading = Loading::Done;
        Halt();
        ReportUnloadableSave();
        ChangeToTitle(kEndFades, CDIBTitleScreen::Setup().music);
        return;
    }
    ChooseCursor();
    // Asked before the base class moves, so that the story's step in this frame works with the
    // window's present mode.
    mSkip = mpMesWnd->IsSkipMode();
    CDIBSnrBaseScreen::Move();
    mpMesWnd->Move();
}

// A window that isn't shown takes precedence: its cursor is used even if the window is waiting for
// a click.
void CDIBSnrScreen::ChooseCursor() {
    StoryCursor cursor = StoryCursor::WindowHidden;
    if (mpMesWnd->IsShown()) {
        cursor = mpMesWnd->IsWaitingForClick() ? StoryCursor::ClickWait : StoryCursor::Normal;
    }
    host().ChangeCursor(static_cast<int>(cursor));
}

// The window's buttons too: the pointer has left the one that led to another screen, and lit it
// would take the next Enter.
void CDIBSnrScreen::ResetForcusInAll() {
    TRACE_CALL();
    CDIBSnrBaseScreen::ResetForcusInAll();
    mpMesWnd->ResetForcusInAll();
}

void CDIBSnrScreen::Draw(CDIBImage& target) {
    TRACE_CALL();
    // The base class draws the whole story picture when there is no window to blend or when an
    // effect is running. The shorter way below is only for a still page under the window.
    if (!mpMesWnd->IsDrawn() || mpVVram->HasEffect()) {
        CDIBSnrBaseScreen::Draw(target);
        mpMesWnd->Draw(target);
        return;
    }
    // The window is blended, so it needs the bare page under it wherever it is drawn.
    const Rect changed = host().BackBuffer().ChangedBounds();
    // Limits both the page and the window to the rows that changed. If those are 400 to 500, the
    // full-screen copy below touches no others. The clip must be lifted afterwards, or it would
    // also cut whatever is drawn next.
    target.ClipToRows(changed.top, changed.bottom);
    mpVVram->GetFrontImage().CopyRects(target, {&kScreenRect, 1});
    mpMesWnd->Draw(target);
    target.Unclip();
}

void CDIBSnrScreen::CopyImage(CDIBImage& target) {
    TRACE_CALL();
    // The story comes first, so that the window lies over it in the copy.
    CDIBSnrBaseScreen::CopyImage(target);
    mpMesWnd->Blt(target);
}

void CDIBSnrScreen::MakeThumbnail() {
    // Uses the picture alone, so the message window doesn't appear in the thumbnail.
    host().SaveData().CreateSaveSum(mpVVram->GetFrontImage());
}

void CDIBSnrScreen::ReportUnloadableSave() {
    host().ErrorMsg(ToSjis("セーブデータの読み込みに失敗しました。"));
}

bool CDIBSnrScreen::ChangeToTitle(const FadeTimes& fades, const std::string& music) {
    TRACE_CALL();
    return ReplaceScreens<CDIBTitleScreen>(
        host(), FadeThroughBlack(fades.out, fades.in, ReplaceMusic(music, fades.out, fades.in)),
        TitleEntry::FromGame);
}

void CDIBSnrScreen::ReturnToExtras(const FadeTimes& fades, int screens) {
    TRACE_CALL();
    // Stays as constructed when the wanted piece is already playing, so the music isn't started
    // afresh. With no name it fades out; otherwise the named piece replaces it.
    MusicChange music;
    if (mStart.music.empty()) {
        music = StopMusic(fades.out);
    } else if (!host().Music().CheckPlaying(mStart.music)) {
        music = ReplaceMusic(mStart.music, fades.out, fades.in);
    }
    host().Flow().ReturnScreen(FadeThroughBlack(fades.out, fades.in, music), screens);
}

void CDIBSnrScreen::MoveCmdLPT() {
    TRACE_CALL();
    const int loadPoint = Args(1).Value();

    host().SaveData().SaveConfig();
    // A later save to a slot therefore resumes at this load point, not at the line reached since.
    Save(loadPoint);
    Finish(Then::Continue);
}

void CDIBSnrScreen::MoveCmdMOVIE() {
    TRACE_CALL();
    // The command runs twice. The first call pushes the movie and asks to come back; the second,
    // after the return, lets the story go on.
    if (!IsFirstCall()) return Finish(Then::Continue);

    CommandArgs args = Args(3);
    MovieRecord record{.grab = true};
    // Each call takes the next argument, so these lines must keep the command's order.
    record.movie = args.Text(kNameSize);
    record.musicAfter = args.Text(kNameSize);
    record.skippable = args.Flag();

    const ScreenChange change =
        FadeThroughBlack(kMovieFades.out, kMovieFades.in, StopMusic(kMovieFades.out));
    if (!PushScreen<CDIBMovieScreen>(*this, change, record)) return Halt();
    ComeBack(Then::NextFrame);
}

void CDIBSnrScreen::MoveCmdSELECT() {
    TRACE_CALL();
    // Accepts 4 to 19 arguments: the three leading ones and 1 to 16 items.
    CommandArgs args = Args(kSelectHeadParams + 1, kSelectHeadParams + kMaxSelectItems);
    SelectRecord record;
    record.variable = args.Variable();
    record.background = args.Text(kLongNameSize);
    const int count = args.Value();
    // The stated count must match the items that follow: a count of 3 with two items left is
    // rejected.
    if (count != args.Remaining()) args.RejectValue();
    while (args.Remaining() > 0) record.items.push_back(args.Index(kTableSize));

    if (!PushScreen<CDIBSelectScreen>(*this, SingleFade(kSelectFade), record)) return Halt();
    // Unlike MOVIE, this finishes at once: the answer is already in its variable when the story
    // resumes.
    Finish(Then::NextFrame);
}

void CDIBSnrScreen::MoveCmdEND() {
    TRACE_CALL();
    Args(0);

    // A replayed scene goes back to the screen it was opened from; a real play-through ends at the
    // title, with the music named at the start.
    if (State().sceneReplay) {
        ReturnToExtras(kEndFades, 1);
    } else {
        ChangeToTitle(kEndFades, mStart.music);
    }
    mBusy = false;
    // The story has nothing more to run, so it is halted while the change takes place.
    Halt();
}

}  // namespace velmira
