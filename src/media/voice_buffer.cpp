/*
 * Plays one voice at a time through a SoundStream and applies volume, fade and mute to it. Read
 * opens the data, Play primes and starts the stream, and Move must be called regularly to advance
 * the fade and notice the end. Without a device there is no stream, so Read and Play fail;
 * mPlaying is true only while a stream exists, which Move and ChangeVoiceVol rely on.
 */
#include "media/voice_buffer.h"

#include <algorithm>

#include "base/trace.h"
#include "media/data_streams.h"
#include "media/sound_stream.h"
#include "resources/file_join.h"

namespace velmira {
namespace {

// A voice carries on past a damaged spot, but not when the decoder keeps failing.
constexpr SoundStream::Rules kVoiceRules{
    .bufferSeconds = 4, .ending = SoundStream::Ending::WithQuarter, .failuresToEnd = 3};

std::unique_ptr<ByteStream> OpenVoice(CFileJoin& source, std::string_view name, bool inPlace) {
    if (inPlace) {
        std::optional<FileWindow> window = source.OpenWindow(name);
        return window ? std::make_unique<CFileJoinStream>(std::move(*window)) : nullptr;
    }
    std::optional<Bytes> image = source.ReadMember(name);
    return image ? std::make_unique<MemoryStream>(std::move(*image)) : nullptr;
}

}  // namespace

CVoiceBuffer::CVoiceBuffer() = default;

CVoiceBuffer::~CVoiceBuffer() = default;

bool CVoiceBuffer::Initialize(CDSound* device, CFileJoin& source) {
    TRACE_CALL();
    Release();
    mSource = &source;
    mMute = false;
    mVolume = kMaxVolume;
    if (device) mpStream = std::make_unique<SoundStream>(*device, kVoiceRules);
    return true;
}

void CVoiceBuffer::Release() {
    TRACE_CALL();
    // Has to come before the reset: it reaches the stream and clears mPlaying.
    Stop(0);
    mpStream.reset();
    mName.clear();
    mFade.Cancel();
}

bool CVoiceBuffer::Read(std::string_view name, bool inPlace) {
    TRACE_CALL();
    if (!mpStream) return false;
    Stop(0);
    std::unique_ptr<ByteStream> bytes = OpenVoice(*mSource, name, inPlace);
    const bool opened = bytes && mpStream->Open(std::move(bytes));
    mName = opened ? name : "";
    return opened;
}

bool CVoiceBuffer::Play(int fadeIn, bool loop) {
    TRACE_CALL();
    if (!mpStream || !mpStream->Prime(loop)) return false;
    mFade.Start(FadeMode::In, fadeIn);
    mPlaying = true;
    mPause.Reset();
    // Needs mPlaying set, and comes before Start so that the voice begins at the fade's first
    // level rather than at the volume left by the voice before.
    ChangeVoiceVol();
    mpStream->Start();
    return true;
}

void CVoiceBuffer::Stop(int fadeOut) {
    TRACE_CALL();
    if (!mpStream || !mpStream->HasBuffer()) return;
    if (fadeOut > 0) {
        // The stream plays on; Move calls Stop(0) when the fade is done.
        mFade.Start(FadeMode::Out, fadeOut);
        return;
    }
    mpStream->StreamClose();
    mPlaying = false;
    mPause.Reset();
}

void CVoiceBuffer::Move(int step) {
    TRACE_CALL();
    // A paused buffer isn't sounding, so without this check a pause would be taken for the end of
    // the voice.
    if (!mPlaying || mPause.IsPaused()) return;
    mPlaying = mpStream->IsSounding();
    if (mFade.Step(step, [this] { ChangeVoiceVol(); })) Stop(0);
}

void CVoiceBuffer::SetPause(bool pause) {
    TRACE_CALL();
    if (!mpStream || !mpStream->HasBuffer() || !mPause.Request(pause)) return;
    if (pause) {
        mpStream->Pause();
        return;
    }
    // A line whose data has all been decoded, also by the refill of a lost buffer, is not taken
    // up again.
    if (mpStream->Recover() && mPlaying && !mpStream->HasEnded()) mpStream->Start();
}

void CVoiceBuffer::SetVolume(int volume) {
    TRACE_CALL();
    mVolume = std::clamp(volume, 0, kMaxVolume);
    ChangeVoiceVol();
}

void CVoiceBuffer::SetMute(bool mute) {
    TRACE_CALL();
    mMute = mute;
    ChangeVoiceVol();
}

void CVoiceBuffer::ChangeVoiceVol() {
    if (mPlaying) mpStream->SetVolume(GetPureVol());
}

int CVoiceBuffer::GetPureVol() const {
    // The fade scales the volume on its 0 to 255 scale, before the table lookup. Mute looks up 0
    // and leaves mVolume as it is, so unmuting brings the old level back.
    return AttenuationOf(mMute ? 0 : mFade.Scale(mVolume));
}

}  // namespace velmira
