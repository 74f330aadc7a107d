#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "media/fade.h"
#include "media/pause_counter.h"
#include "media/volume.h"
#include "platform/sound_buffer.h"

namespace velmira {

class CDSound;
class CFileJoin;

// Plays sound effects. Each file is decoded once and can sound in several slots at a time. A handle
// is a slot's index plus one and 0 is no sound; handles of no slot in use are ignored. Times are in
// milliseconds.
class CSEBuffer {
public:
    static constexpr int kSlotCount = 256;
    // A name's field in a save, its terminator included.
    static constexpr size_t kNameSize = 32;

    // `device` is null when the game has no sound.
    [[nodiscard]] bool Initialize(CDSound* device, CFileJoin& source);
    void Release();

    // Returns a handle that holds its slot until Free, or 0. A name that is too long to be saved is
    // refused, since a load would look for another sound.
    [[nodiscard]] int Read(std::string_view name);
    bool Play(int handle, int fadeIn, bool loop);
    // Reads a sound and plays it once; Move frees the slot when it has ended.
    int PlayAutoFree(std::string_view name, int fadeIn);
    void Stop(int handle, int fadeOut);
    void Free(int handle);
    void Move(int step);

    void SetPause(bool pause);
    void SetVolume(int volume);
    void SetMute(bool mute);
    // Makes the next Move jump to the end of the slot's fade.
    void FinishFade(int handle);

    // With a device, handles of 0 or less count as playing.
    bool IsPlay(int handle) const;
    bool IsLooping(int handle) const;
    FadeMode GetFadeMode(int handle) const;
    // The name that the slot's sound was first read under; empty for a free slot.
    std::string_view GetName(int handle) const;

private:
    static constexpr int kCacheSize = 256;

    struct CachedSound {
        std::string name;
        int references = 0;
        std::unique_ptr<SoundBuffer> master;
    };

    struct Slot {
        std::unique_ptr<SoundBuffer> buffer;
        CachedSound* sound = nullptr;
        bool autoFree = false;
        bool playing = false;
        bool loop = false;
        bool playingBeforePause = false;
        int volume = 0;
        VolumeFade fade;
    };

    const Slot* FindSlot(int handle) const;
    Slot* FindSlot(int handle);
    CachedSound* FindOrDecode(std::string_view name);
    [[nodiscard]] std::unique_ptr<SoundBuffer> OggDecode(Bytes image);
    [[nodiscard]] static bool OggDecodeForLost(Bytes image, SoundBuffer& buffer);

    void MoveSlot(int handle, int step);
    void Purge(int step);
    void Resume();
    void ApplyVolume(const Slot& slot) const;
    void UpdateVolume();

    CDSound* mDevice = nullptr;
    CFileJoin* mSource = nullptr;
    std::array<CachedSound, kCacheSize> mCache;
    std::array<Slot, kSlotCount> mSlots;
    bool mMute = false;
    int mVolume = kMaxVolume;
    int mPurgeTimer = 0;
    PauseCounter mPause;
};

}  // namespace velmira
