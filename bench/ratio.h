#pragma once

#include <functional>
#include <optional>
#include <string>

// Speed is stated as the time of one job divided by the time of another in the same run, so that
// the figures mean the same on every machine. A benchmark file declares its ratios at file scope:
//
//     const Job kFade{"fade", [] {
//         auto scene = std::make_shared<Scene>();   // not timed
//         return [scene] { scene->DrawFrame(); };   // timed
//     }};
//     const Ratio kFadeRatio{kFade, PixmanBlend(), 0.5};

namespace velmira::bench {

// Does a job once, and can be called any number of times.
using Work = std::function<void()>;

// Jobs of the same name are the same job and are measured once.
struct Job {
    std::string name;
    std::function<Work()> prepare;
};

// Adds a row to the table. The program fails when job / reference exceeds `atMost`; a row without
// a bar is only shown.
class Ratio {
public:
    Ratio(Job job, Job reference, std::optional<double> atMost = std::nullopt);
};

// The shared yardstick, P: pixman blends a whole frame of random alpha through a half-transparent
// solid mask.
Job PixmanBlend();
// A memcpy of one frame, which nothing that draws a whole frame can beat.
Job FrameCopy();

}  // namespace velmira::bench
