/*
 * Draws a push button from its cached sprite or, once InitCaption has run, from a caption sprite
 * that the owner can write on. Source picks between the two for both placing and drawing. The
 * caption stacks the state pictures in one column but keeps their element numbers, so the same
 * part numbers work with either sprite. SetCaption draws into the caption, and ResCaption copies
 * the plain pictures over it again.
 */
#include "screens/controls/button_ctrl.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/numeric.h"
#include "base/trace.h"
#include "screens/host.h"

namespace velmira {
namespace {

constexpr int kValuesPerCaptionElement = 6;

}  // namespace

CDIBButtonCtrl::~CDIBButtonCtrl() {
    // The base destructor can't reach this class's Release, so the caption has to be given up
    // here.
    Release();
}

bool CDIBButtonCtrl::Initialize(const ControlRecord& record) {
    TRACE_CALL();
    if (!StateCtrl::Initialize(record)) return false;
    // Throws std::bad_variant_access when the record is of another kind.
    mButton = std::get<ButtonRecord>(record.kind);
    UpdateVertex();
    return true;
}

void CDIBButtonCtrl::Release() {
    TRACE_CALL();
    StateCtrl::Release();
    mCaption.Discard();
}

void CDIBButtonCtrl::Save(ByteWriter& out) const {
    TRACE_CALL();
    StateCtrl::Save(out);
    SaveParts(out, mButton.parts);
    // The caption isn't part of the saved data, so its text has to be drawn again by the owner of
    // a newly loaded button.
    out.I32(static_cast<int>(GetState()));
}

void CDIBButtonCtrl::Load(ByteReader& in) {
    TRACE_CALL();
    StateCtrl::Load(in);
    mButton.parts = LoadParts(in);
    LoadState(in);
    UpdateVertex();
}

void CDIBButtonCtrl::UpdateVertex() {
    TRACE_CALL();
    mQuad = PlaceElement(Source(), CurrentPart(mButton.parts), GetPos());
}

void CDIBButtonCtrl::Blt(CDIBImage& target) {
    TRACE_CALL();
    if (!IsShow() || !Source()) return;
    if (mButton.blend) {
        Source()->StretchBltBlend(target, mQuad);
    } else {
        Source()->StretchBltCopy(target, mQuad);
    }
}

bool CDIBButtonCtrl::InitCaption() {
    TRACE_CALL();
    mCaption.Discard();
    if (!Parts()) return false;

    // The column is as wide as the widest picture and as high as all together: five pictures of 80
    // by 20 need 80 by 100, with tops at 0, 20, 40, 60 and 80.
    Size size;
    for (int part : mButton.parts) {
        size.width = std::max<int>(size.width, Parts()->Element(part).width);
        size.height += Parts()->Element(part).height;
    }
    auto caption = std::make_unique<CDIBSprite>();
    if (!caption->Create(size.width, size.height)) return false;

    caption->InitSprtInfo(Parts()->ElementCount(), kValuesPerCaptionElement);
    int top = 0;
    for (int part : mButton.parts) {
        SpriteElement cell = Parts()->Element(part);
        cell.x = 0;
        cell.y = static_cast<uint16_t>(top);
        // A part that serves two states gets two places in the column, and the later one stays in
        // its element. Both states then show that place, and text drawn for one appears in the
        // other.
        caption->SetElement(part, cell);
        top += cell.height;
    }
    caption->SetAutoName();
    mCaption = host().Sprites().AddSprite(std::move(caption));

    ResCaption();
    // The quad was placed on the previous source, so it has to be worked out again for the
    // caption.
    UpdateVertex();
    return static_cast<bool>(mCaption);
}

void CDIBButtonCtrl::ResCaption() {
    TRACE_CALL();
    if (!mCaption || !Parts()) return;
    int top = 0;
    for (int part : mButton.parts) {
        // Copied without a tint, because PlaceElement applies the button's colour when the caption
        // itself is drawn. The tops must advance just as in InitCaption.
        Parts()->Copy(*mCaption, Parts()->SetVertex(part, 0, top, kNoTint));
        top += Parts()->Element(part).height;
    }
    SetChanged();
}

void CDIBButtonCtrl::SetCaption(const FontStyle& font, CtrlState state, Point pos, Pixel colour,
                                std::string_view text, bool antialias) {
    TRACE_CALL();
    if (!mCaption) return;
    // With pictures 20 high and a part of its own for each state, Pressed starts at 40, so a
    // position of (5, 3) lands at (5, 43).
    const Point cell = CaptionCell(state);
    const int x = SaturatingAdd(pos.x, cell.x);
    const int y = SaturatingAdd(pos.y, cell.y);

    mCaption->BeginDrawString(font);
    if (antialias) {
        mCaption->DrawString(x, y, colour, text);
    } else {
        mCaption->DrawString2(x, y, colour, text);
    }
    mCaption->EndDrawString();
    SetChanged();
}

void CDIBButtonCtrl::SetCaption(CtrlState state, const CDIBImage& image, const Quad& quad) {
    TRACE_CALL();
    if (!mCaption) return;
    const Point cell = CaptionCell(state);
    Quad placed = quad;
    placed.Offset(cell.x, cell.y);
    image.StretchBltBlend(*mCaption, placed);
    SetChanged();
}

CDIBSprite* CDIBButtonCtrl::Source() const {
    return mCaption ? mCaption.Get() : Parts();
}

Point CDIBButtonCtrl::CaptionCell(CtrlState state) const {
    // Needs a caption; both SetCaption overloads check for one first.
    const SpriteElement cell = mCaption->Element(mButton.parts[static_cast<size_t>(state)]);
    return {cell.x, cell.y};
}

}  // namespace velmira
