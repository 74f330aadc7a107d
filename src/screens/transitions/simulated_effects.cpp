/*
 * Runs a fire, a water surface or a film in step with a transition. Each Init prepares its
 * simulation and returns the duration, each Move feeds the simulation and advances it, and each
 * Draw layers it with the old and new pictures. Fire and water finish by showing the plain new
 * picture, while the film is squeezed flat over it.
 */
#include "screens/transitions/simulated_effects.h"

#include <algorithm>
#include <cmath>

#include "base/trace.h"

namespace velmira {
namespace {

constexpr float kFireHandOver = 0.9f;
constexpr int kFireFirstAlpha = 128;
constexpr int kFireFirstHeat = 5000;
constexpr int kFireHeatGain = 10000;

constexpr float kWaterHandOver = 0.4f;
constexpr float kWaterFadeRate = 1.6666666f;  // fades in over the rest of the time
constexpr int kDropPercent = 50;              // of the frames
constexpr int kDropEnergy = 500;

constexpr int kFilmCells = 5;
constexpr Pixel kSepia = 0x00FFAB50;
constexpr float kFilmNarrowing = 0.6f;
constexpr int kFilmAlphaLoss = 128;  // by the end of the squeeze

// Lays the new picture over the target once its share, 0 to 1, has begun.
void BlendNewPicture(const Stage& stage, float share, CDIBImage& target) {
    // A negative share means that the fade hasn't begun. Both callers deal with the end of the
    // transition first, so the share doesn't pass 1 and the product fits into a byte.
    if (share >= 0) BlendWhole(stage.to, target, Truncate<uint8_t>(share * 255));
}

SpriteHandle ReadIfNamed(CSpriteCache& sprites, std::string_view name) {
    return name.empty() ? SpriteHandle() : sprites.Read(name);
}

}  // namespace

int FireEffect::InitFire(const FireTransition& fire, const Materials&) {
    TRACE_CALL();
    mFire.Initialize();
    mFire.SetMove(true, true);
    return fire.duration;
}

void FireEffect::MoveFire(const Stage& stage) {
    TRACE_CALL();
    // Grows evenly until the hand-over and then stays at 1, which keeps the palette index within
    // the table. Halfway there, at progress 0.45, the alpha is 191 and the base heat about 10000.
    const float blaze = std::min(stage.Progress() / kFireHandOver, 1.0f);
    const Pixel glow = CDIBFire::PaletteColour(Truncate(blaze * (CDIBFire::kPaletteSize - 1)));
    const int alpha = Truncate(blaze * (255 - kFireFirstAlpha) + kFireFirstAlpha);
    // Blue follows green, so the glow passes from red to white without turning yellow.
    mFire.SetDrawParam(0, 0, kScreenWidth, kScreenHeight, WithAlpha(kNoTint, alpha), RedOf(glow),
                       GreenOf(glow), GreenOf(glow));
    mFire.SetBaseHeat(Truncate(blaze * kFireHeatGain + kFireFirstHeat));
    mFire.Move(stage.step);
}

void FireEffect::DrawFire(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    if (stage.AtEnd()) {
        stage.to.Copy(target);
        return;
    }
    // After the hand-over the target is no longer refilled, so flames and new picture pile up on
    // what it already holds.
    if (stage.Progress() < kFireHandOver) stage.from.Copy(target);
    mFire.Draw(target);
    BlendNewPicture(stage, (stage.Progress() - kFireHandOver) / (1 - kFireHandOver), target);
}

int WaterEffect::InitWater(const WaterTransition& water, const Materials& materials) {
    TRACE_CALL();
    // Has to come first: SetMove starts the water only if it has pixels, and the snapshot is
    // copied into those same pixels.
    mWater.Initialize(kScreenWidth, kScreenHeight);
    mWater.SetMove(true, true);
    mWater.SetDrawParam(0, 0, kScreenWidth, kScreenHeight, kNoTint);
    materials.from.Copy(mWater);
    return water.duration;
}

void WaterEffect::MoveWater(const Stage& stage) {
    TRACE_CALL();
    // Decided once per call whatever the step, so a higher frame rate brings more rain.
    if (Random() % 100 < kDropPercent) {
        const int y = Random() % kScreenHeight;
        const int x = Random() % kScreenWidth;
        mWater.Drop(x, y, 1, 1, kDropEnergy);
    }
    mWater.Move(stage.step);
}

void WaterEffect::DrawWater(const Stage& stage, CDIBImage& target) {
    TRACE_CALL();
    if (stage.AtEnd()) {
        stage.to.Copy(target);
        return;
    }
    mWater.Draw(target);
    // At progress 0.7 the share is 0.3 * 1.67, about 0.5, and the new picture is half opaque.
    BlendNewPicture(stage, (stage.Progress() - kWaterHandOver) * kWaterFadeRate, target);
}

int FilmEffect::InitFilm(const FilmTransition& film, const Materials& materials) {
    TRACE_CALL();
    // Both ends are points on the transition's clock. A fade-in of 500, a hold of 1000 and a
    // shrink of 800 give 500, 1500 and a duration of 2300.
    mFadeInEnd = std::max(film.fadeIn, 0);
    mHoldEnd = SaturatingAdd(mFadeInEnd, std::max(film.hold, 0));
    mOverlay = ReadIfNamed(materials.sprites, film.overlaySprite);
    mScratches = ReadIfNamed(materials.sprites, film.scratchSprite);

    mFilm.Initialize(kScreenWidth, kScreenHeight, kFilmCells, mOverlay.Get(), mScratches.Get());
    mFilm.MakeAnmCell(materials.from);
    // Holds with this colour when the fade-in is too short to get a frame.
    mFilm.SetDrawParam(0, 0, kScreenWidth, kScreenHeight, WithAlpha(kSepia, 255));
    mFilm.SetMove(true);
    return SaturatingAdd(mHoldEnd, std::max(film.shrink, 0));
}

void FilmEffect::MoveFilm(const Stage& stage) {
    TRACE_CALL();
    // Getting in here implies a fade-in above 0, so the division is sound. No branch below handles
    // the hold, which therefore keeps the alpha of the last fade-in frame.
    if (stage.elapsed < mFadeInEnd) {
        const int alpha = Truncate(255.0 * stage.elapsed / mFadeInEnd);
        mFilm.SetDrawParam(0, 0, kScreenWidth, kScreenHeight, WithAlpha(kSepia, alpha));
    } else if (stage.AtEnd()) {
        Squeeze(1);
    } else if (stage.elapsed >= mHoldEnd) {
        Squeeze(static_cast<float>(stage.elapsed - mHoldEnd) / (stage.duration - mHoldEnd));
    }
    mFilm.Move();
}

void FilmEffect::DrawFilm(const Stage& stage, CDIBImage& target) const {
    TRACE_CALL();
    // The first test gives a film without a fade-in the old picture beneath its first frame.
    // During the hold nothing is copied under the film.
    if (stage.elapsed == 0 || stage.elapsed < mFadeInEnd) {
        stage.from.Copy(target);
    } else if (stage.elapsed >= mHoldEnd) {
        stage.to.Copy(target);
    }
    mFilm.Draw(target);
}

// The width dips and recovers while the height falls to 0, and the film stays centred. At share
// 0.5 it is 0.4 of the screen wide, about 0.29 high, and has alpha 191.
void FilmEffect::Squeeze(float share) {
    const int width = Truncate((1 - std::sin(kHalfTurn * share) * kFilmNarrowing) * kScreenWidth);
    const int height = Truncate((1 - std::sin(kQuarterTurn * share)) * kScreenHeight);
    mFilm.SetDrawParam((kScreenWidth - width) / 2, (kScreenHeight - height) / 2, width, height,
                       WithAlpha(kSepia, Truncate(255 - share * kFilmAlphaLoss)));
}

}  // namespace velmira
