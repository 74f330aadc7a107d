#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace velmira {

class Mixer;
class SoundListener;

// Volumes are attenuations in hundredths of a decibel, from 0 down to this.
inline constexpr int kSilentAttenuation = -10000;

// Samples are always signed 16-bit and interleaved. A frame is one sample of each channel.
struct SoundFormat {
    int rate = 0;
    int channels = 0;

    bool operator==(const SoundFormat&) const = default;
};

struct SoundStatus {
    bool playing = false;
    bool looping = false;
    // The samples are gone, and the buffer stands still until it is restored.
    bool lost = false;
};

// A ring of samples with a play position, heard through a mixer. Positions count frames.
class SoundBuffer {
public:
    // Null unless the format is mono or stereo at a sensible rate and there is at least one frame.
    [[nodiscard]] static std::unique_ptr<SoundBuffer> Create(Mixer& mixer, SoundFormat format,
                                                             std::vector<int16_t> samples);
    static bool Supports(SoundFormat format);

    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    // A stopped buffer with its own position and volume that shares this one's samples.
    std::unique_ptr<SoundBuffer> Duplicate() const;

    SoundFormat Format() const { return mFormat; }
    size_t Frames() const { return mFrames; }

    // Wraps around the end of the ring.
    void Write(uint64_t frame, std::span<const int16_t> samples);
    void FillZero();

    // Goes on from the play position. Without `loop` it stops and rewinds at the end of the ring.
    void Play(bool loop);
    void Stop();
    SoundStatus Status() const;
    void Restore();

    // The position keeps counting up as a looping buffer goes round. Setting it drops the notices
    // that nobody has taken.
    uint64_t Position() const;
    void SetPosition(uint64_t frame);
    // From this position on the buffer is silent, so a writer that falls behind causes a gap and
    // not an echo.
    void SetLimit(uint64_t frame);

    void SetVolume(int attenuation);
    void SetSpeed(double speed);

    // Playing one of the frames `marks` (ascending) leaves a notice and wakes the listener, which
    // must outlive the buffer.
    void SetMarks(std::vector<size_t> marks, SoundListener& listener);
    // The index of the mark of the oldest notice.
    std::optional<size_t> TakeNotice();

private:
    friend class Mixer;
    using Samples = std::shared_ptr<std::vector<int16_t>>;

    SoundBuffer(Mixer& mixer, SoundFormat format, Samples samples);

    // These run under the mixer's lock.
    void AddTo(std::span<float> sum);
    void AddFrameForFrame(std::span<float> sum, uint64_t end);
    void AddResampled(std::span<float> sum, uint64_t end);
    float SampleAt(int64_t frame, int channel) const;
    float Interpolate(int channel) const;
    void NoticeMarks(uint64_t from, uint64_t to);

    Mixer& mMixer;
    const SoundFormat mFormat;
    const Samples mpSamples;
    const size_t mFrames;

    SoundStatus mStatus;
    uint64_t mPosition = 0;
    uint64_t mLimit = UINT64_MAX;
    // Both in units of 1 / kMixRate frames, so that no rounding error builds up.
    uint32_t mFraction = 0;
    uint32_t mStep;
    float mGain = 1;

    std::vector<size_t> mMarks;
    SoundListener* mListener = nullptr;
    size_t mOldestNotice = 0;
    size_t mNoticeCount = 0;
};

}  // namespace velmira
