#pragma once

#include "screens/controls/state_ctrl.h"

namespace velmira {

// A check box: a button with a second set of pictures, which a click or Enter toggles.
class CDIBCheckCtrl final : public StateCtrl {
public:
    using StateCtrl::StateCtrl;

    [[nodiscard]] bool Initialize(const ControlRecord& record) override;
    void Save(ByteWriter& out) const override;
    void Load(ByteReader& in) override;

    CtrlType GetCtrlType() const override { return CtrlType::Check; }
    void UpdateVertex() override;
    void SetEnable(bool enable) override;

    bool GetCheck() const { return mCheck.checked; }
    // Shows the unfocused picture until the focus next changes.
    void SetCheck(bool checked);

private:
    bool OnKeyEnterUp() override;
    bool OnMouseLBtnUp() override;
    void Toggle();

    CheckRecord mCheck;
};

}  // namespace velmira
