/*
 * Plays the sample title by looking at its state and answering with simulated keys and pointer
 * moves. GoOnUntil asks whether the goal is reached and, if not, lets GoOn make one move that
 * suits the screen on show; Operate is the click on a given control that such moves and the tests
 * share. A wait or a walk that fails ends in GiveUp, which throws. The constructor puts the
 * title's files in place, and StartTitle has to come before the rest.
 */
#include "play/simulated/sample_rig.h"

#include <fmt/format.h>

#include "game/message_window/mes_wnd.h"
#include "game/movie_screen.h"
#include "game/select_screen.h"
#include "game/snr_screen.h"
#include "game/start.h"
#include "game/title_screen.h"
#include "play/sample_title.h"
#include "sample/names.h"
#include "screens/host.h"
#include "screens/root_flow.h"
#include "services/input.h"
#include "services/save_data.h"

namespace velmira {
namespace {

// Several times what the whole story takes.
constexpr int kMaxSteps = 5000;
// Inside the rounded corners of any control.
constexpr Point kIntoControl{12, 12};
// The answers are numbered on from the window's buttons, so a 1 in a route picks kFirstAnswer + 1,
// the second answer.
constexpr int kFirstAnswer = MesWndSetup::ButtonCount;
// Until the answers have fanned out.
constexpr int kAnswerDelay = 600;

}  // namespace

SampleRig::SampleRig() {
    InstallSampleTitle(installFolder());
}

void SampleRig::StartTitle() {
    Start(GetStartGameScreen);
    ReturnToTitle();
}

void SampleRig::PlayStory(Route route) {
    Operate(CDIBTitleScreen::Start);
    // Until the story has settled, the title's menu may still be on show, and ReturnToTitle would
    // take that for the end and return at once.
    AwaitScreen<CDIBSnrScreen>();
    ReturnToTitle(route);
}

void SampleRig::ReturnToTitle(Route route) {
    GoOnUntil([this] { return IsOnTitleMenu(); }, route);
}

void SampleRig::Await(std::string_view what, const std::function<bool()>& done) {
    if (!RunUntil(done)) GiveUp(what);
}

void SampleRig::GiveUp(std::string_view what) {
    const std::string text =
        fmt::format("waited in vain for {}; error boxes: [{}]", what, fmt::join(Errors(), ", "));
    if (!IsRunning()) throw ProgramEnded(text + "; the program has ended");
    const CDIBBaseScreen* screen = CurrentScreen();
    throw std::runtime_error(
        fmt::format("{}; on {}", text, screen ? typeid(*screen).name() : "no screen"));
}

bool SampleRig::IsChanging() {
    // False once the program has ended, as the host is asked only while it runs; a loop has to
    // check IsRunning for itself.
    return IsRunning() && host().Flow().IsChanging();
}

bool SampleRig::IsOnTitleMenu() {
    return IsSettledOn<CDIBTitleScreen>() && Current<CDIBTitleScreen>()->IsMenuShown();
}

CDIBMesWnd* SampleRig::Window() {
    return IsSettledOn<CDIBSnrScreen>() ? &Current<CDIBSnrScreen>()->Window() : nullptr;
}

void SampleRig::Operate(CBaseGame& owner, int id) {
    const CDIBBaseCtrl* control = owner.GetCtrl(id);
    if (!control) GiveUp(fmt::format("control {}", id));
    const Point corner = control->GetPos();
    LeaveControls();
    MoveMouse({corner.x + kIntoControl.x, corner.y + kIntoControl.y});
    // The moves may have ended the program, so this comes before the control is used again.
    if (!IsRunning()) GiveUp("a chance to click");
    if (control->IsForcus()) {
        Press(Key::LeftButton);
    } else {
        ++mMissedClicks;
        owner.ResetForcusInAll();
        owner.SetReqForcus(id);
        RunFrames();
        Press(Key::Enter);
    }
    // A control reports its decision a frame late, and the message window takes one more to act.
    RunFrames(2);
    if (IsChanging()) {
        Hold(Key::Ctrl);
        Settle();
        Release(Key::Ctrl);
    }
    if (!IsRunning()) GiveUp("the outcome of a click");
}

void SampleRig::Operate(int id) {
    Await("a screen", [this] { return CurrentScreen() && !IsChanging(); });
    Operate(*CurrentScreen(), id);
}

void SampleRig::GoOnUntil(const std::function<bool()>& done, Route route) {
    // A program that has ended isn't asked for its goal, since done may reach into the game; the
    // loop goes on into GiveUp instead. The goal is tested after the last of the 5000 moves as
    // well.
    for (int step = 0; !IsRunning() || !done(); ++step) {
        if (!IsRunning() || step == kMaxSteps) GiveUp("a way on");
        GoOn(route);
    }
}

void SampleRig::GoOn(Route route) {
    if (IsChanging() || Shows<CDIBTitleScreen>() || Shows<CDIBMovieScreen>()) {
        ClickOn();
    } else if (CDIBMesWnd* window = Window()) {
        GoOnInStory(*window, route);
    } else if (Shows<CDIBSelectScreen>()) {
        Operate(route.fate);
    } else {
        Cancel();
    }
}

void SampleRig::GoOnInStory(CDIBMesWnd& window, Route route) {
    if (!window.IsShown() || window.IsViewingBacklog()) {
        Cancel();
    } else if (window.GetCtrl(kFirstAnswer)) {
        // Read before the wait, whose frames may move the story on.
        const bool isEncore = host().SaveData().GetSnrFName() == sample::chapter::kEncore;
        RunFor(kAnswerDelay);
        // A click from before may have answered meanwhile.
        if (Window() != &window || !window.GetCtrl(kFirstAnswer)) return;
        Operate(window, kFirstAnswer + (isEncore ? route.encore : route.gift));
    } else {
        ClickOn();
    }
}

// Skipping with Ctrl would leave out the voices.
void SampleRig::ClickOn() {
    if (host().Input().mouse() != kOffControls) MoveMouse(kOffControls);
    Press(Key::LeftButton);
}

void SampleRig::Cancel() {
    LeaveControls();
    Press(Key::Escape);
}

// Controls notice only a pointer that moves.
void SampleRig::LeaveControls() {
    // The detour by one pixel makes the second call a real move even when the pointer already
    // rests at {790, 5}.
    MoveMouse({kOffControls.x, kOffControls.y + 1});
    MoveMouse(kOffControls);
}

}  // namespace velmira
