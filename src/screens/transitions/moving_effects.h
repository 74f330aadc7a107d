#pragma once

#include <vector>

#include "screens/transitions/stage.h"
#include "screens/transitions/transition.h"

// The transitions that move a picture, whole, in halves or as a mesh.
namespace velmira {

class RotateEffect {
public:
    explicit RotateEffect(RotateTransition::Direction direction) : mDirection(direction) {}

    void DrawRotate(const Stage& stage, CDIBImage& target) const;

private:
    RotateTransition::Direction mDirection;
    std::array<float, 4> mBearings = CornerBearings(kScreenWidth, kScreenHeight);
};

class TwistEffect {
public:
    explicit TwistEffect(TwistTransition::Mode mode);

    void DrawTwist(const Stage& stage, CDIBImage& target) const;

private:
    // A point of the mesh at rest, as seen from the centre and measured in cells.
    struct PolarPoint {
        float distance = 0;
        float bearing = 0;
        TexturePoint texture;
    };

    bool mSwirls;
    std::vector<PolarPoint> mPoints;
};

// Doesn't clear the target: what the moved picture leaves uncovered shows earlier frames.
class BoundEffect {
public:
    explicit BoundEffect(const BoundTransition& bound) : mBound(bound) {}

    void DrawBound(const Stage& stage, CDIBImage& target) const;

private:
    Point Offset(double progress, bool damped) const;

    BoundTransition mBound;
};

class KacchinEffect {
public:
    explicit KacchinEffect(KacchinTransition::Mode mode) : mMode(mode) {}

    void DrawKacchin(const Stage& stage, CDIBImage& target) const;

private:
    KacchinTransition::Mode mMode;
};

class RotDoorEffect {
public:
    explicit RotDoorEffect(RotDoorTransition::Mode mode) : mMode(mode) {}

    void MoveRotDoor(const Stage& stage);
    void DrawRotDoor(const Stage& stage, CDIBImage& target) const;

private:
    CMatrix Rotation(float angle) const;

    RotDoorTransition::Mode mMode;
    bool mShowsBack = false;
    Quad mDoor;
};

}  // namespace velmira
