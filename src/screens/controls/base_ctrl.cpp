/*
 * Holds the state that controls share and turns changes of it into redrawing. A setter such as
 * SetPos only stores its value and raises mChanged; UpdateRGN then dirties the old and the new
 * area, and Draw paints and clears the flag, so UpdateRGN has to run before Draw. Initialize fills
 * the state from a record, while Save and Load carry it through a byte stream in one fixed order.
 * The sprite is held by a handle from the host's cache, and other controls are reached through the
 * owner.
 */
#include "screens/controls/base_ctrl.h"

#include <algorithm>
#include <utility>

#include "base/bytes.h"
#include "base/numeric.h"
#include "base/trace.h"
#include "graphics/back_buffer.h"
#include "resources/file_join.h"
#include "screens/base_game.h"
#include "screens/host.h"
#include "services/input.h"

namespace velmira {
namespace {

constexpr size_t kNameField = 256;

}  // namespace

CDIBBaseCtrl::CDIBBaseCtrl(CBaseGame& owner) : mOwner(owner) {}

CDIBBaseCtrl::~CDIBBaseCtrl() = default;

bool CDIBBaseCtrl::Initialize(const ControlRecord& record) {
    TRACE_CALL();
    Release();
    if (!SetParts(record.partsName)) {
        host().ErrorRead("CDIBBaseCtrl", record.partsName);
        return false;
    }

    mHitMapName = record.hitMapName;
    mId = record.id;
    mHitNo = record.hitNo;
    mShow = record.show;
    mEnable = record.enable;
    mPos = record.pos;
    mColour = record.colour;
    mEnterSound = record.enterSound;
    mCursorSound = record.cursorSound;
    mCancelType = record.cancelType;
    // Keeps GetJumpToCtrlID inside mJumps: a count of 300 becomes 256, and -1 becomes 0, which
    // turns the jumps off.
    mJumpCount = std::clamp(record.jumpCount, 0, kMaxJumpRows);
    mJumps = {};
    std::copy_n(record.jumps.begin(), std::min<size_t>(record.jumps.size(), kMaxJumpRows),
                mJumps.begin());
    // mChanged starts out true so that the first Draw paints the control without being forced.
    mFocus = mDecidePending = mDecided = mPressAwaitsFocus = false;
    mInputEnable = mChanged = true;
    return true;
}

void CDIBBaseCtrl::Release() {
    TRACE_CALL();
    mParts.Reset();
}

// Load reads the same fields in the same order, so the two must change together. The quad isn't
// written; a subclass works it out again after loading.
void CDIBBaseCtrl::Save(ByteWriter& out) const {
    TRACE_CALL();
    out.Bool(mChanged);
    out.I32(mLastInputType);
    out.Bool(mDecidePending);
    out.Text(mParts ? std::string_view(mParts->Name()) : "", kNameField);
    out.Text(mHitMapName, kNameField);
    for (int number : {static_cast<int>(GetCtrlType()), mId, mHitNo}) out.I32(number);
    for (bool flag : {mFocus, mShow, mEnable}) out.Bool(flag);
    out.I32(mPos.x);
    out.I32(mPos.y);
    out.U32(mColour);
    out.Bool(mEnterSound);
    out.Bool(mCursorSound);
    out.I32(mJumpCount);
    for (const JumpRow& row : mJumps) {
        for (int id : row) out.I32(id);
    }
    for (bool flag : {mDecided, mInputEnable, mCancelType}) out.Bool(flag);
}

void CDIBBaseCtrl::Load(ByteReader& in) {
    TRACE_CALL();
    mChanged = in.Bool();
    mLastInputType = in.I32();
    mDecidePending = in.Bool();
    const std::string partsName = in.Text(kNameField);
    mHitMapName = in.Text(kNameField);
    // Subclasses append fields of their own, so data of another type would be misread from there
    // on.
    Require(in.I32() == static_cast<int>(GetCtrlType()), "the control is of another type");
    mId = in.I32();
    mHitNo = in.I32();
    for (bool* flag : {&mFocus, &mShow, &mEnable}) *flag = in.Bool();
    // Braces evaluate from left to right, so x is read before y, as Save wrote them.
    mPos = {in.I32(), in.I32()};
    mColour = in.U32();
    mEnterSound = in.Bool();
    mCursorSound = in.Bool();
    const uint32_t count = in.U32();
    // Reading the count as unsigned lets one comparison turn away negative counts too: the bytes
    // of -1 read as 4294967295.
    Require(count <= kMaxJumpRows);
    mJumpCount = static_cast<int>(count);
    for (JumpRow& row : mJumps) {
        for (int& id : row) id = in.I32();
    }
    for (bool* flag : {&mDecided, &mInputEnable, &mCancelType}) *flag = in.Bool();
    // A missing sprite doesn't fail the load; the control then has no parts and Blt draws nothing.
    SetParts(partsName);
}

void CDIBBaseCtrl::UpdateRGN(CDIBImage* image) {
    TRACE_CALL();
    if (image && !mChanged) return;

    const auto dirty = [&] {
        for (const Quad* quad : GetQuads()) {
            if (image) {
                image->AddRGN(*quad);
            } else {
                host().BackBuffer().AddRGN(*quad);
            }
        }
    };
    // The quads still hold the last placement, so this covers what has to be erased. UpdateVertex
    // overwrites them, and the second call covers the new place; a hidden control needs only the
    // first.
    dirty();
    if (!mShow) return;
    UpdateVertex();
    dirty();
}

void CDIBBaseCtrl::Draw(CDIBImage& target, bool force) {
    TRACE_CALL();
    if (mChanged || force) Blt(target);
    mChanged = false;
}

void CDIBBaseCtrl::Blt(CDIBImage& target) {
    TRACE_CALL();
    if (!mShow || !mParts) return;
    for (const Quad* quad : GetQuads()) mParts->StretchBltBlend(target, *quad);
}

bool CDIBBaseCtrl::HitTest() const {
    return mHitNo == (HasHitMap() ? host().Input().GetHitMapNo(mHitMapName) : kNoHit);
}

int CDIBBaseCtrl::GetJumpToCtrlID(JumpDirection direction) const {
    TRACE_CALL();
    for (int row = 0; row < mJumpCount; ++row) {
        // The first row whose target exists and is shown wins: with 7 and then 9 for Right, a
        // hidden 7 leads to 9. A disabled target still counts.
        const int id = GetJumpTbl(row, direction);
        const CDIBBaseCtrl* target = id == kNoCtrl ? nullptr : mOwner.GetCtrl(id);
        if (target && target->IsShow()) return id;
    }
    return kNoCtrl;
}

int CDIBBaseCtrl::GetJumpTbl(int row, JumpDirection direction) const {
    return IsIndex(row, kMaxJumpRows) ? mJumps[row][static_cast<size_t>(direction)] : kNoCtrl;
}

bool CDIBBaseCtrl::SetParts(std::string_view name) {
    TRACE_CALL();
    // Given back first, so that a full cache can make room for the new one.
    mParts.Reset();
    mParts = host().Sprites().Read(name);
    return static_cast<bool>(mParts);
}

bool CDIBBaseCtrl::SetHitFName(std::string_view name) {
    TRACE_CALL();
    mHitMapName = name;
    // Opening the file only tests that it is there. The name is kept even when this fails.
    CFileJoin& data = host().Source(DataSource::Data);
    if (!data.Open(name)) return false;
    data.Close();
    return true;
}

void CDIBBaseCtrl::SetShow(bool show) {
    mShow = show;
    mChanged = true;
}

void CDIBBaseCtrl::SetEnable(bool enable) {
    // The focused control may hold the owner's press. It has to be let go here, because a disabled
    // control ignores the release of Enter or the button that would end it.
    if (enable != mEnable && mFocus) mOwner.SetCtrlPress(false);
    mEnable = enable;
    mChanged = true;
}

void CDIBBaseCtrl::SetPos(Point pos) {
    mPos = pos;
    mChanged = true;
}

void CDIBBaseCtrl::SetColor(Pixel colour) {
    mColour = colour;
    mChanged = true;
}

std::unique_ptr<CDIBBaseCtrl> CDIBBaseCtrl::SetNext(std::unique_ptr<CDIBBaseCtrl> next) {
    // The caller gets ownership of the old tail; dropping the result destroys those controls.
    return std::exchange(mpNext, std::move(next));
}

Host& CDIBBaseCtrl::host() const {
    return mOwner.host();
}

Quad CDIBBaseCtrl::PlaceElement(const CDIBSprite* sprite, int element, Point pos) const {
    return sprite ? sprite->SetVertex(element, pos.x, pos.y, mColour) : mQuad;
}

}  // namespace velmira
