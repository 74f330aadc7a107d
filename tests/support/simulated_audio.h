#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio_output.h"

namespace velmira {

// Loudspeakers that play only when told to. They wait for the stream threads as they go, so the
// same calls always give the same samples, however fast they come.
class SimulatedAudio final : public AudioOutput {
public:
    bool Start(Mixer& mixer) override;
    void Stop() override { mMixer = nullptr; }

    // Makes Start fail, as on a machine without a sound card.
    void Unplug() { mPresent = false; }
    // As when another application takes the device.
    void LoseBuffers();
    bool IsStarted() const { return mMixer != nullptr; }

    // Plays on for `ms` and returns what was heard, as 44100 Hz stereo; silence when not started.
    std::vector<int16_t> Pull(int ms);

private:
    Mixer* mMixer = nullptr;
    bool mPresent = true;
    int64_t mPlayedMs = 0;
};

// Measurements of what Pull returned, all of its left channel.
using Recording = std::span<const int16_t>;

Recording Excerpt(Recording sound, int fromMs, int toMs);
bool IsSilent(Recording sound);
// The amplitude, from 0 to 1, of the sine wave that would be as loud.
double Amplitude(Recording sound);
// The amplitude of just one frequency, to pick a tone out of a mix.
double AmplitudeAt(Recording sound, double hertz);
// The frequency of a single tone; 0 for silence.
double Pitch(Recording sound);

}  // namespace velmira
