#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "media/ogg_source.h"
#include "platform/mixer.h"
#include "platform/sound_buffer.h"

namespace velmira {

class CDSound;

// What the music and voice players share: a sound that is decoded into a looping buffer as it
// plays. Whenever a quarter of the buffer has been heard, a thread refills the one two ahead. All
// operations belong to the main thread.
class SoundStream {
public:
    enum class Ending {
        // Silence follows the last sample until the buffer has run to its end.
        WithBuffer,
        // The buffer is stopped after the quarter with the last sample.
        WithQuarter,
    };

    struct Rules {
        int bufferSeconds = 0;
        Ending ending = Ending::WithBuffer;
        // This many decoder errors in successive fills end the sound.
        int failuresToEnd = 0;
    };

    SoundStream(CDSound& device, Rules rules);
    ~SoundStream();

    // Takes the place of the sound before, whose buffer is kept when the format is the same.
    [[nodiscard]] bool Open(std::unique_ptr<ByteStream> bytes);
    // Stops the buffer and closes the decoder, once a refill that is under way is done.
    void StreamClose();

    // Fills the first half of the buffer with the start of the sound. False when none is open.
    [[nodiscard]] bool Prime(bool loop);
    // Plays the buffer round and round; a voice whose data has all been decoded, only once.
    void Start();
    void Pause();
    // Refills a buffer that was lost. True when it was playing at the time of the pause.
    bool Recover();

    void SetVolume(int attenuation);
    bool HasBuffer() const { return mpBuffer != nullptr; }
    bool IsSounding() const { return mpBuffer && mpBuffer->Status().playing; }
    // Whether the last sample has been decoded, which is well before it is heard.
    bool HasEnded() const;

private:
    [[nodiscard]] bool MakeBuffer(SoundFormat format);
    void StreamThread();

    // These run under the lock.
    void FillFirstHalf();
    void Refill(size_t quarterHeard);
    void ApplyEnding(size_t quarterToFill);
    void OggDecode(size_t quarter);

    CDSound& mDevice;
    const Rules mRules;
    SoundListener mListener;
    bool mPlayingBeforePause = false;

    // Guards all below. The main thread alone changes mpBuffer, so it may read it without the lock.
    mutable std::mutex mMutex;
    std::unique_ptr<SoundBuffer> mpBuffer;
    std::unique_ptr<OggSource> mpSource;
    std::vector<int16_t> mQuarterSamples;
    bool mLoop = false;
    bool mEnded = false;
    int mFailures = 0;
    int mNoticesSinceEnd = 0;

    std::thread mThread;
};

}  // namespace velmira
