#pragma once

#include <vector>

#include "screens/transitions/stage.h"
#include "screens/transitions/transition.h"

// The transitions that move a picture, whole, in halves or as a mesh.
namespace velmira {

class RotateEffect {
public:
    int InitRotate(const RotateTransition& rotate, const Materials& materials);
    void DrawRotate(const Stage& stage, CDIBImage& target) const;

private:
    bool mReverse = false;
    std::array<float, 4> mBearings = CornerBearings(kScreenWidth, kScreenHeight);
};

class TwistEffect {
public:
    int InitTwist(const TwistTransition& twist, const Materials& materials);
    void DrawTwist(const Stage& stage, CDIBImage& target) const;

private:
    // A point of the mesh at rest, as seen from the centre and measured in cells.
    struct PolarPoint {
        float distance = 0;
        float bearing = 0;
        TexturePoint texture;
    };

    bool mSwirls = false;
    std::vector<PolarPoint> mPoints;
};

// Doesn't clear the target: what the moved picture leaves uncovered shows earlier frames.
class BoundEffect {
public:
    int InitBound(const BoundTransition& bound, const Materials& materials);
    void DrawBound(const Stage& stage, CDIBImage& target) const;

private:
    Point Offset(float progress, bool damped) const;

    BoundTransition mBound;
};

class KacchinEffect {
public:
    int InitKacchin(const KacchinTransition& kacchin, const Materials& materials);
    void DrawKacchin(const Stage& stage, CDIBImage& target) const;

private:
    KacchinTransition::Mode mMode{};
};

class RotDoorEffect {
public:
    int InitRotDoor(const RotDoorTransition& door, const Materials& materials);
    void MoveRotDoor(const Stage& stage);
    void DrawRotDoor(const Stage& stage, CDIBImage& target) const;

private:
    CMatrix Rotation(float angle) const;

    RotDoorTransition::Mode mMode{};
    bool mShowsBack = false;
    Quad mDoor;
};

}  // namespace velmira
