#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mixer.h"
#include "platform/sound_buffer.h"

namespace velmira {

class AudioOutput;

// The program's one sound device: a mixer connected to the audio output. It must outlive the
// players; when it can't be initialised they are given none and stay silent.
class CDSound {
public:
    ~CDSound();

    // The output runs at 44100 Hz, stereo, 16 bits from here until Release.
    [[nodiscard]] bool Initialize(AudioOutput& output);
    void Release();

    // Null when the format can't be played or there are no samples.
    [[nodiscard]] std::unique_ptr<SoundBuffer> MakeSoundBuffer(SoundFormat format,
                                                               std::vector<int16_t> samples);
    static void SoundBufferFillZero(SoundBuffer& buffer);

    Mixer& GetMixer() { return mMixer; }

private:
    Mixer mMixer;
    AudioOutput* mOutput = nullptr;
};

}  // namespace velmira
