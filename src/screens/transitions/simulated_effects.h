#pragma once

#include "graphics/sprite_cache.h"
#include "screens/transitions/film.h"
#include "screens/transitions/fire.h"
#include "screens/transitions/stage.h"
#include "screens/transitions/transition.h"
#include "screens/transitions/water.h"

// The transitions that let a fire, a water surface or a film run on the screen.
namespace velmira {

// Flames rise over the old picture until they hide it; the new one fades in over the last tenth.
class FireEffect {
public:
    int InitFire(const FireTransition& fire, const Materials& materials);
    void MoveFire(const Stage& stage);
    void DrawFire(const Stage& stage, CDIBImage& target) const;

private:
    CDIBFire mFire;
};

// Rain falls on a snapshot of the old picture while the new one fades in.
class WaterEffect {
public:
    int InitWater(const WaterTransition& water, const Materials& materials);
    void MoveWater(const Stage& stage);
    void DrawWater(const Stage& stage, CDIBImage& target);

private:
    CDIBWater mWater;
};

// Negative times count as 0.
class FilmEffect {
public:
    int InitFilm(const FilmTransition& film, const Materials& materials);
    void MoveFilm(const Stage& stage);
    void DrawFilm(const Stage& stage, CDIBImage& target) const;

private:
    void Squeeze(float share);

    int mFadeInEnd = 0;
    int mHoldEnd = 0;
    SpriteHandle mOverlay;
    SpriteHandle mScratches;
    CDIBFilm mFilm;
};

}  // namespace velmira
