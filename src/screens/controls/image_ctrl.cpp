/*
 * Places one fixed element of a sprite at the control's position, adding just the element's number
 * to what the base class initialises, saves and loads.
 */
#include "screens/controls/image_ctrl.h"

#include "base/bytes.h"
#include "base/trace.h"

namespace velmira {

bool CDIBImageCtrl::Initialize(const ControlRecord& record) {
    TRACE_CALL();
    if (!CDIBBaseCtrl::Initialize(record)) return false;
    mPart = std::get<ImageRecord>(record.kind).part;
    UpdateVertex();
    return true;
}

void CDIBImageCtrl::Save(ByteWriter& out) const {
    TRACE_CALL();
    CDIBBaseCtrl::Save(out);
    out.I32(mPart);
}

void CDIBImageCtrl::Load(ByteReader& in) {
    TRACE_CALL();
    CDIBBaseCtrl::Load(in);
    mPart = in.I32();
    // The quad isn't saved, so it is rebuilt from the loaded part and position.
    UpdateVertex();
}

void CDIBImageCtrl::UpdateVertex() {
    TRACE_CALL();
    mQuad = PlaceElement(Parts(), mPart, GetPos());
}

}  // namespace velmira
