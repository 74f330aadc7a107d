/*
 * Sums the buffers in floating point, a block at a time, and goes down to 16 bits only at the end,
 * so that intermediate sums can't clip. Listeners are in the mixer's list for as long as they
 * exist, and WaitForListeners watches their flags under the same mutex.
 */
#include "platform/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/sound_buffer.h"

namespace velmira {
namespace {

constexpr size_t kBlockSamples = 512 * kMixChannels;

// Rounds away from zero, since the cast truncates: 1.6 becomes 2.1 and then 2. The clamp comes
// first because casting a float that doesn't fit is undefined.
int16_t ToSample(float sum) {
    const float rounded = sum + std::copysign(0.5f, sum);
    return static_cast<int16_t>(std::clamp<float>(rounded, INT16_MIN, INT16_MAX));
}

}  // namespace

void Mixer::Mix(std::span<int16_t> out) {
    std::array<float, kBlockSamples> block;
    const std::scoped_lock lock(mMutex);
    while (!out.empty()) {
        const std::span sum = std::span(block).first(std::min(out.size(), block.size()));
        std::ranges::fill(sum, 0.0f);
        for (SoundBuffer* buffer : mBuffers) buffer->AddTo(sum);
        std::ranges::transform(sum, out.begin(), ToSample);
        out = out.subspan(sum.size());
    }
}

void Mixer::WaitForListeners() {
    std::unique_lock lock(mMutex);
    mListenerWentIdle.wait(lock, [this] {
        return std::ranges::none_of(mListeners, [](const SoundListener* listener) {
            return !listener->mClosed && (listener->mSignalled || listener->mBusy);
        });
    });
}

void Mixer::LoseBuffers() {
    const std::scoped_lock lock(mMutex);
    for (SoundBuffer* buffer : mBuffers) {
        buffer->mStatus.lost = true;
        std::ranges::fill(*buffer->mpSamples, 0);
    }
}

SoundListener::SoundListener(Mixer& mixer) : mMixer(mixer) {
    const std::scoped_lock lock(mMixer.mMutex);
    mMixer.mListeners.push_back(this);
}

SoundListener::~SoundListener() {
    const std::scoped_lock lock(mMixer.mMutex);
    std::erase(mMixer.mListeners, this);
}

// Coming back here is what reports the last notice as dealt with. mSignalled is cleared and mBusy
// set under one lock, so WaitForListeners can't see a gap between them.
bool SoundListener::Wait() {
    std::unique_lock lock(mMixer.mMutex);
    mBusy = false;
    mMixer.mListenerWentIdle.notify_all();
    mWake.wait(lock, [this] { return mSignalled || mClosed; });
    mSignalled = false;
    mBusy = true;
    return !mClosed;
}

void SoundListener::Close() {
    const std::scoped_lock lock(mMixer.mMutex);
    mClosed = true;
    mWake.notify_one();
    mMixer.mListenerWentIdle.notify_all();
}

}  // namespace velmira
