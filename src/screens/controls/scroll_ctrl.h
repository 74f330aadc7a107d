#pragma once

#include "screens/controls/state_ctrl.h"

namespace velmira {

// A slider: a thumb on a track, set by the mouse or stepped by the arrow keys
// along it. Steps, drags and SetValue report IsDecide in the same frame.
class CDIBScrollCtrl final : public StateCtrl {
public:
  using StateCtrl::StateCtrl;

  bool Initialize(const ControlRecord &record) override;
  void Save(ByteWriter &out) const override;
  void Load(ByteReader &in) override;

  CtrlType GetCtrlType() const override { return CtrlType::Scroll; }
  void UpdateVertex() override;
  void Blt(CDIBImage &target) override;
  std::vector<Rect> GetBounds() const override;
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

  bool IsHorizontal() const {
    return mScroll.orientation == Orientation::Horizontal;
  }
  bool IsVertical() const {
    return mScroll.orientation == Orientation::Vertical;
  }
  bool HasThumb() const { return IsHorizontal() || IsVertical(); }
  Size PartSize(const StateParts &parts) const;
  double Travel() const;
  Point ThumbPos() const;
  bool StepToward(int end);

  ScrollRecord mScroll;
  Quad mThumbQuad{};
};

} // namespace velmira
