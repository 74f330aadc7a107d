#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "media/fade.h"
#include "media/pause_counter.h"
#include "media/volume.h"

namespace velmira {

class CDSound;
class CFileJoin;
class SoundStream;

// Plays one spoken line at a time, decoded as it goes. Times are in milliseconds.
class CVoiceBuffer {
public:
    CVoiceBuffer();
    ~CVoiceBuffer();

    // `device` is null when the game has no sound.
    [[nodiscard]] bool Initialize(CDSound* device, CFileJoin& source);
    void Release();

    // Stops what plays and prepares a voice. `inPlace` decodes it straight from its file rather
    // than from a copy in memory.
    [[nodiscard]] bool Read(std::string_view name, bool inPlace = false);
    // Fails unless a voice is prepared; one that was stopped must be read again.
    bool Play(int fadeIn, bool loop = false);
    void Stop(int fadeOut);
    void Move(int step);

    void SetPause(bool pause);
    void SetVolume(int volume);
    void SetMute(bool mute);

    // Stays true for up to a second after the last sample, and for at least two seconds in all.
    bool IsPlaying() const { return mPlaying; }
    const std::string& GetName() const { return mName; }
    // The attenuation that volume, fade and mute add up to.
    int GetPureVol() const;

private:
    void ChangeVoiceVol();

    CFileJoin* mSource = nullptr;
    std::unique_ptr<SoundStream> mpStream;
    std::string mName;

    bool mPlaying = false;
    bool mMute = false;
    int mVolume = kMaxVolume;
    PauseCounter mPause;
    VolumeFade mFade;
};

}  // namespace velmira
