#pragma once

#include <cstddef>
#include <vector>

namespace velmira::authoring {

// Uncompressed sound: interleaved samples from -1 to 1.
struct Pcm {
    int rate = 44100;
    int channels = 2;
    std::vector<float> samples;

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

// A sine wave, the same in every channel.
Pcm Tone(double hertz, double seconds, double amplitude = 0.5, int rate = 44100, int channels = 2);

}  // namespace velmira::authoring
