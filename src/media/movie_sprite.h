#pragma once

#include <memory>
#include <string_view>

#include "graphics/sprite.h"
#include "media/pause_counter.h"

namespace velmira {

class CFileJoin;
class CGrabRenderer;
class Clock;
class MovieDecoder;

// A sprite whose pixels are the current frame of a silent movie, which runs by the clock.
class CDIBMovie final : public CDIBSprite {
public:
    CDIBMovie();
    ~CDIBMovie() override;

    // What the sprite cache calls for the name of a movie. Null when it can't be played.
    [[nodiscard]] static std::unique_ptr<CDIBMovie> Make(Clock& clock, CFileJoin& data,
                                                         std::string_view name);

    [[nodiscard]] bool Initialize(Clock& clock, CFileJoin& data);
    void Release() override;
    std::string_view GetClsName() const override { return "CDIBMovie"; }

    // Loads the movie, starts it and shows its first frame.
    [[nodiscard]] bool Read(std::string_view name);
    // Shows the newest frame. Does nothing more until ClearMoved, so that a movie on several layers
    // advances once.
    void Move(int step);
    void ClearMoved() { mMoved = false; }
    void Stop();

    void SetPause(bool pause);
    bool IsPaused() const { return mPause.IsPaused(); }
    bool IsPlaying() const { return mPlaying; }

    // 1 is the normal speed. A rate of 0 or less is stored but leaves the speed as it is.
    void SetRate(float rate);
    // 0 until a rate is set.
    float GetRate() const { return mRate; }
    // Starts over, and will do so `count` more times; for ever when that is negative.
    void SetLoop(int count);

private:
    [[nodiscard]] bool Setup(Bytes image);
    void Cleanup();
    void OnComplete();

    Clock* mClock = nullptr;
    CFileJoin* mData = nullptr;
    std::unique_ptr<CGrabRenderer> mpRenderer;
    std::unique_ptr<MovieDecoder> mpDecoder;

    bool mMoved = false;
    bool mPlaying = false;
    PauseCounter mPause;
    float mRate = 0;
    // Negative for a movie that repeats for ever.
    int mLoopsLeft = 0;
};

}  // namespace velmira
