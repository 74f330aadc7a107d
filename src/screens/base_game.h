#pragma once

#include <memory>

#include "screens/controls/base_ctrl.h"

namespace velmira {

class CDIBImage;
class Host;

// A timed motion that its holder draws; CBaseGame only keeps its time.
struct SpriteMotion {
    bool visible = false;  // The holder's own flag.
    int kind = 0;          // The holder's own choice of drawing.
    int duration = 0;
    int elapsed = 0;
    bool loop = false;
    bool skip = false;      // Set by the holder to jump to the end.
    bool advanced = false;  // The last MoveSprtMotion moved it.
};

// The base of screens and of the windows inside them. It owns their controls, in creation order,
// and the focus request and press flag that those share.
class CBaseGame {
public:
    CBaseGame(Host& host, CBaseGame* parent);
    virtual ~CBaseGame();
    CBaseGame(const CBaseGame&) = delete;
    CBaseGame& operator=(const CBaseGame&) = delete;

    // Starts with Release. Not virtual, since each screen's own Initialize takes its own record.
    bool Initialize();
    virtual void Release();

    virtual void Move() {}
    virtual void Draw(CDIBImage& /*target*/) {}
    // Draws the complete picture, whatever is dirty.
    virtual void CopyImage(CDIBImage& /*target*/) {}
    // Receives the answer of a screen that this one called.
    virtual int Reaction(int /*code*/, int /*result*/) { return 0; }

    // Null when the control's sprite is missing, which the control has reported.
    CDIBBaseCtrl* MakeControl(const ControlRecord& record);
    void DeleteControl(int id);
    int GetCtrlNum() const;
    CDIBBaseCtrl* GetTopCtrl() const { return mpTopCtrl.get(); }
    CDIBBaseCtrl* GetCtrl(int id) const;

    template <class Ctrl>
    Ctrl* GetCtrl(int id) const {
        return dynamic_cast<Ctrl*>(GetCtrl(id));
    }

    template <class Visit>
    void ForEachCtrl(Visit visit) const {
        for (CDIBBaseCtrl* ctrl = GetTopCtrl(); ctrl; ctrl = ctrl->GetNext()) {
            visit(*ctrl);
        }
    }

    // The lowest id among the controls decided in this frame, or kNoCtrl.
    int GetDecidedCtrlID() const;

    // Grants the focus request; once per frame, after the controls have moved.
    void UpdateForcus();
    virtual bool IsForcusInAll() const;
    // Takes the focus from every control, as the screen comes into view.
    virtual void ResetForcusInAll();
    void SetAllCtrlInput(bool on);
    int GetReqForcus() const { return mFocusRequest; }
    void SetReqForcus(int id) { mFocusRequest = id; }
    bool IsCtrlPress() const { return mCtrlPress; }
    void SetCtrlPress(bool press) { mCtrlPress = press; }

    // Starts a mode at step 0. The subclass clears mBusy when its work is done.
    void SetMode(int mode);
    bool IsBusy() const { return mBusy; }

    SpriteMotion& SetSprtMotion(SpriteMotion& motion, int kind, int duration, bool loop) const;
    void MoveSprtMotion(SpriteMotion& motion) const;

    CBaseGame* GetParent() const { return mParent; }
    Host& host() const { return mHost; }

protected:
    bool mBusy = false;
    int mMode = 0;
    int mStep = 0;

private:
    // Puts a control behind the last one, or first when there is none.
    CDIBBaseCtrl* Link(CDIBBaseCtrl* last, std::unique_ptr<CDIBBaseCtrl> ctrl);

    Host& mHost;
    CBaseGame* mParent;
    std::unique_ptr<CDIBBaseCtrl> mpTopCtrl;
    int mFocusRequest = 0;  // Initialize makes it kNoCtrl.
    bool mCtrlPress = false;
};

}  // namespace velmira
