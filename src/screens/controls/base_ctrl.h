#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/quad.h"
#include "graphics/sprite_cache.h"
#include "screens/controls/control_record.h"

namespace velmira {

class ByteReader;
class ByteWriter;
class CBaseGame;
class CDIBImage;
class Host;

// What all controls share: a sprite, a place in their owner's list, and the rules by which keys and
// mouse focus, press and decide them. A control never takes the focus itself; it asks its owner,
// which grants the last request at the end of the frame.
class CDIBBaseCtrl {
public:
    explicit CDIBBaseCtrl(CBaseGame& owner);
    virtual ~CDIBBaseCtrl();
    CDIBBaseCtrl(const CDIBBaseCtrl&) = delete;
    CDIBBaseCtrl& operator=(const CDIBBaseCtrl&) = delete;

    // Shows a read error and fails when the sprite is missing. The record must be of the control's
    // own kind.
    [[nodiscard]] virtual bool Initialize(const ControlRecord& record);
    virtual void Release();

    virtual void Save(ByteWriter& out) const;
    virtual void Load(ByteReader& in);

    void Move();

    // Places the picture of the current state.
    virtual void UpdateVertex() = 0;
    // Dirties the old and new area of a changed control in the image. With no image it dirties them
    // in the back buffer, changed or not.
    void UpdateRGN(CDIBImage* image);
    void Draw(CDIBImage& target, bool force);
    virtual void Blt(CDIBImage& target);
    // What Blt draws, in order.
    virtual std::vector<const Quad*> GetQuads() const { return {&mQuad}; }

    // Whether the mouse is over the control.
    virtual bool HitTest() const;
    int GetJumpToCtrlID(JumpDirection direction) const;

    // Both refuse while a control of the owner holds the press.
    virtual bool OnGetForcus();
    virtual bool OnKillForcus();
    virtual bool OnChangeInputType();

    // Doesn't mark the control changed: it is redrawn at its next change.
    bool SetParts(std::string_view name);
    [[nodiscard]] bool SetHitFName(std::string_view name);
    void SetShow(bool show);
    virtual void SetEnable(bool enable);
    void SetPos(Point pos);
    void SetColor(Pixel colour);
    void SetEnterSE(bool on) { mEnterSound = on; }
    void SetOncurSE(bool on) { mCursorSound = on; }
    void SetInputEnable(bool on) { mInputEnable = on; }
    void SetChanged() { mChanged = true; }

    CBaseGame& GetParent() const { return mOwner; }
    CDIBBaseCtrl* GetNext() const { return mpNext.get(); }
    // Returns the controls that followed until now.
    std::unique_ptr<CDIBBaseCtrl> SetNext(std::unique_ptr<CDIBBaseCtrl> next);

    virtual CtrlType GetCtrlType() const = 0;
    int GetCtrlID() const { return mId; }
    int GetHitNo() const { return mHitNo; }
    Point GetPos() const { return mPos; }
    int GetJumpTbl(int row, JumpDirection direction) const;
    bool IsChanged() const { return mChanged; }
    bool IsForcus() const { return mFocus; }
    bool IsShow() const { return mShow; }
    bool IsEnable() const { return mEnable; }
    bool IsEnterSE() const { return mEnterSound; }
    bool IsOncurSE() const { return mCursorSound; }
    // True for one frame, the one after the click or Enter.
    bool IsDecide() const { return mDecided; }

protected:
    virtual void OnLockInput() {}
    virtual bool OnKeyEnterDown();
    virtual bool OnKeyEnterUp();
    virtual bool OnKeyUpBtn();
    virtual bool OnKeyDownBtn();
    virtual bool OnKeyLeftBtn();
    virtual bool OnKeyRightBtn();
    virtual bool OnMouseLBtnDown();
    virtual bool OnMouseLBtnUp();
    virtual bool OnMouseMove();

    Host& host() const;
    // Null after a SetParts or Load that found no sprite.
    CDIBSprite* Parts() const { return mParts.Get(); }
    // The quad that shows an element of the sprite at a place, in the control's colour. Without a
    // sprite the control stays where it was.
    Quad PlaceElement(const CDIBSprite* sprite, int element, Point pos) const;
    bool HasHitMap() const { return !mHitMapName.empty(); }
    // The left button is down and a control of the owner holds the press.
    bool IsDragging() const;
    void RaiseDecide() { mDecided = true; }

    Quad mQuad{};

private:
    bool OnKeyInput();
    bool OnMouseInput();
    bool OnKeyTabBtn();
    bool JumpFocus(JumpDirection direction);
    void Press();
    void Decide();
    void EndMousePress();

    CBaseGame& mOwner;
    std::unique_ptr<CDIBBaseCtrl> mpNext;
    SpriteHandle mParts;
    std::string mHitMapName;
    std::array<JumpRow, kMaxJumpRows> mJumps{};
    int mJumpCount = 0;
    int mId = 0;
    int mHitNo = 0;
    int mLastInputType = 0;
    Point mPos{};
    Pixel mColour = 0;
    bool mChanged = false;
    bool mFocus = false;
    bool mShow = false;
    bool mEnable = false;
    bool mInputEnable = false;
    bool mEnterSound = false;
    bool mCursorSound = false;
    bool mCancelType = false;
    bool mDecidePending = false;
    bool mDecided = false;
    bool mPressAwaitsFocus = false;
};

}  // namespace velmira
