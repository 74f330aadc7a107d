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
    FireEffect();

    void MoveFire(const Stage& stage, int step);
    void DrawFire(const Stage& stage, CDIBImage& target) const;

private:
    CDIBFire mFire;
};

// Rain falls on a snapshot of the old picture while the new one fades in.
class WaterEffect {
public:
    explicit WaterEffect(const CDIBImage& from);

    void MoveWater(int step);
    void DrawWater(const Stage& stage, CDIBImage& target);

private:
    CDIBWater mWater;
};

class FilmEffect {
public:
    // Negative times count as 0.
    static int DurationOf(const FilmTransition& film);

    FilmEffect(const CDIBImage& from, const FilmTransition& film, SpriteHandle overlay,
               SpriteHandle scratches);

    void MoveFilm(const Stage& stage);
    void DrawFilm(const Stage& stage, CDIBImage& target) const;

private:
    void Squeeze(float share);

    int mFadeInEnd;
    int mHoldEnd;
    SpriteHandle mOverlay;
    SpriteHandle mScratches;
    CDIBFilm mFilm;
};

}  // namespace velmira
