/*
 * Makes the sound of single notes and mixes them in stereo. Struck and bowed instruments are sums
 * of decaying sines, while the flute is computed from a running phase; each is then shaped by an
 * envelope that brings it to zero at its end. Track collects these waves at their times and
 * positions, may add reverberation, and delivers a normalised copy. Reverberation works on what
 * the track holds at that moment, so sounds added afterwards stay dry.
 */
#include "sample/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace velmira::sample {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
// Leaves room for the encoder's overshoot.
constexpr double kFullLevel = 0.88;
// Well below half the sample rate, above which a partial would fold back as a false, lower tone.
constexpr double kHighestPartial = 12000;

struct Partial {
    double ratio;
    double level;
    // The time in which the partial falls to 1/e, about 37 % of its level.
    double decaySeconds;
};

// Sines that die away, each made by a two-pole resonator.
void AddPartials(Wave& wave, double hertz, std::initializer_list<Partial> partials) {
    for (const Partial& partial : partials) {
        // A music box on F7, about 2794 Hz, keeps its fourfold partial at 11175 Hz and loses the
        // one at 6.27 times the pitch.
        if (hertz * partial.ratio > kHighestPartial) continue;
        const double step = hertz * partial.ratio * kRadiansPerHertz;
        const double damping = std::exp(-1 / (partial.decaySeconds * kSampleRate));
        const double feedback = 2 * damping * std::cos(step);
        double now = 0;
        double next = partial.level * std::sin(step);
        // After ten decay times a partial is down to 0.00005 of its level, so the rest of the wave
        // can be skipped.
        const size_t audible = std::min(wave.size(), Samples(partial.decaySeconds * 10));
        for (size_t i = 0; i < audible; ++i) {
            wave[i] += static_cast<float>(now);
            // Each sample follows from the two before it, which spares a sine call per sample. The
            // new value is computed from the old pair before either is replaced.
            now = std::exchange(next, feedback * next - damping * damping * now);
        }
    }
}

Wave Shaped(Wave wave, double attack, double release) {
    const double length = static_cast<double>(wave.size()) / kSampleRate;
    for (size_t i = 0; i < wave.size(); ++i) {
        wave[i] *= static_cast<float>(
            Envelope(static_cast<double>(i) / kSampleRate, length, attack, release));
    }
    return wave;
}

Wave Struck(double hertz, double seconds, double attack, std::initializer_list<Partial> partials) {
    Wave wave(Samples(seconds));
    AddPartials(wave, hertz, partials);
    // The second half of the wave fades to zero, so a partial that still rings doesn't end in a
    // click.
    return Shaped(std::move(wave), attack, seconds / 2);
}

// One echo that feeds on itself and loses its brightness.
void AddEcho(const Wave& dry, Wave& wet, size_t delay) {
    Wave line(delay);
    float dulled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        // The slot still holds what was written one delay ago, so it must be read before it is
        // overwritten below.
        wet[i] += slot;
        dulled += 0.55f * (slot - dulled);
        // The feedback has to stay below 1 for the echoes to die away.
        slot = dry[i] + 0.88f * dulled;
    }
}

// An all-pass filter, which smears echoes without colouring them.
void Diffuse(Wave& wave, size_t delay) {
    Wave line(delay);
    for (size_t i = 0; i < wave.size(); ++i) {
        float& slot = line[i % delay];
        const float stored = wave[i] + 0.6f * slot;
        // The same factor with opposite signs, here and in the line above, is what leaves all
        // frequencies equally loud.
        wave[i] = slot - 0.6f * stored;
        slot = stored;
    }
}

}  // namespace

Wave MusicBox(double hertz, double /*seconds*/) {
    return Struck(hertz, 2.6, 0.003,
                  {{1, 1, 0.8}, {2, 0.16, 0.5}, {4, 0.12, 0.18}, {6.27, 0.05, 0.05}});
}

Wave Harp(double hertz, double seconds) {
    return Struck(hertz, seconds + 1.3, 0.006,
                  {{1, 1, 0.8}, {2, 0.45, 0.5}, {3, 0.2, 0.3}, {4, 0.1, 0.2}, {5, 0.05, 0.12}});
}

Wave Pizzicato(double hertz, double /*seconds*/) {
    return Struck(hertz, 0.7, 0.005,
                  {{1, 1, 0.24}, {2, 0.6, 0.14}, {3, 0.3, 0.09}, {4, 0.15, 0.05}});
}

// The partials at 1 and 1.004 beat against each other, a little over once a second on D4.
Wave Bell(double hertz, double seconds) {
    return Struck(hertz, seconds, 0.002,
                  {{0.5, 0.5, 2.2},
                   {1, 1, 1.4},
                   {1.004, 0.4, 1.4},
                   {1.2, 0.55, 1},
                   {1.5, 0.25, 0.7},
                   {2, 0.6, 0.8},
                   {2.67, 0.25, 0.3},
                   {4.1, 0.15, 0.15}});
}

