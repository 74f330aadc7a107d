/*
 * Plays a ring of samples into the mixer's sum at its own speed and volume. A buffer enters itself
 * in the mixer's list on construction; AddTo then adds its frames, one for one or interpolated,
 * moves the position on and leaves notices for the marks it passed. Public methods that touch
 * changing state take the mixer's mutex, while AddTo and what it calls count on it being held.
 * That one mutex also covers duplicates, which share their samples.
 */
#include "platform/sound_buffer.h"

#include <algorithm>
#include <cmath>

#include "platform/mixer.h"

namespace velmira {
namespace {

constexpr int kLowestRate = 100;
constexpr int kHighestRate = 200000;
constexpr double kAttenuationPerDecade = 2000;

}  // namespace

bool SoundBuffer::Supports(SoundFormat format) {
    return format.channels >= 1 && format.channels <= kMixChannels && format.rate >= kLowestRate &&
           format.rate <= kHighestRate;
}

std::unique_ptr<SoundBuffer> SoundBuffer::Create(Mixer& mixer, SoundFormat format,
                                                 std::vector<int16_t> samples) {
    if (!Supports(format) || std::ssize(samples) < format.channels) return nullptr;
    // Drops an incomplete last frame: 5 stereo samples become 4. At least one frame is left, so
    // mFrames is never zero and can divide.
    samples.resize(samples.size() - samples.size() % format.channels);
    return std::unique_ptr<SoundBuffer>(
        new SoundBuffer(mixer, format, std::make_shared<std::vector<int16_t>>(std::move(samples))));
}

SoundBuffer::SoundBuffer(Mixer& mixer, SoundFormat format, Samples samples)
    : mMixer(mixer),
      mFormat(format),
      mpSamples(std::move(samples)),
      mFrames(mpSamples->size() / format.channels),
      mStep(format.rate) {
    const std::scoped_lock lock(mMixer.mMutex);
    // Comes last, because the mixer can reach the buffer once the lock is free.
    mMixer.mBuffers.push_back(this);
}

SoundBuffer::~SoundBuffer() {
    const std::scoped_lock lock(mMixer.mMutex);
    std::erase(mMixer.mBuffers, this);
}

std::unique_ptr<SoundBuffer> SoundBuffer::Duplicate() const {
    return std::unique_ptr<SoundBuffer>(new SoundBuffer(mMixer, mFormat, mpSamples));
}

void SoundBuffer::Write(uint64_t frame, std::span<const int16_t> samples) {
    const std::scoped_lock lock(mMixer.mMutex);
    // In a ring of 100 stereo frames, frame 250 is frame 50, at offset 100. Samples longer than
    // the ring go round again, and the last ones stay.
    size_t offset = frame % mFrames * mFormat.channels;
    while (!samples.empty()) {
        const size_t count = std::min(samples.size(), mpSamples->size() - offset);
        std::copy_n(samples.data(), count, mpSamples->data() + offset);
        samples = samples.subspan(count);
        offset = 0;
    }
}

void SoundBuffer::FillZero() {
    const std::scoped_lock lock(mMixer.mMutex);
    std::ranges::fill(*mpSamples, 0);
}

void SoundBuffer::Play(bool loop) {
    const std::scoped_lock lock(mMixer.mMutex);
    mStatus.playing = true;
    mStatus.looping = loop;
    // A looping buffer may have counted to 250 in a ring of 100. Unless that becomes 50, AddTo
    // would take the buffer for finished and stop it at once.
    if (!loop) mPosition %= mFrames;
}

void SoundBuffer::Stop() {
    const std::scoped_lock lock(mMixer.mMutex);
    mStatus.playing = false;
    mStatus.looping = false;
}

SoundStatus SoundBuffer::Status() const {
    const std::scoped_lock lock(mMixer.mMutex);
    return mStatus;
}

void SoundBuffer::Restore() {
    const std::scoped_lock lock(mMixer.mMutex);
    mStatus.lost = false;
}

uint64_t SoundBuffer::Position() const {
    const std::scoped_lock lock(mMixer.mMutex);
    return mPosition;
}

void SoundBuffer::SetPosition(uint64_t frame) {
    const std::scoped_lock lock(mMixer.mMutex);
    mPosition = frame;
    mFraction = 0;
    mNoticeCount = 0;
}

void SoundBuffer::SetLimit(uint64_t frame) {
    const std::scoped_lock lock(mMixer.mMutex);
    mLimit = frame;
}

void SoundBuffer::SetVolume(int attenuation) {
    // An attenuation of -2000, or 20 dB down, gives a tenth of the amplitude. Positive values
    // count as 0.
    const double gain = std::pow(10.0, std::min(attenuation, 0) / kAttenuationPerDecade);
    const std::scoped_lock lock(mMixer.mMutex);
    mGain = attenuation <= kSilentAttenuation ? 0 : static_cast<float>(gain);
}

void SoundBuffer::SetSpeed(double speed) {
    const std::scoped_lock lock(mMixer.mMutex);
    mStep = static_cast<uint32_t>(
        std::clamp<double>(std::round(mFormat.rate * speed), kLowestRate, kHighestRate));
}

void SoundBuffer::SetMarks(std::vector<size_t> marks, SoundListener& listener) {
    const std::scoped_lock lock(mMixer.mMutex);
    mMarks = std::move(marks);
    mListener = &listener;
    // Untaken notices are indices into the old marks.
    mNoticeCount = 0;
}

std::optional<size_t> SoundBuffer::TakeNotice() {
    const std::scoped_lock lock(mMixer.mMutex);
    if (mNoticeCount == 0) return std::nullopt;
    const size_t mark = mOldestNotice;
    // Marks are passed in ascending order and then from the first again, so the oldest index and a
    // count can stand in for a queue. With three marks, an oldest of 2 and a count of 2, the calls
    // return 2 and then 0.
    mOldestNotice = (mark + 1) % mMarks.size();
    --mNoticeCount;
    return mark;
}

void SoundBuffer::AddTo(std::span<float> sum) {
    if (!mStatus.playing || mStatus.lost) return;
    const uint64_t start = mPosition;
    const uint64_t end = mStatus.looping ? UINT64_MAX : mFrames;
    if (mStep == kMixRate && mFraction == 0) {
        AddFrameForFrame(sum, end);
    } else {
        AddResampled(sum, end);
    }
    // A resampled buffer can step past its end, where no frame was played.
    NoticeMarks(start, std::min(mPosition, end));
    if (mPosition >= end) {
        mStatus = {};
        mPosition = 0;
        mFraction = 0;
    }
}

// Gives the same sums as resampling would, for a fraction of the work.
void SoundBuffer::AddFrameForFrame(std::span<float> sum, uint64_t end) {
    const size_t channels = mFormat.channels;
    while (sum.size() >= kMixChannels && mPosition < end) {
        const size_t first = mPosition % mFrames;
        const size_t frames = std::min(sum.size() / kMixChannels, mFrames - first);
        // The inner min keeps the unsigned difference from wrapping once the position is past the
        // limit. At position 90 with a limit of 100, a run of 30 frames has 10 audible ones, yet
        // the position moves on by all 30.
        const uint64_t audible = std::min<uint64_t>(frames, mLimit - std::min(mPosition, mLimit));
        const int16_t* from = mpSamples->data() + first * channels;
        for (size_t frame = 0; frame < audible; ++frame, from += channels) {
            sum[frame * kMixChannels] += mGain * from[0];
            sum[frame * kMixChannels + 1] += mGain * from[channels - 1];
        }
        mPosition += frames;
        sum = sum.subspan(frames * kMixChannels);
    }
}

void SoundBuffer::AddResampled(std::span<float> sum, uint64_t end) {
    const bool stereo = mFormat.channels == kMixChannels;
    for (size_t i = 0; i + 1 < sum.size() && mPosition < end; i += kMixChannels) {
        if (mGain > 0 && mPosition < mLimit) {
            const float left = Interpolate(0);
            sum[i] += mGain * left;
            sum[i + 1] += mGain * (stereo ? Interpolate(1) : left);
        }
        mFraction += mStep;
        // Whole frames move the position and the remainder waits: at a step of one and a half
        // times kMixRate it goes 0, 1, 3, 4, 6.
        mPosition += mFraction / kMixRate;
        mFraction %= kMixRate;
    }
}

// Silence lies before the first frame, and after the last unless the buffer loops.
float SoundBuffer::SampleAt(int64_t frame, int channel) const {
    const auto index = static_cast<uint64_t>(frame);
    if (frame < 0 || (index >= mFrames && !mStatus.looping)) return 0;
    return (*mpSamples)[index % mFrames * mFormat.channels + channel];
}

// A Catmull-Rom curve through the four nearest samples.
float SoundBuffer::Interpolate(int channel) const {
    const auto frame = static_cast<int64_t>(mPosition);
    const float b = SampleAt(frame, channel);
    if (mFraction == 0) return b;
    const float a = SampleAt(frame - 1, channel);
    const float c = SampleAt(frame + 1, channel);
    const float d = SampleAt(frame + 2, channel);
    const float t = static_cast<float>(mFraction) / kMixRate;
    // Passes through b at t = 0 and c at t = 1, but can rise above its samples: 0, 100, 100, 0
    // gives 112.5 halfway.
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

void SoundBuffer::NoticeMarks(uint64_t from, uint64_t to) {
    // Takes in `from` but not `to`, which is left for the next call. In a ring of 100 with marks 0
    // and 50, going from 140 to 210 passes 150 and then 200, so mark 1 is the oldest notice and
    // mark 0 follows.
    for (uint64_t lap = from - from % mFrames; lap < to && !mMarks.empty(); lap += mFrames) {
        for (size_t mark = 0; mark < mMarks.size(); ++mark) {
            if (lap + mMarks[mark] < from || lap + mMarks[mark] >= to) continue;
            if (mNoticeCount++ == 0) mOldestNotice = mark;
            mListener->mSignalled = true;
            mListener->mWake.notify_one();
        }
    }
}

}  // namespace velmira
