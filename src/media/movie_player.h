#pragma once

#include <memory>
#include <string_view>

#include "media/pause_counter.h"

namespace velmira {

class ByteStream;
class CDIBImage;
class CDSound;
class CFileJoin;
class CGrabD3DRenderer;
class Clock;
class MovieDecoder;
class Surface;

// Plays one movie over the whole window, with sound, reading it in place from its file. While it
// plays, the frame loop presents with Draw instead of the back buffer.
class CVideoPlayer {
public:
    CVideoPlayer();
    ~CVideoPlayer();

    // `device` is null when the game has no sound; movies then play silently.
    [[nodiscard]] bool Initialize(Clock& clock, CFileJoin& data, CDSound* device);

    // A name that isn't in the data source is looked for below the current folder. Only grab
    // mode keeps an end frame; in window mode it stays black.
    [[nodiscard]] bool Play(std::string_view name, bool grab);
    void Move(int step);
    // Sleeps on the clock until the next frame is due and shows it. That paces the frame loop, in
    // either mode and also while paused; no call waits longer than about a tenth of a second.
    void Draw(Surface& window);
    // Shows the frame that Draw showed last again, for a window that must be painted anew.
    void Redraw(Surface& window) const;
    void Stop();
    void Cleanup();

    void SetPause(bool pause);
    // The volume is 0 until it is set.
    void SetVolume(int volume);

    bool IsPlaying() const { return mPlaying; }
    bool IsFinished() const { return mFinished; }
    bool IsPaused() const { return mPause.IsPaused(); }
    // 800x600: the frame shown when the movie was last paused or stopped.
    CDIBImage& GetEndFrame() { return *mpEndFrame; }

private:
    [[nodiscard]] bool Setup(std::unique_ptr<ByteStream> stream);
    void UpdateEndFrame();

    Clock* mClock = nullptr;
    CFileJoin* mData = nullptr;
    CDSound* mDevice = nullptr;
    std::unique_ptr<CDIBImage> mpEndFrame;
    std::unique_ptr<CGrabD3DRenderer> mpRenderer;
    std::unique_ptr<MovieDecoder> mpDecoder;

    bool mGrab = false;
    bool mPlaying = false;
    bool mFinished = false;
    int mVolume = 0;
    PauseCounter mPause;
};

}  // namespace velmira
