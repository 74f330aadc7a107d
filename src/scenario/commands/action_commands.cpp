/*
 * Sets up, frees, starts and stops the numbered actions, and picks one for the whole screen.
 * ACTMAKE reads the number and the kind itself and leaves the rest to the reader that
 * kActionReaders holds for that kind. The readers share one CommandArgs, so each goes on where
 * ACTMAKE stopped, while their counts still cover the whole command. Scripts number actions from 0
 * and the pages from 1.
 */
#include <vector>

#include "base/numeric.h"
#include "base/trace.h"
#include "scenario/snr_base_screen.h"
#include "scenario/snr_vvram.h"

namespace velmira {
namespace {

constexpr int kMaxActionsAtOnce = 10;

// As the pages number it.
int ReadActionNumber(CommandArgs& args) {
    return args.Index(kActionCount) + 1;
}

// Those of the named actions that are set up.
std::vector<CDIBSnrAction*> ReadActions(CommandArgs args, CDIBSnrVVram& pages) {
    // The whole list is read before the caller touches an action, so one faulty number means that
    // none is started or stopped.
    std::vector<CDIBSnrAction*> actions;
    while (args.Remaining() > 0) {
        CDIBSnrAction& action = pages.GetAction(ReadActionNumber(args));
        if (action.IsSetup()) actions.push_back(&action);
    }
    return actions;
}

ActionSetup ReadRotation(CommandArgs& args) {
    // The action's number and kind count too: 2 + 3 settings.
    args.RequireCount(args.Count() == 5);
    // A braced list is evaluated from left to right, so its fields must stand in the order of the
    // script's parameters.
    return RotationSetup{.period = args.Value(),
                         .loops = args.Value(),
                         .direction = static_cast<RotationSetup::Direction>(args.Value())};
}

// Fewer than three values left over are ignored.
ActionSetup ReadScroll(CommandArgs& args) {
    // Number, kind, period, two flags and at least one key of three values.
    args.RequireCount(args.Count() >= 8);
    ScrollSetup scroll{.period = args.Value(), .loop = args.Flag(), .smooth = args.Flag()};
    while (args.Remaining() >= 3) {
        const int x = args.Value();
        // Tested after x is read, so that the error names the first value of the key that is too
        // many.
        if (scroll.keys.size() == ScrollSetup::kMaxKeys) args.RejectValue();
        scroll.keys.push_back({x, args.Value(), args.Value()});
    }
    return scroll;
}

ActionSetup ReadRaster(CommandArgs& args) {
    args.RequireCount(args.Count() == 7);
    // The script gives the wave period first, but the structure's field for it comes after the
    // fades, so it is read ahead of the list.
    const int wavePeriod = args.Value();
    return RasterSetup{.fadeIn = args.Value(),
                       .fadeOut = args.Value(),
                       .wavePeriod = wavePeriod,
                       .amplitude = args.Value(),
                       .mode = static_cast<RasterSetup::Mode>(args.Value())};
}

ActionSetup ReadRain(CommandArgs& args) {
    args.RequireCount(args.Count() == 7);
    return RainSetup{.fallPeriod = args.Value(),
                     .dropCount = args.Value(),
                     .sway = args.Value(),
                     .wind = args.Value(),
                     .spriteName = args.Text(RainSetup::kMaxNameLength + 1)};
}

ActionSetup ReadFire(CommandArgs& args) {
    // ACTMAKE with only a number and a kind keeps the default fire. Otherwise all four settings
    // are needed: a count of 3, 4 or 5 is an error.
    if (args.Remaining() == 0) return FireSetup{};
    args.RequireCount(args.Count() == 6);
    return FireSetup{.baseHeat = args.Value(),
                     .centreColumn = args.Value(),
                     .spanWidth = args.Value(),
                     .inFront = args.Flag()};
}

// By ACTMAKE's second parameter.
constexpr ActionSetup (*kActionReaders[])(CommandArgs&) = {
    ReadRotation, ReadScroll, ReadRaster, ReadRain, ReadFire,
};

}  // namespace

void CDIBSnrBaseScreen::MoveCmdACTMAKE() {
    TRACE_CALL();
    CommandArgs args = Args();
    args.RequireCount(args.Count() >= 2);
    const int number = ReadActionNumber(args);
    const int kind = args.Value();

    // A kind without a reader makes nothing and leaves the other parameters unread, but the
    // command still finishes normally.
    if (IsIndex(kind, std::size(kActionReaders))) {
        // The reader has returned before Setup is entered, so faulty settings leave the existing
        // action as it was.
        mpVVram->GetAction(number).Setup(kActionReaders[kind](args));
        mpVVram->RedrawAction(number);
    }
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdACTFREE() {
    TRACE_CALL();
    CommandArgs args = Args(1);
    const int number = ReadActionNumber(args);

    if (CDIBSnrAction& action = mpVVram->GetAction(number); action.IsSetup()) action.Release();
    // Also when it was never made: a layer that names such an action shows nothing. Whatever drew
    // with it is drawn again: the screen and the front page's layers let go of it, and the layers
    // of the page to come keep the number and so show nothing.
    mpVVram->RedrawAction(number);
    for (int index = 0; index < kLayersPerPage; ++index) {
        CDIBSnrLayer& layer = mpVVram->GetFrontLayer(index);
        if (layer.GetProp().action == number) layer.SetAction(kNoAction);
    }
    if (mpVVram->GetScreenAction() == number) mpVVram->SetScreenAction(kNoAction);
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdACTPLAY() {
    TRACE_CALL();
    for (CDIBSnrAction* action : ReadActions(Args(1, kMaxActionsAtOnce), *mpVVram)) action->Play();
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdACTSTOP() {
    TRACE_CALL();
    for (CDIBSnrAction* action : ReadActions(Args(1, kMaxActionsAtOnce), *mpVVram)) action->Stop();
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdSCREENACT() {
    TRACE_CALL();
    CommandArgs args = Args(1);
    const int action = args.Value();
    // Only the upper limit is an error, as every negative number takes the screen's action away.
    if (action >= kActionCount) args.RejectValue();

    mpVVram->SetScreenAction(action < 0 ? kNoAction : action + 1);
    Finish(Then::NextFrame);
}

}  // namespace velmira
