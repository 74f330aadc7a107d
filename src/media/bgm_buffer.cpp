#include "media/bgm_buffer.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/text.h"
#include "base/trace.h"
#include "media/data_streams.h"
#include "media/sound_stream.h"
#include "resources/file_join.h"

namespace velmira {
namespace {

constexpr SoundStream::Rules kMusicRules{
    .bufferSeconds = 8, .ending = SoundStream::Ending::WithBuffer, .failuresToEnd = 1};
constexpr int kDuckingMs = 100;

}  // namespace

CBGMBuffer::CBGMBuffer() = default;

CBGMBuffer::~CBGMBuffer() = default;

bool CBGMBuffer::Initialize(CDSound* device, CFileJoin& source, bool smallVolume) {
    TRACE_CALL();
    Release();
    mSource = &source;
    mSmallVolume = smallVolume;
    mLoop = true;
    mMute = false;
    mVolume = mDuckedVolume = kMaxVolume;
    if (device) mpStream = std::make_unique<SoundStream>(*device, kMusicRules);
    return true;
}

void CBGMBuffer::Release() {
    TRACE_CALL();
    mpStream.reset();
    mName.clear();
    mCached.reset();
    mPlaying = false;
    mPause.Reset();
    mFade.Cancel();
}

bool CBGMBuffer::Read(std::string_view name) {
    TRACE_CALL();
    if (!mpStream) return false;
    // The caller may have passed the player's own name.
    std::string wanted(name);
    // The buffer falls silent at once, and the close waits for a refill under way, so nothing
    // needs to settle before the buffer is used again.
    mpStream->StreamClose();
    mPlaying = false;

    // A file cached under this name is handed over. One cached under another stays until a read
    // succeeds.
    std::optional<Bytes> image;
    if (mCached && CmpFName(wanted, mCached->name)) {
        image = std::move(mCached->bytes);
        mCached.reset();
    } else {
        image = mSource->ReadMember(wanted);
    }
    if (!image || !mpStream->Open(std::make_unique<MemoryStream>(std::move(*image)))) return false;
    mName = std::move(wanted);
    mCached.reset();
    return true;
}

bool CBGMBuffer::Cache(std::string_view name) {
    TRACE_CALL();
    mCached.reset();
    if (std::optional<Bytes> image = mpStream ? mSource->ReadMember(name) : std::nullopt) {
        mCached = {std::string(name), std::move(*image)};
    }
    return mCached.has_value();
}

bool CBGMBuffer::Play(int fadeIn, bool loop) {
    TRACE_CALL();
    if (!mpStream || !mpStream->Prime(loop)) return false;
    mFade.Start(FadeMode::In, fadeIn);
    mPlaying = true;
    mLoop = loop;
    mPause.Reset();
    // Move hasn't followed the volume while nothing played, so until the next Move the piece would
    // be heard at the ducked volume of before: after start-up the full one, whatever the player
    // chose.
    mDuckedVolume = DuckedVolume();
    UpdateVolume();
    mpStream->Start();
    return true;
}

void CBGMBuffer::Stop(int fadeOut) {
    TRACE_CALL();
    if (!mPlaying) return;
    if (fadeOut > 0 && !mPause.IsPaused()) {
        mFade.Start(FadeMode::Out, fadeOut);
        return;
    }
    mpStream->StreamClose();
    mPlaying = false;
}

void CBGMBuffer::Move(int step) {
    TRACE_CALL();
    if (!mPlaying) {
        mFade.Cancel();
        return;
    }
    if (mPause.IsPaused()) return;
    mPlaying = mpStream->IsSounding();
    if (mSmallVolume) MoveDucking(step);
    if (mFade.Step(step, [this] { UpdateVolume(); })) Stop(0);
}

void CBGMBuffer::MoveDucking(int step) {
    const int progress = SaturatingAdd(mDuckingProgress, mDuckingRequested ? step : -step);
    mDuckingProgress = std::clamp(progress, 0, kDuckingMs);
    if (mDuckedVolume != DuckedVolume()) {
        mDuckedVolume = DuckedVolume();
        UpdateVolume();
    }
}

int CBGMBuffer::DuckedVolume() const {
    return mVolume - mVolume / 2 * mDuckingProgress / kDuckingMs;
}

void CBGMBuffer::SetPause(bool pause) {
    TRACE_CALL();
    if (!mpStream || !mpStream->HasBuffer() || !mPause.Request(pause)) return;
    if (pause) {
        mpStream->Pause();
    } else if (mpStream->Recover() && mPlaying) {
        mpStream->Start();
    }
}

void CBGMBuffer::SetVolume(int volume) {
    TRACE_CALL();
    mVolume = std::clamp(volume, 0, kMaxVolume);
    UpdateVolume();
}

void CBGMBuffer::SetMute(bool mute) {
    TRACE_CALL();
    mMute = mute;
    UpdateVolume();
}

void CBGMBuffer::UpdateVolume() {
    if (mPlaying) mpStream->SetVolume(GetPureVolume());
}

int CBGMBuffer::GetPureVolume() const {
    return AttenuationOf(mMute ? 0 : mFade.Scale(mSmallVolume ? mDuckedVolume : mVolume));
}

bool CBGMBuffer::CheckPlaying(std::string_view name) const {
    TRACE_CALL();
    return mPlaying && CmpFName(name, mName);
}

bool CBGMBuffer::CmpFName(std::string_view a, std::string_view b) {
    return EqualsIgnoreCase(WithoutExtension(a), WithoutExtension(b));
}

}  // namespace velmira
