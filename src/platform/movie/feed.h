#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/movie/track.h"

namespace velmira {

// One run through a movie: a thread that keeps a few pictures and a second of sound decoded ahead
// of the movie's time, and otherwise sleeps. Times are milliseconds from the first picture.
class MovieFeed {
public:
    // The sound buffer must be a ring at least this long.
    static constexpr int kSoundRingSeconds = 2;

    // Decodes the first picture. `sound`, if any, is in the mixer's format.
    MovieFeed(ByteStream& stream, SoundBuffer* sound);
    ~MovieFeed();

    // Nothing for a stream without pictures. Only to be asked before Start.
    std::optional<Size> PictureSize() const;
    // Hands over the first picture and starts the thread.
    void Start(Size frameSize, MovieRenderer& renderer);

    // Moves on to `time` and hands over the newest picture that is due.
    MovieState Deliver(double time, MovieRenderer& renderer, Clock& clock);
    double NextFrameTime() const;

private:
    struct Picture {
        double time = 0;
        MovieFrame frame;
    };

    void OpenSound(std::optional<double> firstPictureStamp);
    void Work();
    bool WantsSound() const;
    bool WantsPicture();
    bool HasCaughtUp() const;
    void DecodeSound(std::unique_lock<std::mutex>& lock);
    void DecodePicture(std::unique_lock<std::mutex>& lock);
    void RecycleOldest();
    double SoundTime() const;

    // The thread's own, once it runs.
    ByteStream& mStream;
    PictureTrack mPictures;
    std::optional<SoundTrack> mSoundTrack;
    SoundBuffer* const mSound;
    std::vector<int16_t> mSamples;

    const bool mHasPicture;
    Size mFrameSize;
    double mFrameMs = 0;
    double mShownTime = 0;

    std::mutex mMutex;
    std::condition_variable mDemand;
    std::condition_variable mProgress;
    double mTime = 0;
    std::deque<Picture> mReady;
    std::vector<MovieFrame> mPool;
    int64_t mPictureCount = 0;
    // Negative while sound that precedes the first picture is passed over.
    int64_t mSoundFrames = 0;
    bool mPicturesEnded = false;
    bool mSoundEnded = true;
    bool mFailed = false;
    bool mQuit = false;
    std::thread mThread;
};

}  // namespace velmira