Wave Flute(double hertz, double seconds) {
    Wave wave(Samples(seconds + 0.12));
    double phase = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const auto sample = static_cast<double>(i);
        // Five swings a second, growing to full depth over the first 0.625 s.
        const double vibrato =
            std::sin(sample * 5 * kRadiansPerHertz) * std::min(1.0, sample / kSampleRate * 1.6);
        // The phase is summed up step by step, so that a changing pitch bends the wave without
        // making it jump.
        phase += hertz * (1 + 0.005 * vibrato) * kRadiansPerHertz;
        wave[i] = static_cast<float>(
            (0.6 + 0.05 * vibrato) *
            (std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.09 * std::sin(3 * phase)));
    }
    return Shaped(std::move(wave), 0.07, 0.2);
}

Wave Strings(double hertz, double seconds) {
    // So long a decay that the partials hardly fade within a note; the envelope alone shapes it.
    constexpr double kHeld = 60;
    Wave wave(Samples(seconds + 0.7));
    // Three voices slightly out of tune with each other: at 440 Hz they lie near 438.5, 440 and
    // 441.3 Hz and beat slowly, like several players.
    for (const double detuning : {0.9965, 1.0, 1.003}) {
        AddPartials(wave, hertz * detuning,
                    {{1, 0.3, kHeld},
                     {2, 0.14, kHeld},
                     {3, 0.07, kHeld},
                     {4, 0.03, kHeld},
                     {5, 0.015, kHeld}});
    }
    return Shaped(std::move(wave), 0.5, 0.9);
}

double Envelope(double time, double length, double attack, double release) {
    // The smaller of the two ramps wins, so a note shorter than attack and release together never
    // reaches 1. Both must be above zero. Times outside the length give 0.
    const double level = std::clamp(std::min(time / attack, (length - time) / release), 0.0, 1.0);
    // Rounds off the ramp's corners; 0, 0.5 and 1 stay as they are.
    return level * level * (3 - 2 * level);
}

void Track::Add(double seconds, const Wave& wave, double gain, double pan) {
    // Counted in pairs, so a sound always begins on a left sample. The time must not be negative,
    // as the count is unsigned.
    const size_t start = 2 * Samples(seconds);
    mSamples.resize(std::max(mSamples.size(), start + 2 * wave.size()));
    // Turns the pan into a quarter circle, so the power is the same everywhere: the middle gives
    // 0.707 to each side.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(gain * std::cos(angle));
    const auto right = static_cast<float>(gain * std::sin(angle));
    for (size_t i = 0; i < wave.size(); ++i) {
        mSamples[start + 2 * i] += wave[i] * left;
        mSamples[start + 2 * i + 1] += wave[i] * right;
    }
}

void Track::Reverberate(double wetness) {
    // Delays of 30 to 56 ms, all different, so that the echoes don't fall together into one
    // audible beat.
    constexpr std::array<size_t, 8> kEchoDelays{1327, 1499, 1663, 1811, 1973, 2129, 2309, 2477};
    // Both channels are fed the same mono mix; the longer delays on the right are what makes the
    // hall sound wide.
    constexpr size_t kStereoSpread = 37;
    // Room for the echoes to ring on for two seconds.
    mSamples.resize(mSamples.size() + 2 * Samples(2));
    Wave dry(mSamples.size() / 2);
    // Taken before any echo is mixed in, so the left channel's echoes don't feed the right's.
    for (size_t i = 0; i < dry.size(); ++i) dry[i] = mSamples[2 * i] + mSamples[2 * i + 1];
    for (const size_t channel : {0, 1}) {
        Wave wet(dry.size());
        for (const size_t delay : kEchoDelays) AddEcho(dry, wet, delay + channel * kStereoSpread);
        for (const size_t delay : {563, 347, 211}) Diffuse(wet, delay + channel * kStereoSpread);
        for (size_t i = 0; i < wet.size(); ++i) {
            mSamples[2 * i + channel] += wet[i] * static_cast<float>(wetness / 12);
        }
    }
}

authoring::Pcm Track::Whole() const {
    return Cut(static_cast<double>(mSamples.size()) / 2 / kSampleRate, 0.2);
}

authoring::Pcm Track::Cut(double seconds, double fadeOut) const {
    std::vector<float> samples = mSamples;
    // Shortens the copy or pads it with silence.
    samples.resize(2 * Samples(seconds));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / 2 / kSampleRate;
        samples[i] *= static_cast<float>(Envelope(time, seconds, 0.001, fadeOut));
    }
    return Normalised({kSampleRate, 2, std::move(samples)}, kFullLevel);
}

authoring::Pcm Track::Loop(double seconds) const {
    std::vector<float> samples(2 * Samples(seconds));
    // The loop's length is even, so left stays on left however often the recording wraps round.
    for (size_t i = 0; i < mSamples.size(); ++i) samples[i % samples.size()] += mSamples[i];
    return Normalised({kSampleRate, 2, std::move(samples)}, kFullLevel);
}

authoring::Pcm Normalised(authoring::Pcm sound, double peak) {
    const auto [lowest, highest] = std::ranges::minmax(sound.samples);
    // Samples between -0.5 and 0.25 with a peak of 0.88 are scaled by 1.76.
    const auto gain = static_cast<float>(peak / std::max(-lowest, highest));
    for (float& sample : sound.samples) sample *= gain;
    return sound;
}

}  // namespace velmira::sample
