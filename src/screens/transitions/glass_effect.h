#pragma once

#include <vector>

#include "screens/transitions/stage.h"
#include "screens/transitions/transition.h"

namespace velmira {

// Nine by nine shards, each with a heading and a random spin of its own.
class GlassEffect {
public:
    int InitGlass(const GlassTransition& glass, const Materials& materials);
    void MoveGlass(const Stage& stage);
    void DrawGlass(const Stage& stage, CDIBImage& target) const;

private:
    struct Shard {
        Point origin;
        Size size;
        CVector heading;
        // The angles reached at the end.
        float spinZ = 0;
        float spinX = 0;
        float spinY = 0;
        Quad quad;

        void Fly(float flight, const CMatrix& view);
    };

    std::vector<Shard> mShards;
};

}  // namespace velmira
