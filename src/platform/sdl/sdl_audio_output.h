#pragma once

#include <cstdint>

#include "platform/audio_output.h"

namespace velmira {

// The desktop's default sound device. Starts and ends SDL's audio subsystem by itself.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() = default;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    ~SdlAudioOutput() override;

    bool Start(Mixer& mixer) override;
    void Stop() override;

private:
    uint32_t mDevice = 0;
};

}  // namespace velmira
