#pragma once

#include "screens/controls/base_ctrl.h"

namespace velmira {

// A control with one picture for each CtrlState: the rule that buttons, check
// boxes and sliders share.
class StateCtrl : public CDIBBaseCtrl {
public:
  using CDIBBaseCtrl::CDIBBaseCtrl;

  bool Initialize(const ControlRecord &record) override;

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

  void SetState(CtrlState state) { mState = state; }
  // Shows the state of a control that is not pressed.
  void ShowAtRest(bool focused);
  int CurrentPart(const StateParts &parts) const;

  static void SaveParts(ByteWriter &out, const StateParts &parts);
  static StateParts LoadParts(ByteReader &in);
  // Reads a state number below the limit, shows it modulo kCtrlStates.
  void LoadState(ByteReader &in, int limit);

private:
  bool ShowIf(bool accepted, CtrlState state);
  bool RestIf(bool accepted);

  CtrlState mState = CtrlState::Normal;
};

} // namespace velmira
