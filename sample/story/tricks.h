#pragma once

#include "authoring/script.h"
#include "base/geometry.h"
#include "sample/names.h"
#include "scenario/actions/action_setup.h"
#include "screens/transitions/transition.h"

// The parameters of OVERLAP and ACTMAKE, by name. Times are in milliseconds.
namespace velmira::sample {

namespace transition {

using authoring::Params;

enum class Kind {
    Cut,
    Fade,
    Rule,
    Wipe,
    Rotate,
    LensFlare,
    Twist,
    Bounce,
    Clap,
    Glass,
    Fire,
    Water,
    Film,  // Of no use: OVERLAP has no way to give it a duration.
    Door,
    Blur,
};

inline Params Cut(int time) {
    return {Kind::Cut, time};
}

inline Params Fade(int time) {
    return {Kind::Fade, time};
}

inline Params SoftRule(const char* rule, int time) {
    constexpr int kSoftness = 110;
    return {Kind::Rule, time, AlphaTransition::Mode::SoftEdge, rule, kSoftness};
}

inline Params StarWipe(int time) {
    return {Kind::Wipe, time, WipeTransition::Mode::Shrink, prop::kStarShape};
}

inline Params Rotate(int time) {
    return {Kind::Rotate, time, RotateTransition::Direction::Forward};
}

// The flare lasts from the start to the end.
inline Params LensFlare(int time,
                        LensFlareTransition::Side side = LensFlareTransition::Side::Left) {
    return {Kind::LensFlare, time, prop::kFlare, 0, time, side};
}

inline Params Twist(int time) {
    return {Kind::Twist, time, TwistTransition::Mode::Swirl};
}

inline Params Bounce(int time, int bounces, Size swell) {
    return {Kind::Bounce, time,        BoundTransition::Mode::DampedSwell,
            bounces,      swell.width, swell.height};
}

inline Params Clap(int time) {
    return {Kind::Clap, time, KacchinTransition::Mode::LeftAndRight};
}

inline Params Glass(int time) {
    return {Kind::Glass, time, GlassTransition::Mode::Burst};
}

inline Params Fire(int time) {
    return {Kind::Fire, time};
}

inline Params Water(int time) {
    return {Kind::Water, time};
}

inline Params Door(int time) {
    return {Kind::Door, time, RotDoorTransition::Mode::AboutY};
}

inline Params Blur(int time) {
    return {Kind::Blur, time, BlurTransition::Mode::Grow};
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
