#pragma once

#include "screens/controls/base_ctrl.h"

namespace velmira {

// A control with one picture for each CtrlState: the rule that buttons, check boxes and sliders
// share.
class StateCtrl : public CDIBBaseCtrl {
public:
    using CDIBBaseCtrl::CDIBBaseCtrl;

    [[nodiscard]] bool Initialize(const ControlRecord& record) override;

    bool HitTest() const override;
    void SetEnable(bool enable) override;
    bool OnGetForcus() override;
    bool OnKillForcus() override;
    bool OnChangeInputType() override;

    CtrlState GetState() const { return mState; }

protected:
    void OnLockInput() override;
    bool OnKeyEnterDown() override;
    bool OnKeyEnterUp() override;
    bool OnMouseLBtnDown() override;
    bool OnMouseMove() override;

    // Shows the state of a control that is not pressed.
    void ShowAtRest(bool focused);
    int CurrentPart(const StateParts& parts) const;

    static void SaveParts(ByteWriter& out, const StateParts& parts);
    static StateParts LoadParts(ByteReader& in);
    // A check box stores its checked states as kCtrlStates and up.
    void LoadState(ByteReader& in);

private:
    bool PressIf(bool accepted);
    bool RestIf(bool accepted);

    CtrlState mState = CtrlState::Normal;
};

}  // namespace velmira
