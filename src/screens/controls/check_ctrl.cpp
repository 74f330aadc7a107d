/*
 * Adds a checked flag to the button states and uses it to choose between two sets of pictures. The
 * release handlers run the inherited handler first and toggle the flag only if it accepted the
 * input; SetCheck sets the flag without making a decision.
 */
#include "screens/controls/check_ctrl.h"

#include "base/bytes.h"
#include "base/trace.h"

namespace velmira {

bool CDIBCheckCtrl::Initialize(const ControlRecord& record) {
    TRACE_CALL();
    if (!StateCtrl::Initialize(record)) return false;
    mCheck = std::get<CheckRecord>(record.kind);
    UpdateVertex();
    return true;
}

void CDIBCheckCtrl::Save(ByteWriter& out) const {
    TRACE_CALL();
    StateCtrl::Save(out);
    SaveParts(out, mCheck.parts);
    SaveParts(out, mCheck.checkedParts);
    // The number covers both sets of pictures: Pressed is written as 2 when unchecked and as 2 + 5
    // = 7 when checked.
    out.I32(static_cast<int>(GetState()) + (mCheck.checked ? kCtrlStates : 0));
    out.Bool(mCheck.checked);
}

void CDIBCheckCtrl::Load(ByteReader& in) {
    TRACE_CALL();
    StateCtrl::Load(in);
    mCheck.parts = LoadParts(in);
    mCheck.checkedParts = LoadParts(in);
    LoadState(in);
    mCheck.checked = in.Bool();
    UpdateVertex();
}

void CDIBCheckCtrl::UpdateVertex() {
    TRACE_CALL();
    const StateParts& parts = mCheck.checked ? mCheck.checkedParts : mCheck.parts;
    mQuad = PlaceElement(Parts(), CurrentPart(parts), GetPos());
}

void CDIBCheckCtrl::SetEnable(bool enable) {
    // Repeating the current value does nothing, so it causes no redraw.
    if (enable != IsEnable()) StateCtrl::SetEnable(enable);
}

void CDIBCheckCtrl::SetCheck(bool checked) {
    TRACE_CALL();
    mCheck.checked = checked;
    ShowAtRest(false);
    SetChanged();
}

bool CDIBCheckCtrl::OnKeyEnterUp() {
    TRACE_CALL();
    if (!StateCtrl::OnKeyEnterUp()) return false;
    Toggle();
    return true;
}

bool CDIBCheckCtrl::OnMouseLBtnUp() {
    TRACE_CALL();
    if (!StateCtrl::OnMouseLBtnUp()) return false;
    if (HitTest()) {
        Toggle();
    } else {
        // Released off the box: the flag stays as it was and only the picture goes back.
        ShowAtRest(false);
    }
    return true;
}

void CDIBCheckCtrl::Toggle() {
    mCheck.checked = !mCheck.checked;
    ShowAtRest(true);
    SetChanged();
}

}  // namespace velmira
