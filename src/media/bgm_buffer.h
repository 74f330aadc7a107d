#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "media/fade.h"
#include "media/pause_counter.h"
#include "media/volume.h"

namespace velmira {

class CDSound;
class CFileJoin;
class SoundStream;

// Plays one piece of music at a time, decoded as it goes. Times are in milliseconds.
class CBGMBuffer {
public:
    CBGMBuffer();
    ~CBGMBuffer();

    // `device` is null when the game has no sound. `smallVolume` is the setting "BGMSmallVolume":
    // only with it does a ducking request lower the music.
    [[nodiscard]] bool Initialize(CDSound* device, CFileJoin& source, bool smallVolume);
    void Release();

    // Stops what plays and prepares a piece without starting it.
    bool Read(std::string_view name);
    // Loads a file ahead of time for the next Read.
    bool Cache(std::string_view name);
    // Fails unless a piece is prepared; one that was stopped must be read again.
    bool Play(int fadeIn, bool loop);
    void Stop(int fadeOut);
    void Move(int step);

    void SetPause(bool pause);
    void SetVolume(int volume);
    void SetMute(bool mute);
    // Set while a voice plays.
    void SetDucking(bool duck) { mDuckingRequested = duck; }
    // Makes the next Move jump to the end of the running fade.
    void FinishFade() { mFade.RequestFinish(); }

    bool IsPlaying() const { return mPlaying; }
    bool IsLooping() const { return mLoop; }
    bool IsDucking() const { return mDuckingRequested; }
    FadeMode GetFadeMode() const { return mFade.Mode(); }
    // Of the last Read that succeeded: one that fails leaves it, though nothing is prepared then.
    const std::string& GetName() const { return mName; }
    // The attenuation that volume, ducking, fade and mute add up to.
    int GetPureVolume() const;

    bool CheckPlaying(std::string_view name) const;
    // Compares two names up to their first dots, ignoring case.
    static bool CmpFName(std::string_view a, std::string_view b);

private:
    struct CachedFile {
        std::string name;
        Bytes bytes;
    };

    void UpdateVolume();
    int DuckedVolume() const;
    void MoveDucking(int step);

    CFileJoin* mSource = nullptr;
    std::unique_ptr<SoundStream> mpStream;
    std::string mName;
    std::optional<CachedFile> mCached;

    bool mPlaying = false;
    bool mLoop = true;
    bool mMute = false;
    int mVolume = kMaxVolume;
    PauseCounter mPause;
    VolumeFade mFade;

    bool mSmallVolume = false;
    bool mDuckingRequested = false;
    int mDuckingProgress = 0;
    int mDuckedVolume = kMaxVolume;
};

}  // namespace velmira
