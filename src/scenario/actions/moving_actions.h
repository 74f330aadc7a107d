#pragma once

#include "scenario/actions/action_setup.h"
#include "scenario/actions/action_status.h"
#include "scenario/layer_properties.h"

// The actions that move a picture as a whole.
namespace velmira {

// Stands upright when its period is 0 or less.
class RotationAction {
public:
    static RotationAction Setup2DRot(const RotationSetup& setup);
    static RotationAction Load2DRot(const RotationSetup& setup, ByteReader& in);
    void Save2DRot(ByteWriter& out) const;

    void Move2DRot(int step, ActionStatus& status);
    void Draw2DRot(const ActionDrawRequest& request) const;

    const RotationSetup& Settings() const { return mSetup; }

private:
    bool IsFinished() const { return mSetup.loops > 0 && mLoopsDone >= mSetup.loops; }
    float Angle() const;

    RotationSetup mSetup;
    int mElapsed = 0;
    int mLoopsDone = 0;
};

// Stands at its last key when its period is 0 or less.
class ScrollAction {
public:
    static ScrollAction SetupScroll(const ScrollSetup& setup);
    static ScrollAction LoadScroll(const ScrollSetup& setup, ByteReader& in);
    void SaveScroll(ByteWriter& out) const;

    void MoveScroll(int step, ActionStatus& status);
    void DrawScroll(const ActionDrawRequest& request) const;

    const ScrollSetup& Settings() const { return mSetup; }

private:
    ScrollSetup mSetup;
    int mElapsed = 0;
};

}  // namespace velmira
