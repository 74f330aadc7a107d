#pragma once

#include "screens/controls/state_ctrl.h"

namespace velmira {

// A slider: a thumb on a track, set by the mouse or stepped by the arrow keys along it. Steps,
// drags and SetValue report IsDecide in the same frame.
class CDIBScrollCtrl final : public StateCtrl {
public:
    using StateCtrl::StateCtrl;

    [[nodiscard]] bool Initialize(const ControlRecord& record) override;
    void Save(ByteWriter& out) const override;
    void Load(ByteReader& in) override;

    CtrlType GetCtrlType() const override { return CtrlType::Scroll; }
    void UpdateVertex() override;
    std::vector<const Quad*> GetQuads() const override;
    void SetEnable(bool enable) override;

    int GetValue() const { return mScroll.value; }
    void SetValue(int value);
    // The value that a point on the track stands for.
    int CalcScrollPos(Point mouse) const;

private:
    bool OnKeyUpBtn() override;
    bool OnKeyDownBtn() override;
    bool OnKeyLeftBtn() override;
    bool OnKeyRightBtn() override;
    bool OnMouseLBtnDown() override;
    bool OnMouseMove() override;

    bool IsHorizontal() const { return mScroll.orientation == Orientation::Horizontal; }
    bool IsVertical() const { return mScroll.orientation == Orientation::Vertical; }
    bool HasThumb() const { return IsHorizontal() || IsVertical(); }
    Size PartSize(const StateParts& parts) const;
    // The pixels over which the thumb's centre runs.
    double Travel() const;
    double Range() const;
    Point ThumbPos() const;
    bool StepTowardStart() { return Step(Range() <= 0, mScroll.minimum); }
    bool StepTowardEnd() { return Step(Range() > 0, mScroll.maximum); }
    bool Step(bool upward, int limit);

    ScrollRecord mScroll;
    Quad mThumbQuad{};
};

}  // namespace velmira
