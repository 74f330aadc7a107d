#include "scenario/actions/fire_action.h"

#include "base/trace.h"

namespace velmira {
namespace {

// Long enough for the fire to be burning when it is first seen.
constexpr int kWarmUpTime = 1000;

}  // namespace

FireAction FireAction::SetupFire(const FireSetup& setup) {
    TRACE_CALL();
    FireAction action;
    action.mSetup = setup;
    CDIBFireEx& fire = *action.mpFire;
    fire.Initialize();
    fire.SetMove(true, true);
    fire.SetBaseHeat(setup.baseHeat);
    fire.SetHeatSpan(setup.centreColumn, setup.spanWidth);
    fire.Move(kWarmUpTime);
    fire.SetDrawParam(0, 0, 0, 0, 0, 0, 0, 0);
    return action;
}

void FireAction::MoveFire(int step, ActionStatus& status) {
    TRACE_CALL();
    status.Settle();
    // The move that completes a stop leaves the flames as they stand, so the page isn't redrawn for
    // them from then on.
    if (!status.playing) return;
    mpFire->Move(step);
    status.changed = true;
}

void FireAction::DrawFire(const ActionDrawRequest& request, const ActionStatus& status) {
    TRACE_CALL();
    if (status.playing) {
        mpFire->SetDrawParam(request.x, request.y, request.w, request.h, request.colour, 0, 0, 0);
    }
    if (!mSetup.inFront) mpFire->Draw(request.target);
    request.Draw(request.Rectangle());
    if (mSetup.inFront) mpFire->Draw(request.target);
}

}  // namespace velmira
