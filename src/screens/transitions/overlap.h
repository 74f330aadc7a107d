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

    template <typename Kind, typename... Args>
    void Start(CDIBImage& from, CDIBImage& to, int duration, Args&&... args);

    void InitBlt(CDIBImage& from, CDIBImage& to, const BltTransition& blt);
    void InitWipe(CDIBImage& from, CDIBImage& to, const WipeTransition& wipe);
    void InitRotate(CDIBImage& from, CDIBImage& to, const RotateTransition& rotate);
    void InitLensFlare(CDIBImage& from, CDIBImage& to, const LensFlareTransition& flare);
    void InitTwist(CDIBImage& from, CDIBImage& to, const TwistTransition& twist);
    void InitBound(CDIBImage& from, CDIBImage& to, const BoundTransition& bound);
    void InitKacchin(CDIBImage& from, CDIBImage& to, const KacchinTransition& kacchin);
    void InitGlass(CDIBImage& from, CDIBImage& to, const GlassTransition& glass);
    void InitFire(CDIBImage& from, CDIBImage& to, const FireTransition& fire);
    void InitWater(CDIBImage& from, CDIBImage& to, const WaterTransition& water);
    void InitFilm(CDIBImage& from, CDIBImage& to, const FilmTransition& film);
    void InitRotDoor(CDIBImage& from, CDIBImage& to, const RotDoorTransition& door);
    void InitBlur(CDIBImage& from, CDIBImage& to, const BlurTransition& blur);

    CSpriteCache& mSprites;
    ReadErrorHandler mErrorRead;
    std::unique_ptr<Running> mpRunning;
    int mElapsed = 0;
    int mDuration = 0;
    bool mActive = false;
    bool mSkipToEnd = false;
};

}  // namespace velmira
