/*
 * Decodes a sound into a looping buffer, a quarter at a time, while it plays. Open sets the
 * source, Prime fills the first two quarters and Start sets the buffer going; from then on marks
 * in the buffer wake StreamThread, which fills the quarters ahead. The main thread and that thread
 * share source, buffer and counters under mMutex. Start, Pause, Recover and SetVolume use the
 * buffer unchecked, so an Open must have succeeded before them.
 */
#include "media/sound_stream.h"

#include <algorithm>

#include "base/trace.h"
#include "media/sound_device.h"

namespace velmira {
namespace {

constexpr size_t kQuarters = 4;
constexpr size_t kQuartersAhead = 2;

}  // namespace

// mThread is declared last, so the thread starts when the members it uses already exist.
SoundStream::SoundStream(CDSound& device, Rules rules)
    : mDevice(device),
      mRules(rules),
      mListener(device.GetMixer()),
      mThread(&SoundStream::StreamThread, this) {}

SoundStream::~SoundStream() {
    mListener.Close();
    mThread.join();
}

bool SoundStream::Open(std::unique_ptr<ByteStream> bytes) {
    TRACE_CALL();
    // StreamClose takes mMutex itself, so it has to run before the lock below. The earlier sound
    // is gone even when the new one can't be opened.
    StreamClose();
    std::unique_ptr<OggSource> source = OggSource::Open(std::move(bytes));
    if (!source) return false;
    const std::scoped_lock lock(mMutex);
    if (mpBuffer && mpBuffer->Format() == source->Format()) {
        CDSound::SoundBufferFillZero(*mpBuffer);
    } else if (!MakeBuffer(source->Format())) {
        return false;
    }
    mpSource = std::move(source);
    return true;
}

bool SoundStream::MakeBuffer(SoundFormat format) {
    // In frames: 44100 Hz and 4 seconds give 44100 a quarter. In stereo mQuarterSamples then holds
    // 88200 values and the buffer four times that.
    const size_t quarter = size_t{1} * format.rate * mRules.bufferSeconds / kQuarters;
    mQuarterSamples.resize(quarter * format.channels);
    mpBuffer =
        mDevice.MakeSoundBuffer(format, std::vector<int16_t>(kQuarters * mQuarterSamples.size()));
    if (mpBuffer) {
        mpBuffer->SetMarks({quarter - 1, 2 * quarter - 1, 3 * quarter - 1, 4 * quarter - 1},
                           mListener);
    }
    return mpBuffer != nullptr;
}

void SoundStream::StreamClose() {
    TRACE_CALL();
    const std::scoped_lock lock(mMutex);
    if (mpBuffer) mpBuffer->Stop();
    mpSource.reset();
}

bool SoundStream::Prime(bool loop) {
    TRACE_CALL();
    const std::scoped_lock lock(mMutex);
    if (!mpSource) return false;
    mLoop = loop;
    mEnded = false;
    mFailures = 0;
    mNoticesSinceEnd = 0;
    mpBuffer->Stop();
    mpSource->Rewind();
    FillFirstHalf();
    return true;
}

// Played once through, a voice that has all been decoded can't be heard a second time when the
// refills fall behind.
void SoundStream::Start() {
    const std::scoped_lock lock(mMutex);
    mpBuffer->Play(mRules.ending != Ending::WithQuarter || !mEnded);
}

void SoundStream::Pause() {
    const std::scoped_lock lock(mMutex);
    mPlayingBeforePause = mpBuffer->Status().playing;
    mpBuffer->Stop();
}

bool SoundStream::Recover() {
    const std::scoped_lock lock(mMutex);
    // The source isn't rewound here, so a lost buffer is filled with what follows the last decoded
    // quarter.
    if (mpBuffer->Status().lost && mPlayingBeforePause && mpSource) FillFirstHalf();
    mpBuffer->Restore();
    return mPlayingBeforePause;
}

void SoundStream::SetVolume(int attenuation) {
    mpBuffer->SetVolume(attenuation);
}

bool SoundStream::HasEnded() const {
    const std::scoped_lock lock(mMutex);
    return mEnded;
}

void SoundStream::FillFirstHalf() {
    mpBuffer->Restore();
    mpBuffer->SetPosition(0);
    for (size_t quarter = 0; quarter < kQuartersAhead; ++quarter) OggDecode(quarter);
}

// Notices are taken under the lock and dropped when the buffer starts over, so one that was left by
// an earlier sound is never acted on.
void SoundStream::StreamThread() {
    TRACE_CALL();
    while (mListener.Wait()) {
        const std::scoped_lock lock(mMutex);
        while (const auto quarter = mpSource ? mpBuffer->TakeNotice() : std::nullopt) {
            Refill(*quarter);
        }
    }
}

void SoundStream::Refill(size_t quarterHeard) {
    // Once quarter 3 has been heard, 0 is playing and (3 + 2) % 4 = 1 is filled.
    const size_t quarter = (quarterHeard + kQuartersAhead) % kQuarters;
    // Checked before decoding, so mEnded here means that an earlier fill held the last sample.
    if (mEnded) ApplyEnding(quarter);
    OggDecode(quarter);
}

// WithBuffer drops the looping when quarter 0 is due: quarter 3 is then playing, and the buffer
// stops at its end. WithQuarter counts notices: if the sound ends in quarter 2, filled after 0 was
// heard, the notices of 1 and 2 follow, and the second stops the buffer.
void SoundStream::ApplyEnding(size_t quarterToFill) {
    if (mRules.ending == Ending::WithBuffer) {
        if (quarterToFill == 0 && mpBuffer->Status().looping) mpBuffer->Play(false);
    } else if (++mNoticesSinceEnd >= int{kQuartersAhead}) {
        mpBuffer->Stop();
    }
}

void SoundStream::OggDecode(size_t quarter) {
    TRACE_CALL();
    if (mEnded) {
        std::ranges::fill(mQuarterSamples, 0);
    } else {
        const OggSource::Outcome outcome = mpSource->Decode(mQuarterSamples, mLoop).outcome;
        // One good fill sets the count back to 0, so only failures in a row can end the sound.
        mFailures = outcome == OggSource::Outcome::Failed ? mFailures + 1 : 0;
        mEnded = outcome == OggSource::Outcome::Ended || mFailures >= mRules.failuresToEnd;
    }
    mpBuffer->Write(quarter * mpBuffer->Frames() / kQuarters, mQuarterSamples);
}

}  // namespace velmira
