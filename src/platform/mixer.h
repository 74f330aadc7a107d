#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace velmira {

class SoundBuffer;
class SoundListener;

inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

// Adds up the playing sound buffers into 44100 Hz stereo. Its one lock guards the state of all its
// buffers and listeners, which it must outlive; any thread may call any of them.
class Mixer {
public:
    // Fills `out` with interleaved left and right samples. Neither decodes nor allocates.
    void Mix(std::span<int16_t> out);

    // Returns once every listener has dealt with its notices. Whoever mixes faster than real time
    // calls this between blocks, so as not to overtake the threads that refill the buffers.
    void WaitForListeners();

    // For an output whose device was taken away along with the sound it held.
    void LoseBuffers();

private:
    friend class SoundBuffer;
    friend class SoundListener;

    std::mutex mMutex;
    std::condition_variable mListenerWentIdle;
    std::vector<SoundBuffer*> mBuffers;
    std::vector<SoundListener*> mListeners;
};

// Lets one thread sleep until a sound buffer passes one of its marks.
class SoundListener {
public:
    explicit SoundListener(Mixer& mixer);
    ~SoundListener();

    // False once closed. The thread counts as busy until it waits again.
    bool Wait();
    void Close();

private:
    friend class Mixer;
    friend class SoundBuffer;

    Mixer& mMixer;
    std::condition_variable mWake;
    bool mSignalled = false;
    bool mBusy = false;
    bool mClosed = false;
};

}  // namespace velmira
