/*
 * Decodes on a thread of its own and hands pictures over on the caller's. Deliver publishes the
 * time in mTime and wakes the thread through mDemand; Work decodes sound or a picture with the
 * mutex released and reports through mProgress. Picture frames circulate from mPool through mReady
 * to the renderer and back, which reuses their memory.
 */
#include "platform/movie/feed.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/clock.h"
#include "platform/mixer.h"
#include "platform/sound_buffer.h"

namespace velmira {
namespace {

constexpr size_t kPicturesAhead = 3;
constexpr double kSoundAheadMs = 1000;
constexpr double kLeastSoundAheadMs = 500;
// Tracks whose stamps are further apart than this are taken to start together.
constexpr double kMaxTrackOffsetMs = 10000;

constexpr uint32_t kCatchUpLimitMs = 10;
constexpr std::chrono::milliseconds kClockLookInterval{2};

}  // namespace

// mPictures is declared before mHasPicture and so is ready for this first Next.
MovieFeed::MovieFeed(ByteStream& stream, SoundBuffer* sound)
    : mStream(stream), mPictures(stream), mSound(sound), mHasPicture(mPictures.Next()) {}

MovieFeed::~MovieFeed() {
    if (mThread.joinable()) {
        {
            const std::scoped_lock lock(mMutex);
            // Set under the lock, so that the thread can't miss it between its check and its wait.
            // A frame being decoded is finished first.
            mQuit = true;
        }
        mDemand.notify_one();
        mThread.join();
    }
}

std::optional<Size> MovieFeed::PictureSize() const {
    return mHasPicture ? std::optional(mPictures.FrameSize()) : std::nullopt;
}

void MovieFeed::Start(Size frameSize, MovieRenderer& renderer) {
    if (!mHasPicture) {
        // With no thread and mSoundEnded still true, Deliver then reports Aborted from time 0 on.
        mPicturesEnded = mFailed = true;
        return;
    }
    mFrameSize = frameSize;
    mFrameMs = mPictures.FrameMs();
    mPictures.Convert(mFrameSize, mPool.emplace_back());
    renderer.DoRenderSample(mPool.back());
    // The first picture counts as number 0 at time 0, so the thread's first one gets the time of
    // one frame.
    mPictureCount = 1;
    if (mSound) OpenSound(mPictures.TimeStamp());
    mThread = std::thread(&MovieFeed::Work, this);
}

void MovieFeed::OpenSound(std::optional<double> firstPictureStamp) {
    mSound->SetLimit(0);
    mSound->SetPosition(0);
    mSound->FillZero();
    mSoundEnded = !mSoundTrack.emplace(mStream).Next();
    if (mSoundEnded || !firstPictureStamp || !mSoundTrack->TimeStamp()) return;
    const double offset = *mSoundTrack->TimeStamp() - *firstPictureStamp;
    // Sound stamped 100 ms after the first picture starts at frame 4410; 100 ms before it, at
    // -4410, and DecodeSound drops what lies below zero.
    if (std::abs(offset) < kMaxTrackOffsetMs) mSoundFrames = std::llround(offset * kMixRate / 1000);
}

MovieState MovieFeed::Deliver(double time, MovieRenderer& renderer, Clock& clock) {
    std::unique_lock lock(mMutex);
    mTime = time;
    mDemand.notify_one();
    // A simulated clock stands still meanwhile, which makes the outcome independent of the
    // machine's speed. The wait still ends then, because the thread runs out of data.
    const uint32_t start = clock.Now();
    while (!HasCaughtUp() && clock.Now() - start < kCatchUpLimitMs) {
        // The timeout is needed because nothing signals mProgress when the clock moves on.
        mProgress.wait_for(lock, kClockLookInterval);
    }

    while (!mReady.empty() && mReady.front().time <= time) {
        mShownTime = mReady.front().time;
        // The renderer is called with mMutex held, so it mustn't call Deliver.
        renderer.DoRenderSample(mReady.front().frame);
        RecycleOldest();
    }
    mDemand.notify_one();

    // The last picture keeps its full time: shown at 400 ms with 40 ms a frame, it holds the movie
    // at Running until 440 ms.
    if (!mPicturesEnded || !mReady.empty() || time < NextFrameTime()) return MovieState::Running;
    if (mFailed) return MovieState::Aborted;
    return mSoundEnded && time >= SoundTime() ? MovieState::Complete : MovieState::Running;
}

// Needs no lock, because the thread never writes either value.
double MovieFeed::NextFrameTime() const {
    return mShownTime + mFrameMs;
}

double MovieFeed::SoundTime() const {
    return static_cast<double>(mSoundFrames) * 1000 / kMixRate;
}

// A ready picture later than mTime proves that no due one is still to be decoded. Sound needs just
// half of what WantsSound aims for, so Deliver doesn't wait for a full second of it.
bool MovieFeed::HasCaughtUp() const {
    const bool pictures = mPicturesEnded || (!mReady.empty() && mReady.back().time > mTime);
    return pictures && (mSoundEnded || SoundTime() >= mTime + kLeastSoundAheadMs);
}

void MovieFeed::RecycleOldest() {
    mPool.push_back(std::move(mReady.front().frame));
    mReady.pop_front();
}

void MovieFeed::Work() {
    std::unique_lock lock(mMutex);
    while (!mQuit) {
        // Sound goes first: no picture is decoded while less than a second of sound is ready.
        if (WantsSound()) {
            DecodeSound(lock);
        } else if (WantsPicture()) {
            DecodePicture(lock);
        } else {
            mDemand.wait(lock);
        }
        if (HasCaughtUp()) mProgress.notify_one();
    }
}

bool MovieFeed::WantsSound() const {
    return !mSoundEnded && SoundTime() < mTime + kSoundAheadMs;
}

// Makes room first by dropping the pictures that a later one has overtaken.
bool MovieFeed::WantsPicture() {
    while (mReady.size() > 1 && mReady[1].time <= mTime) RecycleOldest();
    return !mPicturesEnded && mReady.size() < kPicturesAhead;
}

// On entry the track holds a decoded frame that isn't converted yet. Calling Next afterwards shows
// at once whether this was the last.
void MovieFeed::DecodeSound(std::unique_lock<std::mutex>& lock) {
    const int64_t first = mSoundFrames;
    lock.unlock();
    if (!mSoundTrack->Convert(mSamples)) mSamples.clear();
    const int64_t end = first + std::ssize(mSamples) / kMixChannels;
    if (end > 0) {
        // A block of 1152 frames that starts at -1000 ends at 152: its first 1000 frames are
        // skipped and the rest is written at 0. A block that ends at or below zero is only
        // counted.
        const int64_t from = std::max<int64_t>(first, 0);
        mSound->Write(from, std::span(mSamples).subspan((from - first) * kMixChannels));
        mSound->SetLimit(end);
    }
    const bool more = mSoundTrack->Next();
    lock.lock();
    mSoundFrames = end;
    mSoundEnded = !more;
}

// The format has a constant frame rate, so pictures are counted. Following their time stamps would
// let a single damaged one hold the movie up for hours.
void MovieFeed::DecodePicture(std::unique_lock<std::mutex>& lock) {
    MovieFrame frame;
    if (!mPool.empty()) {
        // Taken while the lock is still held, as Deliver puts frames back into mPool.
        frame = std::move(mPool.back());
        mPool.pop_back();
    }
    lock.unlock();
    const bool decoded = mPictures.Next();
    if (decoded) mPictures.Convert(mFrameSize, frame);
    lock.lock();
    if (decoded) {
        mReady.push_back({static_cast<double>(mPictureCount++) * mFrameMs, std::move(frame)});
    } else {
        mPicturesEnded = true;
        mFailed = mPictures.Failed();
    }
}

}  // namespace velmira
