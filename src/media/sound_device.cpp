/*
 * Connects a mixer to the audio output and makes sound buffers on that mixer. Release stops the
 * output, and both Initialize and the destructor go through it.
 */
#include "media/sound_device.h"

#include "base/trace.h"
#include "platform/audio_output.h"

namespace velmira {

CDSound::~CDSound() {
    Release();
}

bool CDSound::Initialize(AudioOutput& output) {
    TRACE_CALL();
    Release();
    if (!output.Start(mMixer)) return false;
    // Set only after Start has succeeded, so Release has nothing to stop otherwise.
    mOutput = &output;
    return true;
}

void CDSound::Release() {
    TRACE_CALL();
    if (mOutput) {
        mOutput->Stop();
        mOutput = nullptr;
    }
}

std::unique_ptr<SoundBuffer> CDSound::MakeSoundBuffer(SoundFormat format,
                                                      std::vector<int16_t> samples) {
    TRACE_CALL();
    return SoundBuffer::Create(mMixer, format, std::move(samples));
}

void CDSound::SoundBufferFillZero(SoundBuffer& buffer) {
    TRACE_CALL();
    buffer.FillZero();
}

}  // namespace velmira
