/*
 * Times transitions and actions against pixman's work on frames of the same size. The jobs are
 * built while the program starts, when each Ratio enters itself in the list that the bench's main
 * program goes through. A job first prepares a Scene, outside the timing, and returns the closure
 * that is timed. Transitions are measured both for their start and for a whole play, actions for a
 * stretch of frames, and the fade also for a single frame.
 */
#include <fmt/format.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/overloaded.h"
#include "base/random.h"
#include "bench/pixman_blend.h"
#include "scenario/actions/action.h"
#include "scenario/camera.h"
#include "scenario/layer_properties.h"
#include "screens/transitions/overlap.h"
#include "screens/transitions/transition.h"
#include "support/kind_cases.h"
#include "support/pictures.h"
#include "support/sprite_shelf.h"

namespace velmira::bench {
namespace {

constexpr int kStep = 30;
constexpr int kFrames = 32;
// 32 steps of 30 make 960, so the last step of a run takes a transition exactly to its end.
constexpr int kDuration = kFrames * kStep;

// Bars are ratios of times. A run of 32 frames is set against 32 blends, so this lets a frame cost
// ten blends on average; a start is set against a single blend.
constexpr double kFrameBar = 10;
constexpr double kStartBar = 100;
constexpr double kFadeBar = 0.5;

// A film's start costs more the more passes of noise it draws: this seed gives all 20.
constexpr uint32_t kSeed = 1195;

// Two opaque pictures, and sprites of random alpha.
struct Scene {
    Scene() {
        from->FillAlpha(255);
        to->FillAlpha(255);
        // The first element covers the screen, for the effects that use the sprite as a full-size
        // mask; the other eleven are small squares.
        std::vector<SpriteElement> flare(12, {0, 0, 128, 128});
        flare[0] = {0, 0, kScreenWidth, kScreenHeight};
        shelf.Put("screen", *NoiseFrame(4), flare);
        shelf.Put("scratch", *NoisePicture(8, 300, 5),
                  std::vector<SpriteElement>(3, {0, 0, 8, 300}));
        shelf.Put("drop", *NoisePicture(4, 100, 6));
    }

    void Start(const Transition& transition) {
        // Seeded anew before each start, so that repeats draw the same random numbers and do the
        // same work.
        SeedRandom(kSeed);
        player.InitEffect(*from, *to, transition);
    }

