#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "screens/transitions/transition.h"

namespace velmira {

class CDIBImage;
class CSpriteCache;

// Plays one transition at a time between two pictures of the screen's size. The pictures stay their
// owner's and must outlive the transition; most kinds read them afresh in every frame.
class CDIBOverlap {
public:
    using ReadErrorHandler = std::function<void(std::string_view object, std::string_view file)>;

    // `errorRead` is told of a rule image that can't be read.
    CDIBOverlap(CSpriteCache& sprites, ReadErrorHandler errorRead);
    ~CDIBOverlap();

    // Starting a transition replaces a running one; NoTransition leaves the player as it is.
    // RotDoor and Blur make both pictures opaque.
    void InitEffect(CDIBImage& from, CDIBImage& to, const Transition& transition);
    void InitFade(CDIBImage& from, CDIBImage& to, int duration);
    void InitAlpha(CDIBImage& from, CDIBImage& to, int duration, AlphaTransition::Mode mode,
                   std::string_view ruleImage, int softness);

    // Gives back what the running kind holds. Its time goes on, but it draws nothing more.
    void Release();

    // A transition ends in the Move after the one that reached its duration, so that its last
    // picture is drawn once.
    void Move(int step);
    void Draw(CDIBImage& target) const;

    // Makes the next Move reach the duration.
    void SkipToEnd() { mSkipToEnd = true; }
    bool IsActive() const { return mActive; }

private:
    struct Running;

    CSpriteCache& mSprites;
    ReadErrorHandler mErrorRead;
    std::unique_ptr<Running> mpRunning;
    int mElapsed = 0;
    int mDuration = 0;
    bool mActive = false;
    bool mSkipToEnd = false;
};

}  // namespace velmira
