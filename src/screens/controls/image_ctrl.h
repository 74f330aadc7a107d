#pragma once

#include "screens/controls/base_ctrl.h"

namespace velmira {

// A still picture in the control list. The keyboard can focus and decide it; the mouse cannot.
class CDIBImageCtrl final : public CDIBBaseCtrl {
public:
    using CDIBBaseCtrl::CDIBBaseCtrl;

    [[nodiscard]] bool Initialize(const ControlRecord& record) override;
    void Save(ByteWriter& out) const override;
    void Load(ByteReader& in) override;

    CtrlType GetCtrlType() const override { return CtrlType::Image; }
    void UpdateVertex() override;

private:
    bool OnMouseLBtnDown() override { return false; }
    bool OnMouseLBtnUp() override { return false; }
    bool OnMouseMove() override { return false; }

    int mPart = 0;
};

}  // namespace velmira
