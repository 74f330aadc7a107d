/*
 * Plays sounds that are decoded whole into memory, each through a slot whose handle is its index
 * plus one; 0 stands for failure. Read finds or decodes the sound in mCache and gives the slot a
 * duplicate of its master buffer. Move advances the fades, notices sounds that have ended and now
 * and then purges the cache. A cache entry's reference count has to match the slots that point to
 * it: Read raises it and Free lowers it.
 */
#include "media/se_buffer.h"

#include <algorithm>
#include <utility>

#include "base/numeric.h"
#include "base/text.h"
#include "base/trace.h"
#include "media/data_streams.h"
#include "media/ogg_source.h"
#include "media/sound_device.h"
#include "resources/file_join.h"

namespace velmira {
namespace {

constexpr int kPurgeIntervalMs = 10000;
// 256 MiB of samples, or 25 minutes of stereo.
constexpr int64_t kMaxSamples = int64_t{1} << 27;
constexpr size_t kDecodeBlockSamples = 1 << 16;

struct Sound {
    SoundFormat format;
    std::vector<int16_t> samples;
    bool whole = false;
};

// Memory grows with what is really there, since a damaged file can claim any length.
Sound DecodeWhole(Bytes image) {
    const auto source = OggSource::Open(std::make_unique<MemoryStream>(std::move(image)));
    // Dividing the limit avoids multiplying a claimed length that could overflow. For stereo the
    // limit is 67108864 frames.
    if (!source || source->Frames() > kMaxSamples / source->Format().channels) return {};
    Sound sound{source->Format()};
    const auto length = static_cast<size_t>(source->Frames() * sound.format.channels);
    OggSource::Decoded decoded;
    while (sound.samples.size() < length && decoded.outcome == OggSource::Outcome::Filled) {
        const size_t done = sound.samples.size();
        // Grows by one block and is then cut to what was decoded. A length of 100000 takes two
        // rounds, to 65536 and to 100000.
        sound.samples.resize(std::min(done + kDecodeBlockSamples, length));
        decoded = source->Decode(std::span(sound.samples).subspan(done), false);
        sound.samples.resize(done + decoded.samples);
    }
    // A file that ends before its claimed length still counts as whole and keeps the samples it
    // had; only a decoding error rules it out.
    sound.whole = decoded.outcome != OggSource::Outcome::Failed;
    return sound;
}

}  // namespace

bool CSEBuffer::Initialize(CDSound* device, CFileJoin& source) {
    TRACE_CALL();
    Release();
    mDevice = device;
    mSource = &source;
    mMute = false;
    mVolume = kMaxVolume;
    return true;
}

void CSEBuffer::Release() {
    TRACE_CALL();
    // The slots point into mCache, so they are emptied first.
    mSlots = {};
    mCache = {};
}

const CSEBuffer::Slot* CSEBuffer::FindSlot(int handle) const {
    // Zero, negative and too large handles and empty slots all give null, so callers can pass on a
    // handle unchecked. The range has to be tested before the index is used.
    const bool held = handle >= 1 && handle <= kSlotCount && mSlots[handle - 1].buffer;
    return held ? &mSlots[handle - 1] : nullptr;
}

CSEBuffer::Slot* CSEBuffer::FindSlot(int handle) {
    return const_cast<Slot*>(std::as_const(*this).FindSlot(handle));
}

int CSEBuffer::Read(std::string_view name) {
    TRACE_CALL();
    if (!mDevice || name.size() >= kNameSize) return 0;
    // A free slot is sought before the sound, so that nothing is decoded when all slots are taken.
    const auto slot = std::ranges::find_if(mSlots, [](const Slot& each) { return !each.buffer; });
    CachedSound* sound = slot != mSlots.end() ? FindOrDecode(name) : nullptr;
    if (!sound) return 0;
    ++sound->references;
    *slot = {.buffer = sound->master->Duplicate(), .sound = sound, .volume = mVolume};
    return static_cast<int>(slot - mSlots.begin()) + 1;
}

CSEBuffer::CachedSound* CSEBuffer::FindOrDecode(std::string_view name) {
    CachedSound* unused = nullptr;
    for (CachedSound& sound : mCache) {
        if (sound.master && EqualsIgnoreCase(sound.name, name)) return &sound;
        // Remembers the first unused entry but searches on, since the name may still turn up
        // further along. An entry without references counts as used until Purge empties it.
        if (!sound.master && !unused) unused = &sound;
    }
    std::optional<Bytes> image = unused ? mSource->ReadMember(name) : std::nullopt;
    std::unique_ptr<SoundBuffer> master = image ? OggDecode(std::move(*image)) : nullptr;
    // The entry is written only after decoding succeeded, so a failure leaves it unused.
    if (!master) return nullptr;
    *unused = {.name = std::string(name), .master = std::move(master)};
    return unused;
}

std::unique_ptr<SoundBuffer> CSEBuffer::OggDecode(Bytes image) {
    TRACE_CALL();
    Sound sound = DecodeWhole(std::move(image));
    return sound.whole ? mDevice->MakeSoundBuffer(sound.format, std::move(sound.samples)) : nullptr;
}

bool CSEBuffer::OggDecodeForLost(Bytes image, SoundBuffer& buffer) {
    TRACE_CALL();
    Sound sound = DecodeWhole(std::move(image));
    // Fits the samples to the existing buffer: a shortfall is filled with zeros, which play as
    // silence, and any excess is cut off. The write happens even when decoding failed.
    sound.samples.resize(buffer.Frames() * buffer.Format().channels);
    buffer.Write(0, sound.samples);
    return sound.whole;
}

bool CSEBuffer::Play(int handle, int fadeIn, bool loop) {
    TRACE_CALL();
    Slot* slot = FindSlot(handle);
    if (!slot) return false;
    slot->buffer->Stop();
    slot->buffer->SetPosition(0);
    slot->fade.Start(FadeMode::In, fadeIn);
    // With a fade-in this is 0, as no time has passed; without one it is the full volume. It is
    // applied before the buffer starts, so the sound doesn't begin at its old volume.
    slot->volume = slot->fade.Scale(kMaxVolume);
    slot->playing = true;
    slot->autoFree = false;
    slot->loop = loop;
    ApplyVolume(*slot);
    // A sound that is asked for during a pause is never heard.
    slot->playingBeforePause = false;
    // During a pause the call still succeeds. The first Move after the pause finds the buffer
    // silent, clears the playing flag and frees the slot if autoFree is set.
    if (!mPause.IsPaused()) slot->buffer->Play(loop);
    return true;
}

int CSEBuffer::PlayAutoFree(std::string_view name, int fadeIn) {
    TRACE_CALL();
    const int handle = Read(name);
    // Set after Play, which clears the flag. If Read failed, the handle is 0, Play refuses it and
    // 0 is returned.
    if (Play(handle, fadeIn, false)) FindSlot(handle)->autoFree = true;
    return handle;
}

void CSEBuffer::Stop(int handle, int fadeOut) {
    TRACE_CALL();
    Slot* slot = FindSlot(handle);
    if (!slot) return;
    slot->fade.Start(FadeMode::Out, fadeOut);
    // Start leaves the mode None for a duration of 0 or less, and the sound stops now. Otherwise
    // MoveSlot runs the fade and calls Stop again with 0 at its end.
    if (slot->fade.Mode() == FadeMode::None) {
        slot->buffer->Stop();
        // Keeps Resume from starting a sound again that was stopped during the pause.
        slot->playingBeforePause = false;
    }
}

void CSEBuffer::Free(int handle) {
    TRACE_CALL();
    if (Slot* slot = FindSlot(handle)) {
        // Done before the slot is cleared, which loses the pointer. The decoded sound stays in the
        // cache for Purge.
        --slot->sound->references;
        *slot = {};
    }
}

void CSEBuffer::Move(int step) {
    TRACE_CALL();
    // Buffers are halted during a pause, and MoveSlot would take them for ended and free those
    // with autoFree. Fades and the purge timer stand still as well.
    if (!mDevice || mPause.IsPaused()) return;
    for (int handle = 1; handle <= kSlotCount; ++handle) MoveSlot(handle, step);
    Purge(step);
}

void CSEBuffer::MoveSlot(int handle, int step) {
    Slot* slot = FindSlot(handle);
    if (!slot) return;
    if (!slot->buffer->Status().playing) {
        slot->playing = false;
        // A fade that outlasts its sound stays as it was, and so does a request to finish it:
        // whoever waits on a fade also asks whether the sound still plays.
        if (slot->autoFree) Free(handle);
        return;
    }
    const auto applyFade = [this, slot] {
        slot->volume = slot->fade.Scale(kMaxVolume);
        ApplyVolume(*slot);
    };
    if (slot->fade.Step(step, applyFade)) Stop(handle, 0);
}

// Unused sounds go in batches, so that one which is played again soon isn't decoded twice.
void CSEBuffer::Purge(int step) {
    // The timer has to pass the interval, and the purge comes one call later. From 0 with steps of
    // 16 ms, call 626 reaches 10016 and call 627 purges.
    if (mPurgeTimer <= kPurgeIntervalMs) {
        mPurgeTimer = SaturatingAdd(mPurgeTimer, step);
        return;
    }
    mPurgeTimer = 0;
    for (CachedSound& sound : mCache) {
        if (sound.references == 0) sound = {};
    }
}

void CSEBuffer::SetPause(bool pause) {
    TRACE_CALL();
    if (!mPause.Request(pause)) return;
    if (!pause) {
        Resume();
        return;
    }
    for (Slot& slot : mSlots) {
        if (slot.buffer) {
            // Has to be read before Stop halts the buffer, as Resume decides by it what to start
            // again.
            slot.playingBeforePause = slot.buffer->Status().playing;
            slot.buffer->Stop();
        }
    }
}

void CSEBuffer::Resume() {
    // The masters are restored and refilled before any slot starts again.
    for (CachedSound& sound : mCache) {
        if (sound.master && sound.master->Status().lost) {
            sound.master->Restore();
            std::optional<Bytes> image = mSource->ReadMember(sound.name);
            // Such a sound keeps its buffer, silent from where decoding stopped.
            if (image && !OggDecodeForLost(std::move(*image), *sound.master)) {
                AddExecLog("CSEBuffer::Resume: a lost sound can't be decoded again");
            }
        }
    }
    for (Slot& slot : mSlots) {
        if (!slot.buffer) continue;
        slot.buffer->Restore();
        if (slot.playingBeforePause && slot.playing) slot.buffer->Play(slot.loop);
    }
}

void CSEBuffer::SetVolume(int volume) {
    TRACE_CALL();
    mVolume = std::clamp(volume, 0, kMaxVolume);
    UpdateVolume();
}

void CSEBuffer::SetMute(bool mute) {
    TRACE_CALL();
    mMute = mute;
    UpdateVolume();
}

void CSEBuffer::UpdateVolume() {
    for (const Slot& slot : mSlots) {
        if (slot.buffer) ApplyVolume(slot);
    }
}

void CSEBuffer::ApplyVolume(const Slot& slot) const {
    // Once a sound has been played, slot.volume is the fade's share of kMaxVolume, and mVolume
    // scales it. With both at half, a quarter of kMaxVolume results.
    slot.buffer->SetVolume(AttenuationOf(mMute ? 0 : slot.volume * mVolume / kMaxVolume));
}

void CSEBuffer::FinishFade(int handle) {
    if (Slot* slot = FindSlot(handle)) slot->fade.RequestFinish();
}

bool CSEBuffer::IsPlay(int handle) const {
    const Slot* slot = FindSlot(handle);
    // With a device, a handle of 0 or less counts as playing. For others the flag is cleared by
    // Move, so a sound that has just ended still counts until then.
    return mDevice && (handle <= 0 || (slot && slot->playing));
}

bool CSEBuffer::IsLooping(int handle) const {
    const Slot* slot = FindSlot(handle);
    return slot && slot->loop;
}

FadeMode CSEBuffer::GetFadeMode(int handle) const {
    const Slot* slot = FindSlot(handle);
    return slot ? slot->fade.Mode() : FadeMode::None;
}

std::string_view CSEBuffer::GetName(int handle) const {
    const Slot* slot = FindSlot(handle);
    // The view points into the cache entry, which Purge leaves alone while the slot holds its
    // reference.
    return slot ? slot->sound->name : std::string_view();
}

}  // namespace velmira
