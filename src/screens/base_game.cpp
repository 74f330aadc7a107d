/*
 * Manages the controls of a screen or window as a linked list in which each control owns the next,
 * along with their focus request, press flag and timed motions. MakeControl appends to the list,
 * and DeleteControl takes it apart and rebuilds it, both by way of Link. Focus is given in two
 * steps: SetReqForcus notes an id, and UpdateForcus later passes the focus on. The press flag is
 * shared by all controls, so it must be cleared when its holder is removed.
 */
#include "screens/base_game.h"

#include <utility>

#include "base/numeric.h"
#include "base/overloaded.h"
#include "base/trace.h"
#include "screens/controls/button_ctrl.h"
#include "screens/controls/check_ctrl.h"
#include "screens/controls/image_ctrl.h"
#include "screens/controls/scroll_ctrl.h"
#include "screens/host.h"

namespace velmira {
namespace {

using CtrlPtr = std::unique_ptr<CDIBBaseCtrl>;

CtrlPtr NewControl(CBaseGame& owner, const ControlRecord& record) {
    // There is no catch-all case, so a new kind of record won't compile until it gets a control
    // here.
    return std::visit(
        Overloaded{
            [&](const ButtonRecord&) -> CtrlPtr { return std::make_unique<CDIBButtonCtrl>(owner); },
            [&](const CheckRecord&) -> CtrlPtr { return std::make_unique<CDIBCheckCtrl>(owner); },
            [&](const ScrollRecord&) -> CtrlPtr { return std::make_unique<CDIBScrollCtrl>(owner); },
            [&](const ImageRecord&) -> CtrlPtr { return std::make_unique<CDIBImageCtrl>(owner); },
        },
        record.kind);
}

}  // namespace

CBaseGame::CBaseGame(Host& host, CBaseGame* parent) : mHost(host), mParent(parent) {}

CBaseGame::~CBaseGame() {
    // Named in full because a destructor can't reach a subclass's override anyway; subclasses free
    // their own members.
    CBaseGame::Release();
}

bool CBaseGame::Initialize() {
    TRACE_CALL();
    // A virtual call, so an override runs too: CDIBBaseScreen drops its images here before it
    // makes new ones.
    Release();
    mFocusRequest = kNoCtrl;
    return true;
}

// Detaches each control's successor before deleting it. Deleting the first one with the chain
// intact would nest a destructor call for every control.
void CBaseGame::Release() {
    TRACE_CALL();
    while (mpTopCtrl) mpTopCtrl = mpTopCtrl->SetNext(nullptr);
    // A press left by a control that is gone would keep every new control from reading input.
    mCtrlPress = false;
}

CDIBBaseCtrl* CBaseGame::MakeControl(const ControlRecord& record) {
    TRACE_CALL();
    CtrlPtr ctrl = NewControl(*this, record);
    // Not linked yet, so a control that fails is destroyed here and the list stays as it was.
    if (!ctrl->Initialize(record)) return nullptr;

    CDIBBaseCtrl* last = nullptr;
    ForEachCtrl([&](CDIBBaseCtrl& each) { last = &each; });
    return Link(last, std::move(ctrl));
}

// Removes every control with this id. Deleting 2 from 1, 2, 3 makes 1 the top again, lets 2 go at
// the end of its turn and links 3 behind 1.
void CBaseGame::DeleteControl(int id) {
    TRACE_CALL();
    CtrlPtr rest = std::move(mpTopCtrl);
    CDIBBaseCtrl* last = nullptr;
    while (CtrlPtr ctrl = std::move(rest)) {
        rest = ctrl->SetNext(nullptr);
        if (ctrl->GetCtrlID() != id) {
            last = Link(last, std::move(ctrl));
        } else if (ctrl->IsForcus()) {
            // No other control could end its press, and all would wait for that.
            mCtrlPress = false;
        }
    }
}

CDIBBaseCtrl* CBaseGame::Link(CDIBBaseCtrl* last, std::unique_ptr<CDIBBaseCtrl> ctrl) {
    CDIBBaseCtrl* linked = ctrl.get();
    if (last) {
        last->SetNext(std::move(ctrl));
    } else {
        mpTopCtrl = std::move(ctrl);
    }
    return linked;
}

int CBaseGame::GetCtrlNum() const {
    int count = 0;
    ForEachCtrl([&](CDIBBaseCtrl&) { ++count; });
    return count;
}

CDIBBaseCtrl* CBaseGame::GetCtrl(int id) const {
    CDIBBaseCtrl* ctrl = GetTopCtrl();
    while (ctrl && ctrl->GetCtrlID() != id) ctrl = ctrl->GetNext();
    return ctrl;
}

int CBaseGame::GetDecidedCtrlID() const {
    int lowest = kNoCtrl;
    ForEachCtrl([&](CDIBBaseCtrl& ctrl) {
        const int id = ctrl.GetCtrlID();
        if (ctrl.IsDecide() && (lowest == kNoCtrl || id < lowest)) lowest = id;
    });
    return lowest;
}

void CBaseGame::UpdateForcus() {
    TRACE_CALL();
    // Cleared before the control is called, so a request made inside OnGetForcus survives until
    // the next call. A request for an unknown id is dropped.
    const int id = std::exchange(mFocusRequest, kNoCtrl);
    if (id == kNoCtrl) return;
    if (CDIBBaseCtrl* ctrl = GetCtrl(id)) ctrl->OnGetForcus();
}

bool CBaseGame::IsForcusInAll() const {
    // A request that hasn't been granted yet counts as focus already.
    bool any = mFocusRequest >= 0;
    ForEachCtrl([&](CDIBBaseCtrl& ctrl) { any = any || ctrl.IsForcus(); });
    return any;
}

void CBaseGame::ResetForcusInAll() {
    TRACE_CALL();
    ForEachCtrl([](CDIBBaseCtrl& ctrl) {
        if (ctrl.IsForcus()) ctrl.OnKillForcus();
    });
}

void CBaseGame::SetAllCtrlInput(bool on) {
    TRACE_CALL();
    ForEachCtrl([on](CDIBBaseCtrl& ctrl) { ctrl.SetInputEnable(on); });
}

void CBaseGame::SetMode(int mode) {
    mBusy = true;
    mMode = mode;
    mStep = 0;
}

// Restarts the motion from 0 but leaves visible and advanced as they are; the next MoveSprtMotion
// sets advanced.
SpriteMotion& CBaseGame::SetSprtMotion(SpriteMotion& motion, int kind, int duration,
                                       bool loop) const {
    TRACE_CALL();
    motion.kind = kind;
    motion.duration = duration;
    motion.loop = loop;
    motion.elapsed = 0;
    motion.skip = false;
    return motion;
}

void CBaseGame::MoveSprtMotion(SpriteMotion& motion) const {
    TRACE_CALL();
    // Taken before the step, so it is still true in the call that reaches the end and false from
    // the next one on.
    motion.advanced = motion.elapsed < motion.duration;
    if (!motion.advanced) return;

    // A loop has no end to jump to, so skip has no effect on it.
    const bool jump = motion.skip && !motion.loop;
    motion.elapsed = jump ? motion.duration : SaturatingAdd(motion.elapsed, mHost.FrameStep());
    // With duration 100, elapsed 90 and a step of 16, a single run stops at 100, while a loop
    // restarts at 0 and drops the extra 6.
    if (motion.elapsed >= motion.duration) motion.elapsed = motion.loop ? 0 : motion.duration;
}

}  // namespace velmira
