#include "support/simulated_audio.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "platform/mixer.h"

namespace velmira {
namespace {

constexpr double kFullScale = 32768;
// Much less than the quarter of a stream buffer that a thread refills at a time.
constexpr size_t kSamplesBetweenWaits = kMixRate / 10 * kMixChannels;

size_t SamplesIn(int64_t ms) {
    return ms * kMixRate / 1000 * kMixChannels;
}

// The amplitude of a sine wave is twice its mean product with a unit one of the same frequency.
double TwiceTheMean(double sum, Recording sound) {
    return sound.empty() ? 0 : 2 * sum * kMixChannels / static_cast<double>(sound.size());
}

}  // namespace

bool SimulatedAudio::Start(Mixer& mixer) {
    mMixer = mPresent ? &mixer : nullptr;
    return mPresent;
}

void SimulatedAudio::LoseBuffers() {
    if (mMixer) mMixer->LoseBuffers();
}

std::vector<int16_t> SimulatedAudio::Pull(int ms) {
    std::vector<int16_t> heard(SamplesIn(mPlayedMs + ms) - SamplesIn(mPlayedMs));
    mPlayedMs += ms;
    for (size_t at = 0; mMixer && at < heard.size(); at += kSamplesBetweenWaits) {
        mMixer->Mix({heard.data() + at, std::min(kSamplesBetweenWaits, heard.size() - at)});
        mMixer->WaitForListeners();
    }
    return heard;
}

Recording Excerpt(Recording sound, int fromMs, int toMs) {
    const size_t end = std::min(SamplesIn(toMs), sound.size());
    return sound.first(end).subspan(std::min(SamplesIn(fromMs), end));
}

bool IsSilent(Recording sound) {
    return std::ranges::all_of(sound, [](int16_t sample) { return sample == 0; });
}

double Amplitude(Recording sound) {
    double energy = 0;
    for (size_t i = 0; i < sound.size(); i += kMixChannels) energy += sound[i] * sound[i];
    return std::sqrt(TwiceTheMean(energy, sound)) / kFullScale;
}

double AmplitudeAt(Recording sound, double hertz) {
    const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / kMixRate);
    std::complex<double> sum;
    for (size_t i = 0; i < sound.size(); i += kMixChannels) {
        sum = sum * turn + static_cast<double>(sound[i]);
    }
    return TwiceTheMean(std::abs(sum), sound) / kFullScale;
}

double Pitch(Recording sound) {
    // Counts rises through a band around zero, which coding noise is too faint to cross.
    const double band = Amplitude(sound) * kFullScale / 4;
    std::vector<size_t> rises;
    bool low = false;
    for (size_t i = 0; i < sound.size(); i += kMixChannels) {
        if (sound[i] < -band) {
            low = true;
        } else if (low && sound[i] > band) {
            low = false;
            rises.push_back(i / kMixChannels);
        }
    }
    if (rises.size() < 2) return 0;
    const auto periods = static_cast<double>(rises.size() - 1);
    return periods * kMixRate / static_cast<double>(rises.back() - rises.front());
}

}  // namespace velmira
