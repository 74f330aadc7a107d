#pragma once

#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "play/real/descriptor.h"
#include "support/temp_folder.h"

namespace velmira {

// A sound card for another process: ALSA writes into a pipe, which is emptied at the pace at which
// loudspeakers would play.
class SoundCapture {
public:
    SoundCapture();

    // The value for ALSA_CONFIG_PATH.
    Path AlsaConfiguration() const { return mFolder / "alsa.conf"; }

    // What has been played since the last call, as 44100 Hz stereo.
    std::vector<int16_t> Take();

private:
    void Listen(const std::stop_token& stop);

    TempFolder mFolder;
    Descriptor mPipe;
    std::mutex mMutex;
    std::vector<int16_t> mHeard;
    std::jthread mListener;
};

}  // namespace velmira
