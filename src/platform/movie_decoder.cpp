/*
 * Turns clock time into movie time, in milliseconds, and drives a MovieFeed with it. Poll advances
 * the time, brings the sound back if it has drifted, and has the feed deliver what is due.
 * Whatever changes the rate or the running state calls AdvanceTime first, so that the time already
 * passed counts under the old setting.
 */
#include "platform/movie_decoder.h"

#include <algorithm>
#include <cmath>

#include "platform/byte_stream.h"
#include "platform/clock.h"
#include "platform/mixer.h"
#include "platform/movie/feed.h"
#include "platform/sound_buffer.h"

namespace velmira {
namespace {

constexpr double kHighestRate = 100;
// For a frame that didn't come on time: the pictures are over, or the decoder is behind.
constexpr double kOverdueWaitMs = 10;
// Well above the jitter of an output that takes its sound in blocks, so that the sound jumps only
// when it has really drifted.
constexpr double kMaxDriftFrames = 0.15 * kMixRate;

}  // namespace

// Returns null if the stream has no picture or the renderer refuses its size. The size that
// SetMediaType returns is the one the pictures are stretched to.
std::unique_ptr<MovieDecoder> MovieDecoder::Open(std::unique_ptr<ByteStream> stream,
                                                 MovieRenderer& renderer, Clock& clock,
                                                 Mixer* mixer) {
    std::unique_ptr<MovieDecoder> movie(new MovieDecoder(std::move(stream), renderer, clock));
    if (mixer) {
        movie->mpSound = SoundBuffer::Create(
            *mixer, {kMixRate, kMixChannels},
            std::vector<int16_t>(size_t{MovieFeed::kSoundRingSeconds} * kMixRate * kMixChannels));
    }
    movie->mpFeed = std::make_unique<MovieFeed>(*movie->mpStream, movie->mpSound.get());
    const std::optional<Size> size = movie->mpFeed->PictureSize();
    if (!size || !renderer.CheckMediaType(*size)) return nullptr;
    movie->mFrameSize = renderer.SetMediaType(*size);
    movie->mpFeed->Start(movie->mFrameSize, renderer);
    movie->Poll();
    return movie;
}

MovieDecoder::MovieDecoder(std::unique_ptr<ByteStream> stream, MovieRenderer& renderer,
                           Clock& clock)
    : mpStream(std::move(stream)), mRenderer(renderer), mClock(clock) {}

MovieDecoder::~MovieDecoder() = default;

void MovieDecoder::Run() {
    AdvanceTime();
    mRunning = true;
    if (mpSound) {
        mpSound->Restore();
        mpSound->Play(true);
    }
}

void MovieDecoder::Pause() {
    AdvanceTime();
    mRunning = false;
    if (mpSound) mpSound->Stop();
}

// Pausing first keeps the time spent on opening the new feed out of mTime: Poll and Run move
// mClockTime along while mRunning is still false.
void MovieDecoder::Rewind() {
    const bool wasRunning = mRunning;
    Pause();
    // The old thread has to let go of the stream first.
    mpFeed.reset();
    mpFeed = std::make_unique<MovieFeed>(*mpStream, mpSound.get());
    mpFeed->Start(mFrameSize, mRenderer);
    mTime = 0;
    Poll();
    if (wasRunning) Run();
}

void MovieDecoder::SetRate(double rate) {
    // Zero, negative and NaN rates are ignored, and WaitForFrame relies on that when it divides by
    // the rate.
    if (rate > 0) {
        AdvanceTime();
        mRate = std::min(rate, kHighestRate);
        if (mpSound) mpSound->SetSpeed(mRate);
    }
}

void MovieDecoder::SetVolume(int attenuation) {
    if (mpSound) mpSound->SetVolume(attenuation);
}

MovieState MovieDecoder::Poll() {
    AdvanceTime();
    KeepSoundInStep();
    return mpFeed->Deliver(mTime, mRenderer, mClock);
}

void MovieDecoder::WaitForFrame(int limitMs) {
    // With the next frame at 80 ms, mTime at 50 and a rate of 2, the frame is due 15 ms of clock
    // time after mClockTime. If 4 of those have passed, 11 are left to sleep. Rounding up avoids
    // waking just before the frame.
    const double due = std::ceil((mpFeed->NextFrameTime() - mTime) / mRate);
    const double wait = due > 0 ? due - (mClock.Now() - mClockTime) : kOverdueWaitMs;
    if (wait > 0) mClock.Sleep(static_cast<uint32_t>(std::min<double>(wait, limitMs)));
    Poll();
}

void MovieDecoder::AdvanceTime() {
    const uint32_t now = mClock.Now();
    // 20 ms on the clock at a rate of 1.5 move the movie on by 30 ms.
    if (mRunning) mTime += (now - mClockTime) * mRate;
    mClockTime = now;
}

// The limit is 6615 frames, or 150 ms at normal speed. At a movie time of 2000 ms the sound should
// be at frame 88200, and is left alone between 81585 and 94815.
void MovieDecoder::KeepSoundInStep() {
    const double due = mTime * kMixRate / 1000;
    if (mpSound && std::abs(static_cast<double>(mpSound->Position()) - due) > kMaxDriftFrames) {
        mpSound->SetPosition(static_cast<uint64_t>(due));
    }
}

}  // namespace velmira
