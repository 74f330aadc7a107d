/*
 * Keeps the CtrlState that selects a control's picture in line with focus, enabling and pressing.
 * Each event handler first lets CDIBBaseCtrl decide whether the event is accepted, then passes the
 * answer through PressIf or RestIf, which change the state only on acceptance. ShowAtRest works
 * out the unpressed states, and CurrentPart turns the state into a part number for derived
 * controls.
 */
#include "screens/controls/state_ctrl.h"

#include "base/bytes.h"
#include "screens/host.h"
#include "services/input.h"

namespace velmira {

bool StateCtrl::Initialize(const ControlRecord& record) {
    if (!CDIBBaseCtrl::Initialize(record)) return false;
    // This comes after the base call because ShowAtRest reads IsEnable.
    ShowAtRest(false);
    return true;
}

// A control's quad is always an upright rectangle, so its box is the quad itself.
bool StateCtrl::HitTest() const {
    // The rectangle counts only for controls without a hit map; with one, the base class's answer
    // is final.
    return CDIBBaseCtrl::HitTest() ||
           (!HasHitMap() && mQuad.Bounds().Contains(host().Input().mouse()));
}

void StateCtrl::SetEnable(bool enable) {
    CDIBBaseCtrl::SetEnable(enable);
    ShowAtRest(IsForcus());
}

bool StateCtrl::OnGetForcus() {
    return RestIf(CDIBBaseCtrl::OnGetForcus());
}

bool StateCtrl::OnKillForcus() {
    return RestIf(CDIBBaseCtrl::OnKillForcus());
}

bool StateCtrl::OnChangeInputType() {
    return RestIf(CDIBBaseCtrl::OnChangeInputType());
}

void StateCtrl::OnLockInput() {
    OnKillForcus();
}

bool StateCtrl::OnKeyEnterDown() {
    return PressIf(CDIBBaseCtrl::OnKeyEnterDown());
}

bool StateCtrl::OnKeyEnterUp() {
    return RestIf(CDIBBaseCtrl::OnKeyEnterUp());
}

bool StateCtrl::OnMouseLBtnDown() {
    return PressIf(CDIBBaseCtrl::OnMouseLBtnDown());
}

bool StateCtrl::OnMouseMove() {
    // Dragging off the control shows it released, and dragging back shows it pressed again.
    if (IsDragging()) mState = HitTest() ? CtrlState::Pressed : CtrlState::Normal;
    return CDIBBaseCtrl::OnMouseMove();
}

void StateCtrl::ShowAtRest(bool focused) {
    if (IsEnable()) {
        mState = focused ? CtrlState::Focused : CtrlState::Normal;
    } else {
        mState = focused ? CtrlState::DisabledFocused : CtrlState::Disabled;
    }
}

int StateCtrl::CurrentPart(const StateParts& parts) const {
    return parts[static_cast<size_t>(mState)];
}

void StateCtrl::SaveParts(ByteWriter& out, const StateParts& parts) {
    for (int part : parts) out.I32(part);
}

StateParts StateCtrl::LoadParts(ByteReader& in) {
    StateParts parts;
    for (int& part : parts) part = in.I32();
    return parts;
}

void StateCtrl::LoadState(ByteReader& in) {
    // The remainder drops a check box's checked offset, so kCtrlStates + 1 loads as state 1, and
    // keeps any stored number within the states.
    mState = static_cast<CtrlState>(in.U32() % kCtrlStates);
}

bool StateCtrl::PressIf(bool accepted) {
    if (accepted) mState = CtrlState::Pressed;
    return accepted;
}

bool StateCtrl::RestIf(bool accepted) {
    // The base handler has already run as the caller's argument, so IsForcus is asked after it.
    if (accepted) ShowAtRest(IsForcus());
    return accepted;
}

}  // namespace velmira
