#pragma once

#include <memory>

#include "base/bytes.h"
#include "scenario/actions/action_setup.h"
#include "scenario/actions/action_status.h"

namespace velmira {

class CSpriteCache;
struct ActionDrawRequest;

// An animation that draws the picture of a layer, or the whole page, in its own way. Several layers
// may use one action at a time.
class CDIBSnrAction {
public:
    explicit CDIBSnrAction(CSpriteCache& sprites);
    CDIBSnrAction(CDIBSnrAction&&) noexcept;
    CDIBSnrAction& operator=(CDIBSnrAction&&) noexcept;
    ~CDIBSnrAction();

    bool Initialize();
    void Release();

    // False when the setup doesn't fit a saved record, which leaves no action, and when the sprite
    // of a rain can't be read, which leaves a rain without drops.
    bool Setup(const ActionSetup& setup);
    void Play();
    void Stop();

    void Move(int step);
    // Draws nothing unless the action is set up.
    void Draw(const ActionDrawRequest& request);

    void Save(ByteWriter& out) const;
    // Throws FormatError for a damaged record and then leaves the action as it was.
    void Load(ByteReader& in);

    bool IsSetup() const { return mpAnimation != nullptr; }
    bool IsBusy() const { return mStatus.busy; }
    bool IsChanged() const { return mStatus.changed; }
    bool IsPlaying() const { return mStatus.playing; }
    bool IsStarted() const { return mStatus.started; }
    bool IsStopped() const { return mStatus.stopped; }

private:
    struct Animation;

    CSpriteCache* mSprites;
    ActionStatus mStatus;
    std::unique_ptr<Animation> mpAnimation;
    // While no action is set up: the saved setup record of the one that was freed, or zeros when
    // there was none. Only saves read it.
    Bytes mFreedSetup = Bytes(kActionSetupSize);
};

}  // namespace velmira