    std::shared_ptr<CDIBImage> from = NoiseFrame(1);
    std::shared_ptr<CDIBImage> to = NoiseFrame(2);
    std::shared_ptr<CDIBImage> target = NoiseFrame(3);
    // Has to stay above the player and the action: members are initialised in the order of their
    // declaration, and both take the shelf's cache.
    SpriteShelf shelf;
    CDIBOverlap player{shelf.Cache(), {}};
    CDIBSnrAction action{shelf.Cache()};
    CDIBCamera camera;
};

// Frames differ in cost, so they are timed by the run, against as many blends.
Job BlendRun() {
    // All ratios that use this job share its name, and the bench measures a name once, so they are
    // judged against the same time. The blend is prepared outside the closure that is timed.
    return {fmt::format("{} P", kFrames), [] {
                return [blend = PixmanBlend().prepare()] {
                    for (int frame = 0; frame < kFrames; ++frame) blend();
                };
            }};
}

// The outer lambda prepares and the inner one is timed. Capturing by value copies the transition,
// though it comes in as a reference, so the job can outlive the caller's. The shared pointer lets
// a closure that isn't mutable change the scene.
Job Start(std::string_view name, const Transition& transition) {
    return {fmt::format("Transition starts: {}", name),
            [=] { return [=, scene = std::make_shared<Scene>()] { scene->Start(transition); }; }};
}

// Counts the start as well, which can only overstate the frames.
Job Run(std::string_view name, const Transition& transition) {
    return {fmt::format("Transition plays: {}", name), [=] {
                return [=, scene = std::make_shared<Scene>()] {
                    // Each repeat has to start again, since the one before has played the
                    // transition to its end.
                    scene->Start(transition);
                    for (int frame = 0; frame < kFrames; ++frame) {
                        scene->player.Move(kStep);
                        scene->player.Draw(*scene->target);
                    }
                };
            }};
}

// Unlike a transition, the action is set up and started once, outside the timing. Repeats carry on
// from where the last one stopped; for the rotation, whose period is 960, each is one full turn of
// the clock.
Job Run(std::string_view name, const ActionSetup& setup, bool blend) {
    return {fmt::format("Action plays: {}, {}", name, blend ? "blended" : "copied"), [=] {
                auto scene = std::make_shared<Scene>();
                scene->action.Setup(setup);
                scene->action.Play();
                return [=] {
                    for (int frame = 0; frame < kFrames; ++frame) {
                        scene->action.Move(kStep);
                        scene->action.Draw({.target = *scene->target,
                                            .image = *scene->from,
                                            .w = kScreenWidth,
                                            .h = kScreenHeight,
                                            .blend = blend,
                                            .camera = &scene->camera});
                    }
                };
            }};
}

Job FadeFrame() {
    return {"Transition frame: Fade", [] {
                auto scene = std::make_shared<Scene>();
                scene->Start(Fade(kDuration));
                scene->player.Move(kDuration / 2);
                return [=] {
                    // A step of zero keeps the fade at 480 of 960, so each repeat draws the same
                    // half-way frame however often it is timed.
                    scene->player.Move(0);
                    scene->player.Draw(*scene->target);
                };
            }};
}

// The cases that each kind is measured in, by the names that the table shows.
using Cases = std::vector<std::pair<std::string_view, Transition>>;
// clang-format off
constexpr Overloaded kCasesOf{
    [](BltTransition) -> Cases { return {{"Blt", BltTransition{kDuration}}}; },
    [](FadeTransition) -> Cases { return {{"Fade", FadeTransition{kDuration}}}; },
    [](AlphaTransition) -> Cases {
        return {{"Alpha, two stages",
                 AlphaTransition{kDuration, AlphaTransition::Mode::TwoStage, "screen"}},
                {"Alpha, soft edge",
                 AlphaTransition{kDuration, AlphaTransition::Mode::SoftEdge, "screen"}}};
    },
    [](WipeTransition) -> Cases {
        return {{"Wipe", WipeTransition{kDuration, WipeTransition::Mode::Grow, "screen"}}};
    },
    [](RotateTransition) -> Cases { return {{"Rotate", RotateTransition{kDuration}}}; },
    [](LensFlareTransition) -> Cases {
        return {{"LensFlare", LensFlareTransition{kDuration, "screen", 0, kDuration}}};
    },
    [](TwistTransition) -> Cases { return {{"Twist", TwistTransition{kDuration}}}; },
    [](BoundTransition) -> Cases {
        return {{"Bound", BoundTransition{kDuration, BoundTransition::Mode::Swell, 3, 80, 60}}};
    },
    [](KacchinTransition) -> Cases { return {{"Kacchin", KacchinTransition{kDuration}}}; },
    [](GlassTransition) -> Cases { return {{"Glass", GlassTransition{kDuration}}}; },
    [](FireTransition) -> Cases { return {{"Fire", FireTransition{kDuration}}}; },
    [](WaterTransition) -> Cases { return {{"Water", WaterTransition{kDuration}}}; },
    [](FilmTransition) -> Cases {
        // Three stages of 320 add up to the same 960 as the other transitions, so the run covers
        // them all.
        return {{"Film",
                 FilmTransition{"screen", "scratch", kDuration / 3, kDuration / 3, kDuration / 3}}};
    },
    [](RotDoorTransition) -> Cases { return {{"RotDoor", RotDoorTransition{kDuration}}}; },
    [](BlurTransition) -> Cases {
        return {{"Blur", BlurTransition{kDuration, BlurTransition::Mode::Grow}}};
    },
};
// clang-format on

std::vector<Ratio> TransitionRatios() {
    const auto kinds = CasesOfEveryKind<Cases>(kCasesOf);
    std::vector<Ratio> ratios;
    for (const auto& [name, kind] : kinds)
        ratios.emplace_back(Run(name, kind), BlendRun(), kFrameBar);
    // A start happens once per transition, so its reference is one blend and not a run of them.
    for (const auto& [name, kind] : kinds) {
        ratios.emplace_back(Start(name, kind), PixmanBlend(), kStartBar);
    }
    return ratios;
}

std::vector<Ratio> ActionRatios() {
    const std::pair<std::string_view, ActionSetup> actions[] = {
        {"2DRot", RotationSetup{.period = kDuration}},
        {"Scroll", ScrollSetup{kDuration, true, true, {{0, 0, 0}, {40, 20, -100}, {0, 0, 0}}}},
        {"Raster", RasterSetup{0, 0, kDuration, 20, RasterSetup::Mode::Both}},
        {"Rain", RainSetup{kDuration, 500, 10, 20, "drop"}},
        {"Fire", FireSetup{}},
    };
    std::vector<Ratio> ratios;
    for (const auto& [name, setup] : actions) {
        // Five setups, each copied and blended, make ten jobs.
        for (const bool blend : {false, true}) {
            ratios.emplace_back(Run(name, setup, blend), BlendRun(), kFrameBar);
        }
    }
    return ratios;
}

// Nothing refers to these by name; constructing them is what registers the jobs. Only closures are
// made at this point, and the scenes wait until a job is prepared.
const Ratio kFadeRatio{FadeFrame(), PixmanCrossFade(), kFadeBar};
const std::vector<Ratio> kTransitionRatios = TransitionRatios();
const std::vector<Ratio> kActionRatios = ActionRatios();

}  // namespace
}  // namespace velmira::bench
