/*
 * Turns typed arguments into flat, positional `Params` lists. In `transition`, each function puts
 * the overlap kind first and the time second, then whatever else that kind takes. In `action`, the
 * type of the setup struct selects the ParamsOf overload, which puts the matching Kind first and
 * the struct's fields after it. The entries carry no names, so a value is known only by its place,
 * and reordering a list changes its meaning.
 */
#pragma once

#include "authoring/script.h"
#include "base/geometry.h"
#include "sample/names.h"
#include "scenario/actions/action_setup.h"
#include "scenario/overlap_params.h"

// The parameters of OVERLAP and ACTMAKE, by name. Times are in milliseconds.
namespace velmira::sample {

namespace transition {

using authoring::Params;

inline Params Cut(int time) {
    return {kOverlapKind<BltTransition>, time};
}

inline Params Fade(int time) {
    return {kOverlapKind<FadeTransition>, time};
}

inline Params SoftRule(const char* rule, int time) {
    constexpr int kSoftness = 110;
    return {kOverlapKind<AlphaTransition>, time, AlphaTransition::Mode::SoftEdge, rule, kSoftness};
}

inline Params StarWipe(int time) {
    return {kOverlapKind<WipeTransition>, time, WipeTransition::Mode::Shrink, prop::kStarShape};
}

inline Params Rotate(int time) {
    return {kOverlapKind<RotateTransition>, time, RotateTransition::Direction::Forward};
}

// The flare lasts from the start to the end.
inline Params LensFlare(int time,
                        LensFlareTransition::Side side = LensFlareTransition::Side::Left) {
    // The time goes in twice: as the length of the transition and, after the 0, as the end of the
    // flare. LensFlare(500) gives the kind, 500, the flare prop, 0, 500 and Left.
    return {kOverlapKind<LensFlareTransition>, time, prop::kFlare, 0, time, side};
}

inline Params Twist(int time) {
    return {kOverlapKind<TwistTransition>, time, TwistTransition::Mode::Swirl};
}

// `swell` becomes two entries, width before height: Bounce(800, 3, {40, 20}) ends in 3, 40, 20.
inline Params Bounce(int time, int bounces, Size swell) {
    return {kOverlapKind<BoundTransition>,
            time,
            BoundTransition::Mode::DampedSwell,
            bounces,
            swell.width,
            swell.height};
}

inline Params Clap(int time) {
    return {kOverlapKind<KacchinTransition>, time, KacchinTransition::Mode::LeftAndRight};
}

inline Params Glass(int time) {
    return {kOverlapKind<GlassTransition>, time, GlassTransition::Mode::Burst};
}

inline Params Fire(int time) {
    return {kOverlapKind<FireTransition>, time};
}

inline Params Water(int time) {
    return {kOverlapKind<WaterTransition>, time};
}

inline Params Door(int time) {
    return {kOverlapKind<RotDoorTransition>, time, RotDoorTransition::Mode::AboutY};
}

inline Params Blur(int time) {
    return {kOverlapKind<BlurTransition>, time, BlurTransition::Mode::Grow};
}

}  // namespace transition

namespace action {

using authoring::Params;

enum class Kind { Spin, Scroll, Raster, Rain, Fire };

inline Params ParamsOf(const RotationSetup& spin) {
    return {Kind::Spin, spin.period, spin.loops, spin.direction};
}

inline Params ParamsOf(const ScrollSetup& flight) {
    Params params{Kind::Scroll, flight.period, flight.loop, flight.smooth};
    // Each key adds three entries behind the four fixed ones, in the order of the keys: two keys
    // make ten entries, no keys leave four. No count is stored, so the number of keys follows only
    // from the length of the list.
    for (const ScrollSetup::Key& key : flight.keys) {
        params.insert(params.end(), {key.x, key.y, key.z});
    }
    return params;
}

inline Params ParamsOf(const RasterSetup& waves) {
    return {Kind::Raster,  waves.wavePeriod, waves.fadeIn,
            waves.fadeOut, waves.amplitude,  waves.mode};
}

inline Params ParamsOf(const RainSetup& rain) {
    return {Kind::Rain, rain.fallPeriod, rain.dropCount, rain.sway, rain.wind, rain.spriteName};
}

inline Params ParamsOf(const FireSetup& fire) {
    return {Kind::Fire, fire.baseHeat, fire.centreColumn, fire.spanWidth, fire.inFront};
}

}  // namespace action

}  // namespace velmira::sample
