/*
 * Plays a transition by turning its record into a few bound functions and calling them frame by
 * frame. InitEffect lets the record's type pick a row of kKinds, which sets the kind up and
 * reports its duration. Move then advances the clock and passes the elapsed time to the kind, and
 * Draw asks the kind for the picture at that time. The clock lives apart from the kind's state, so
 * it can run on after Release.
 */
#include "screens/transitions/overlap.h"

#include <algorithm>
#include <string>
#include <type_traits>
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

// A kind that has started. The functions own its state, so destroying them gives back its sprites
// and frees its images.
struct Effect {
    int duration = 0;
    // Empty for NoTransition, which is how InitEffect knows that there is nothing to start.
    std::function<void(const Stage&, CDIBImage& target)> draw;
    std::function<void(const Stage&)> move;
};

// Makes the function that starts a kind from its record. `init` returns the duration, and a kind
// whose picture follows from the time alone needs no `move`.
template <typename State, typename Record, typename Draw>
constexpr auto Kind(int (State::*init)(const Record&, const Materials&), Draw draw,
                    void (State::*move)(const Stage&) = nullptr) {
    return [=](const Record& record, const Materials& materials) {
        // Shared because both functions need the same state and std::function demands targets that
        // can be copied. The state dies with the last of them.
        const auto state = std::make_shared<State>();
        Effect effect{.duration = std::invoke(init, state, record, materials),
                      .draw = std::bind_front(draw, state)};
        // Left empty otherwise, so Move has to test it before calling.
        if (move) effect.move = std::bind_front(move, state);
        return effect;
    };
}

// An overload set: the record's type alone selects the row, so the order of the rows has no
// effect.
constexpr Overloaded kKinds{
    [](NoTransition, const Materials&) { return Effect(); },
    Kind(&BltEffect::InitBlt, &BltEffect::DrawBlt),
    Kind(&FadeEffect::InitFade, &FadeEffect::DrawFade),
    Kind(&AlphaEffect::InitAlpha, &AlphaEffect::DrawAlpha),
    Kind(&WipeEffect::InitWipe, &WipeEffect::DrawWipe),
    Kind(&RotateEffect::InitRotate, &RotateEffect::DrawRotate),
    Kind(&LensFlareEffect::InitLensFlare, &LensFlareEffect::DrawLensFlare),
    Kind(&TwistEffect::InitTwist, &TwistEffect::DrawTwist),
    Kind(&BoundEffect::InitBound, &BoundEffect::DrawBound),
    Kind(&KacchinEffect::InitKacchin, &KacchinEffect::DrawKacchin),
    Kind(&GlassEffect::InitGlass, &GlassEffect::DrawGlass, &GlassEffect::MoveGlass),
    Kind(&FireEffect::InitFire, &FireEffect::DrawFire, &FireEffect::MoveFire),
    Kind(&WaterEffect::InitWater, &WaterEffect::DrawWater, &WaterEffect::MoveWater),
    Kind(&FilmEffect::InitFilm, &FilmEffect::DrawFilm, &FilmEffect::MoveFilm),
    Kind(&RotDoorEffect::InitRotDoor, &RotDoorEffect::DrawRotDoor, &RotDoorEffect::MoveRotDoor),
    Kind(&BlurEffect::InitBlur, &BlurEffect::DrawBlur, &BlurEffect::MoveBlur),
};

template <typename Record>
constexpr bool kHasRow = std::is_invocable_v<decltype(kKinds), const Record&, const Materials&>;

// A kind without its row stops the build here, and the compiler names its record.
consteval bool EveryKindHasItsRow() {
    // ForEachKind starts at number 1 and so passes over NoTransition. That row is still enforced,
    // since std::visit in InitEffect must accept every alternative.
    ForEachKind([]<typename Record>() {
        static_assert(kHasRow<Record>, "a kind of transition needs its row in kKinds");
    });
    return true;
}
static_assert(EveryKindHasItsRow());

bool FillsScreen(const CDIBImage& picture) {
    return picture.Bounds() == kScreenRect;
}

}  // namespace

struct CDIBOverlap::Running {
    // References, not copies: the kinds see whatever the owner has drawn into the pictures since
    // the start.
    const CDIBImage& from;
    const CDIBImage& to;
    Effect effect;
};

CDIBOverlap::CDIBOverlap(CSpriteCache& sprites, ReadErrorHandler errorRead)
    : mSprites(sprites), mErrorRead(std::move(errorRead)) {}

// Defined here because unique_ptr can delete Running only where the type is complete.
CDIBOverlap::~CDIBOverlap() = default;

void CDIBOverlap::InitEffect(CDIBImage& from, CDIBImage& to, const Transition& transition) {
    TRACE_CALL();
    const Materials materials{from, to, mSprites, mErrorRead};
    Effect effect =
        std::visit([&](const auto& record) { return kKinds(record, materials); }, transition);
    // Returning before any member is touched keeps a running transition going.
    if (!effect.draw) return;

    mElapsed = 0;
    mDuration = effect.duration;
    mActive = true;
    mSkipToEnd = false;
    // The new kind has already been set up by now, so the old one's state is freed only after
    // that.
    mpRunning = std::make_unique<Running>(Running{from, to, std::move(effect)});
}

void CDIBOverlap::InitFade(CDIBImage& from, CDIBImage& to, int duration) {
    TRACE_CALL();
    InitEffect(from, to, Fade(duration));
}

void CDIBOverlap::InitAlpha(CDIBImage& from, CDIBImage& to, int duration,
                            AlphaTransition::Mode mode, std::string_view ruleImage, int softness) {
    TRACE_CALL();
    // The record gets its own copy of the name, so the view need not outlive this call.
    InitEffect(from, to, AlphaTransition{duration, mode, std::string(ruleImage), softness});
}

void CDIBOverlap::Release() {
    TRACE_CALL();
    mpRunning.reset();
}

void CDIBOverlap::Move(int step) {
    TRACE_CALL();
    if (!mActive) return;
    // Tested before the clock advances. With a duration of 100 and steps of 60, the elapsed time
    // goes 60, 100, and the third Move ends the transition. A duration of 0 or less ends in the
    // first Move.
    if (mElapsed >= mDuration) {
        Release();
        mActive = false;
        return;
    }
    // The duration is positive here, so the clamp's bounds are in order. A negative step can't
    // take the time below 0, and a huge one stops at the duration.
    mElapsed = mSkipToEnd ? mDuration : std::clamp(SaturatingAdd(mElapsed, step), 0, mDuration);
    if (!mpRunning) return;

    const auto& [from, to, effect] = *mpRunning;
    if (effect.move) effect.move({from, to, mElapsed, mDuration, step});
}

void CDIBOverlap::Draw(CDIBImage& target) const {
    TRACE_CALL();
    if (!mpRunning) return;

    const auto& [from, to, effect] = *mpRunning;
    // The kinds divide by the duration, so one of 0 or less must not reach them. In that case, or
    // when a size differs, the new picture is shown at once.
    if (mDuration > 0 && FillsScreen(from) && FillsScreen(to) && FillsScreen(target)) {
        effect.draw({from, to, mElapsed, mDuration}, target);
    } else {
        to.Copy(target);
    }
}

}  // namespace velmira
