/*
 * Converts mouse positions and arrow-key steps into a value between two limits, and converts that
 * value back into a place for the thumb on the track. CalcScrollPos goes from point to value and
 * ThumbPos from value to point; both measure with Travel and Range, so a change to one needs the
 * same change in the other. The input handlers update the value and leave the quads alone.
 * UpdateVertex rebuilds the quads from value, state and position, so the picture follows a change
 * only after it has run.
 */
#include "screens/controls/scroll_ctrl.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/numeric.h"
#include "base/trace.h"
#include "screens/host.h"
#include "services/input.h"

namespace velmira {

bool CDIBScrollCtrl::Initialize(const ControlRecord& record) {
    TRACE_CALL();
    if (!StateCtrl::Initialize(record)) return false;
    mScroll = std::get<ScrollRecord>(record.kind);
    UpdateVertex();
    return true;
}

void CDIBScrollCtrl::Save(ByteWriter& out) const {
    TRACE_CALL();
    StateCtrl::Save(out);
    SaveParts(out, mScroll.trackParts);
    SaveParts(out, mScroll.thumbParts);
    for (int number :
         {static_cast<int>(GetState()), mScroll.value, static_cast<int>(mScroll.orientation),
          mScroll.minimum, mScroll.maximum, mScroll.startMargin, mScroll.endMargin}) {
        out.I32(number);
    }
}

void CDIBScrollCtrl::Load(ByteReader& in) {
    TRACE_CALL();
    StateCtrl::Load(in);
    mScroll.trackParts = LoadParts(in);
    mScroll.thumbParts = LoadParts(in);
    // The reads must keep the order in which Save writes: both part lists, the state, then the
    // value and the rest.
    LoadState(in);
    mScroll.value = in.I32();
    mScroll.orientation = static_cast<Orientation>(in.I32());
    mScroll.minimum = in.I32();
    mScroll.maximum = in.I32();
    mScroll.startMargin = in.I32();
    mScroll.endMargin = in.I32();
    UpdateVertex();
}

void CDIBScrollCtrl::UpdateVertex() {
    TRACE_CALL();
    mQuad = PlaceElement(Parts(), CurrentPart(mScroll.trackParts), GetPos());
    // Without an orientation mThumbQuad keeps its old contents, which does no harm because
    // GetQuads then leaves it out.
    if (HasThumb()) mThumbQuad = PlaceElement(Parts(), CurrentPart(mScroll.thumbParts), ThumbPos());
}

std::vector<const Quad*> CDIBScrollCtrl::GetQuads() const {
    if (!HasThumb()) return {&mQuad};
    // The pointers lead into this control, so they are good only while it lives. The track comes
    // before the thumb.
    return {&mQuad, &mThumbQuad};
}

void CDIBScrollCtrl::SetEnable(bool enable) {
    // StateCtrl::SetEnable puts the control back in its resting state, so a call that changes
    // nothing is dropped here to keep a pressed slider looking pressed.
    if (enable != IsEnable()) StateCtrl::SetEnable(enable);
}

void CDIBScrollCtrl::SetValue(int value) {
    TRACE_CALL();
    // The maximum may be the lower number on a reversed slider, and std::clamp needs its bounds in
    // order.
    const auto [lowest, highest] = std::minmax(mScroll.minimum, mScroll.maximum);
    mScroll.value = std::clamp(value, lowest, highest);
    SetChanged();
    RaiseDecide();
}

int CDIBScrollCtrl::CalcScrollPos(Point mouse) const {
    TRACE_CALL();
    if (!HasThumb()) return 0;
    const double along = IsHorizontal() ? static_cast<double>(mouse.x) - GetPos().x
                                        : static_cast<double>(mouse.y) - GetPos().y;
    const double fraction = (along - mScroll.startMargin) / Travel();
    // A point before the start margin gives a negative fraction, and zero travel can give 0/0, a
    // NaN. The negated test catches both.
    if (!(fraction > 0)) return mScroll.minimum;
    // With limits 0 and 100, a start margin of 10 and a travel of 200, a mouse 60 pixels along
    // gives (60 - 10) / 200 = 0.25 and the value 25. With the limits reversed, Range is -100 and
    // the value is 75.
    return static_cast<int>(mScroll.minimum + Truncate<int64_t>(std::min(fraction, 1.0) * Range()));
}

bool CDIBScrollCtrl::OnKeyUpBtn() {
    // Only the arrows along the track step the value; those across it go on to the base class.
    return IsVertical() ? StepTowardStart() : StateCtrl::OnKeyUpBtn();
}

bool CDIBScrollCtrl::OnKeyDownBtn() {
    return IsVertical() ? StepTowardEnd() : StateCtrl::OnKeyDownBtn();
}

bool CDIBScrollCtrl::OnKeyLeftBtn() {
    return IsHorizontal() ? StepTowardStart() : StateCtrl::OnKeyLeftBtn();
}

bool CDIBScrollCtrl::OnKeyRightBtn() {
    return IsHorizontal() ? StepTowardEnd() : StateCtrl::OnKeyRightBtn();
}

bool CDIBScrollCtrl::OnMouseLBtnDown() {
    TRACE_CALL();
    if (!StateCtrl::OnMouseLBtnDown()) return false;
    mScroll.value = CalcScrollPos(host().Input().mouse());
    return true;
}

bool CDIBScrollCtrl::OnMouseMove() {
    TRACE_CALL();
    if (IsDragging()) {
        const int value = CalcScrollPos(host().Input().mouse());
        // Holding the mouse still during a drag reports nothing, because only a different value
        // raises the decide.
        if (value != mScroll.value) RaiseDecide();
        mScroll.value = value;
    }
    return StateCtrl::OnMouseMove();
}

Size CDIBScrollCtrl::PartSize(const StateParts& parts) const {
    // Without a parts sprite the size is zero, so the geometry still works out.
    const SpriteElement element = Parts() ? Parts()->Element(CurrentPart(parts)) : SpriteElement{};
    return {element.width, element.height};
}

double CDIBScrollCtrl::Travel() const {
    const Size track = PartSize(mScroll.trackParts);
    const double length = IsHorizontal() ? track.width : track.height;
    return length - mScroll.startMargin - mScroll.endMargin;
}

double CDIBScrollCtrl::Range() const {
    return static_cast<double>(mScroll.maximum) - mScroll.minimum;
}

// With an empty range the thumb stays at the start.
Point CDIBScrollCtrl::ThumbPos() const {
    const double fraction =
        Range() == 0 ? 0 : (static_cast<double>(mScroll.value) - mScroll.minimum) / Range();
    // The margin and travel place the thumb's centre, and half its size is taken off below. A
    // value of 25 in 0 to 100, with margin 10 and travel 200, puts the centre at 60 and a 20-pixel
    // thumb at 50.
    const int centre = WrappingAdd(mScroll.startMargin, Truncate(Travel() * fraction));
    const Size track = PartSize(mScroll.trackParts);
    const Size thumb = PartSize(mScroll.thumbParts);
    const Point offset =
        IsHorizontal()
            ? Point{WrappingSub(centre, thumb.width / 2), (track.height - thumb.height) / 2}
            : Point{(track.width - thumb.width) / 2, WrappingSub(centre, thumb.height / 2)};
    return {WrappingAdd(GetPos().x, offset.x), WrappingAdd(GetPos().y, offset.y)};
}

bool CDIBScrollCtrl::Step(bool upward, int limit) {
    TRACE_CALL();
    if (!IsForcus()) return false;
    // The limit is the end being approached, so it bounds one side only. A step up from 9 with
    // limit 10 gives 10, and the next one stays there but still reports a decide.
    mScroll.value = upward ? std::min(SaturatingAdd(mScroll.value, 1), limit)
                           : std::max(SaturatingAdd(mScroll.value, -1), limit);
    SetChanged();
    RaiseDecide();
    return true;
}

}  // namespace velmira
