#pragma once

#include "screens/transitions/stage.h"
#include "screens/transitions/transition.h"

namespace velmira {

// Keeps two trails and in each frame lays the newer one, and then the moved picture, over the
// older.
class BlurEffect {
public:
    int InitBlur(const BlurTransition& blur, const Materials& materials);
    void MoveBlur(const Stage& stage);
    void DrawBlur(const Stage& stage, CDIBImage& target) const;

private:
    Quad Placement(const Stage& stage) const;

    BlurTransition::Mode mMode{};
    std::array<CDIBImage, 2> mTrails;
    size_t mCurrent = 0;
};

}  // namespace velmira
