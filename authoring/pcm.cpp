/*
 * Computes each sample's phase from its frame number, so that rounding errors don't add up over a
 * long tone.
 */
#include "authoring/pcm.h"

#include <cmath>
#include <numbers>

namespace velmira::authoring {

Pcm Tone(double hertz, double seconds, double amplitude, int rate, int channels) {
    Pcm tone{rate, channels, {}};
    // 0.01 seconds at 44100 Hz gives 441 frames.
    const long frames = std::lround(seconds * rate);
    for (long frame = 0; frame < frames; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / rate;
        tone.samples.insert(tone.samples.end(), channels,
                            static_cast<float>(amplitude * std::sin(phase)));
    }
    return tone;
}

}  // namespace velmira::authoring
