#pragma once

#include <vector>

#include "scenario/actions/action_setup.h"
#include "scenario/actions/action_status.h"
#include "scenario/layer_properties.h"

namespace velmira {

// Drops fall only while the action plays. Without its sprite it has none, and draws just the
// picture.
class RainAction {
public:
    // More than would cover the screen many times over.
    static constexpr int kMaxDrops = 20000;

    static RainAction SetupRain(const RainSetup& setup, CSpriteCache& sprites);
    // The drops are not saved; they are placed afresh.
    static RainAction LoadRain(const RainSetup& setup, CSpriteCache& sprites, ByteReader& in);
    void SaveRain(ByteWriter& out) const;

    void MoveRain(int step, ActionStatus& status);
    void DrawRain(const ActionDrawRequest& request, const ActionStatus& status) const;

    const RainSetup& Settings() const { return mSetup; }
    bool HasSprite() const { return static_cast<bool>(mSprite); }

private:
    struct Drop {
        int x = 0;
        int z = 0;
        int time = 0;  // negative while it waits to fall
        float swayBearing = 0;
        float scale = 0;
    };

    RainAction(const RainSetup& setup, SpriteHandle sprite);

    int FallPeriod() const;
    Drop MakeDrop(int longestWait) const;
    Quad QuadOf(const Drop& drop, float fallLength, const ActionDrawRequest& request) const;
    std::vector<Quad> FallingDrops(const ActionDrawRequest& request) const;

    RainSetup mSetup;
    SpriteHandle mSprite;
    std::vector<Drop> mDrops;
};

}  // namespace velmira
