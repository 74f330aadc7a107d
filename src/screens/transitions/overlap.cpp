#include "screens/transitions/overlap.h"

#include <algorithm>
#include <utility>

#include "base/overloaded.h"
#include "base/trace.h"
#include "screens/transitions/blur_effect.h"
#include "screens/transitions/glass_effect.h"
#include "screens/transitions/lens_flare_effect.h"
#include "screens/transitions/mixing_effects.h"
#include "screens/transitions/moving_effects.h"
#include "screens/transitions/simulated_effects.h"

namespace velmira {
namespace {

SpriteHandle ReadIfNamed(CSpriteCache& sprites, std::string_view name) {
    return name.empty() ? SpriteHandle() : sprites.Read(name);
}

bool FillsScreen(const CDIBImage& picture) {
    return picture.Bounds() == kScreenRect;
}

}  // namespace

// Destroying the effect gives back its sprites and frees its images.
struct CDIBOverlap::Running {
    Running(const CDIBImage& first, const CDIBImage& last) : from(first), to(last) {}

    const CDIBImage& from;
    const CDIBImage& to;
    std::variant<BltEffect, FadeEffect, AlphaEffect, WipeEffect, RotateEffect, LensFlareEffect,
                 TwistEffect, BoundEffect, KacchinEffect, GlassEffect, FireEffect, WaterEffect,
                 FilmEffect, RotDoorEffect, BlurEffect>
        effect;
};

CDIBOverlap::CDIBOverlap(CSpriteCache& sprites, ReadErrorHandler errorRead)
    : mSprites(sprites), mErrorRead(std::move(errorRead)) {}

CDIBOverlap::~CDIBOverlap() = default;

void CDIBOverlap::InitEffect(CDIBImage& from, CDIBImage& to, const Transition& transition) {
    TRACE_CALL();
    std::visit(Overloaded{
                   [](NoTransition) {},
                   [&](const BltTransition& blt) { InitBlt(from, to, blt); },
                   [&](const FadeTransition& fade) { InitFade(from, to, fade.duration); },
                   [&](const AlphaTransition& alpha) {
                       InitAlpha(from, to, alpha.duration, alpha.mode, alpha.ruleImage,
                                 alpha.softness);
                   },
                   [&](const WipeTransition& wipe) { InitWipe(from, to, wipe); },
                   [&](const RotateTransition& rotate) { InitRotate(from, to, rotate); },
                   [&](const LensFlareTransition& flare) { InitLensFlare(from, to, flare); },
                   [&](const TwistTransition& twist) { InitTwist(from, to, twist); },
                   [&](const BoundTransition& bound) { InitBound(from, to, bound); },
                   [&](const KacchinTransition& kacchin) { InitKacchin(from, to, kacchin); },
                   [&](const GlassTransition& glass) { InitGlass(from, to, glass); },
                   [&](const FireTransition& fire) { InitFire(from, to, fire); },
                   [&](const WaterTransition& water) { InitWater(from, to, water); },
                   [&](const FilmTransition& film) { InitFilm(from, to, film); },
                   [&](const RotDoorTransition& door) { InitRotDoor(from, to, door); },
                   [&](const BlurTransition& blur) { InitBlur(from, to, blur); },
               },
               transition);
}

void CDIBOverlap::Release() {
    TRACE_CALL();
    mpRunning.reset();
}

void CDIBOverlap::Move(int step) {
    TRACE_CALL();
    if (!mActive) return;
    if (mElapsed >= mDuration) {
        Release();
        mActive = false;
        return;
    }
    mElapsed = mSkipToEnd ? mDuration : std::clamp(SaturatingAdd(mElapsed, step), 0, mDuration);
    if (!mpRunning) return;

    const Stage stage{mpRunning->from, mpRunning->to, mElapsed, mDuration};
    std::visit(Overloaded{
                   [&](GlassEffect& glass) { glass.MoveGlass(stage); },
                   [&](FireEffect& fire) { fire.MoveFire(stage, step); },
                   [&](WaterEffect& water) { water.MoveWater(step); },
                   [&](FilmEffect& film) { film.MoveFilm(stage); },
                   [&](RotDoorEffect& door) { door.MoveRotDoor(stage); },
                   [&](BlurEffect& blur) { blur.MoveBlur(stage); },
                   [](auto&) {},
               },
               mpRunning->effect);
}

void CDIBOverlap::Draw(CDIBImage& target) const {
    TRACE_CALL();
    if (!mpRunning) return;
    const Stage stage{mpRunning->from, mpRunning->to, mElapsed, mDuration};
    if (mDuration <= 0 || !FillsScreen(stage.from) || !FillsScreen(stage.to) ||
        !FillsScreen(target)) {
        stage.to.Copy(target);
        return;
    }
    std::visit(Overloaded{
                   [&](BltEffect& blt) { blt.DrawBlt(stage, target); },
                   [&](FadeEffect& fade) { fade.DrawFade(stage, target); },
                   [&](AlphaEffect& alpha) { alpha.DrawAlpha(stage, target); },
                   [&](WipeEffect& wipe) { wipe.DrawWipe(stage, target); },
                   [&](RotateEffect& rotate) { rotate.DrawRotate(stage, target); },
                   [&](LensFlareEffect& flare) { flare.DrawLensFlare(stage, target); },
                   [&](TwistEffect& twist) { twist.DrawTwist(stage, target); },
                   [&](BoundEffect& bound) { bound.DrawBound(stage, target); },
                   [&](KacchinEffect& kacchin) { kacchin.DrawKacchin(stage, target); },
                   [&](GlassEffect& glass) { glass.DrawGlass(stage, target); },
                   [&](FireEffect& fire) { fire.DrawFire(stage, target); },
                   [&](WaterEffect& water) { water.DrawWater(stage, target); },
                   [&](FilmEffect& film) { film.DrawFilm(stage, target); },
                   [&](RotDoorEffect& door) { door.DrawRotDoor(stage, target); },
                   [&](BlurEffect& blur) { blur.DrawBlur(stage, target); },
               },
               mpRunning->effect);
}

template <typename Kind, typename... Args>
void CDIBOverlap::Start(CDIBImage& from, CDIBImage& to, int duration, Args&&... args) {
    mpRunning = std::make_unique<Running>(from, to);
    mpRunning->effect.emplace<Kind>(std::forward<Args>(args)...);
    mElapsed = 0;
    mDuration = duration;
    mActive = true;
    mSkipToEnd = false;
}

void CDIBOverlap::InitBlt(CDIBImage& from, CDIBImage& to, const BltTransition& blt) {
    TRACE_CALL();
    Start<BltEffect>(from, to, blt.duration);
}

void CDIBOverlap::InitFade(CDIBImage& from, CDIBImage& to, int duration) {
    TRACE_CALL();
    Start<FadeEffect>(from, to, duration);
}

void CDIBOverlap::InitAlpha(CDIBImage& from, CDIBImage& to, int duration,
                            AlphaTransition::Mode mode, std::string_view ruleImage, int softness) {
    TRACE_CALL();
    SpriteHandle rule = mSprites.Read(ruleImage);
    if (!rule && mErrorRead) mErrorRead("CDIBOverlap", ruleImage);
    Start<AlphaEffect>(from, to, duration, from, to, mode, std::move(rule), softness);
}

void CDIBOverlap::InitWipe(CDIBImage& from, CDIBImage& to, const WipeTransition& wipe) {
    TRACE_CALL();
    Start<WipeEffect>(from, to, wipe.duration, wipe.mode, mSprites.Read(wipe.shapeImage));
}

void CDIBOverlap::InitRotate(CDIBImage& from, CDIBImage& to, const RotateTransition& rotate) {
    TRACE_CALL();
    Start<RotateEffect>(from, to, rotate.duration, rotate.direction);
}

void CDIBOverlap::InitLensFlare(CDIBImage& from, CDIBImage& to, const LensFlareTransition& flare) {
    TRACE_CALL();
    Start<LensFlareEffect>(from, to, flare.duration, flare, mSprites.Read(flare.flareSprite));
}

void CDIBOverlap::InitTwist(CDIBImage& from, CDIBImage& to, const TwistTransition& twist) {
    TRACE_CALL();
    Start<TwistEffect>(from, to, twist.duration, twist.mode);
}

void CDIBOverlap::InitBound(CDIBImage& from, CDIBImage& to, const BoundTransition& bound) {
    TRACE_CALL();
    Start<BoundEffect>(from, to, bound.duration, bound);
}

void CDIBOverlap::InitKacchin(CDIBImage& from, CDIBImage& to, const KacchinTransition& kacchin) {
    TRACE_CALL();
    Start<KacchinEffect>(from, to, kacchin.duration, kacchin.mode);
}

void CDIBOverlap::InitGlass(CDIBImage& from, CDIBImage& to, const GlassTransition& glass) {
    TRACE_CALL();
    Start<GlassEffect>(from, to, glass.duration, glass.mode);
}

void CDIBOverlap::InitFire(CDIBImage& from, CDIBImage& to, const FireTransition& fire) {
    TRACE_CALL();
    Start<FireEffect>(from, to, fire.duration);
}

void CDIBOverlap::InitWater(CDIBImage& from, CDIBImage& to, const WaterTransition& water) {
    TRACE_CALL();
    Start<WaterEffect>(from, to, water.duration, from);
}

void CDIBOverlap::InitFilm(CDIBImage& from, CDIBImage& to, const FilmTransition& film) {
    TRACE_CALL();
    SpriteHandle overlay = ReadIfNamed(mSprites, film.overlaySprite);
    SpriteHandle scratches = ReadIfNamed(mSprites, film.scratchSprite);
    Start<FilmEffect>(from, to, FilmEffect::DurationOf(film), from, film, std::move(overlay),
                      std::move(scratches));
}

void CDIBOverlap::InitRotDoor(CDIBImage& from, CDIBImage& to, const RotDoorTransition& door) {
    TRACE_CALL();
    from.FillAlpha(255);
    to.FillAlpha(255);
    Start<RotDoorEffect>(from, to, door.duration, door.mode);
}

void CDIBOverlap::InitBlur(CDIBImage& from, CDIBImage& to, const BlurTransition& blur) {
    TRACE_CALL();
    from.FillAlpha(255);
    to.FillAlpha(255);
    Start<BlurEffect>(from, to, blur.duration, from, blur.mode);
}

}  // namespace velmira
