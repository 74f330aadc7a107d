#pragma once

#include <vector>

#include "authoring/pcm.h"

namespace velmira::sample {

inline constexpr int kSampleRate = 44100;

// One channel of sound.
using Wave = std::vector<float>;

constexpr size_t Samples(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

// Each plays one note, held for `seconds`; it may ring on for longer.
using Instrument = Wave (*)(double hertz, double seconds);
Wave MusicBox(double hertz, double seconds);
Wave Harp(double hertz, double seconds);
Wave Pizzicato(double hertz, double seconds);
Wave Bell(double hertz, double seconds);
Wave Flute(double hertz, double seconds);
Wave Strings(double hertz, double seconds);

// Rises from 0 to 1 over `attack`, and is back at 0 at `length` after falling for `release`.
double Envelope(double time, double length, double attack, double release);

// A stereo recording to which sounds are added.
class Track {
public:
    // `pan` runs from -1 (left) to 1.
    void Add(double seconds, const Wave& wave, double gain, double pan = 0);
    // Adds the sound of a hall.
    void Reverberate(double wetness);

    // These return the recording at full level.
    authoring::Pcm Whole() const;
    // Cut to length, fading out towards the cut.
    authoring::Pcm Cut(double seconds, double fadeOut) const;
    // What rings on past the end is laid over the start, so that it loops without a seam.
    authoring::Pcm Loop(double seconds) const;

private:
    std::vector<float> mSamples;  // Left and right in turn.
};

// Scales a sound so that its loudest sample is `peak`.
authoring::Pcm Normalised(authoring::Pcm sound, double peak);

}  // namespace velmira::sample
