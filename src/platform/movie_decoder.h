#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/geometry.h"

namespace velmira {

class ByteStream;
class Clock;
class Mixer;
class MovieFeed;
class SoundBuffer;

// One decoded picture: opaque 0xAARRGGBB pixels, top row first.
struct MovieFrame {
    Size size;
    size_t stride = 0;
    std::vector<uint32_t> pixels;

    std::span<const uint32_t> Row(int y) const {
        return std::span(pixels).subspan(y * stride, size.width);
    }
};

// Receives a movie's pictures, on the thread that calls the decoder.
class MovieRenderer {
public:
    virtual ~MovieRenderer() = default;

    // Whether pictures of this size can be shown.
    virtual bool CheckMediaType(Size size) const = 0;
    // Announces the movie's size, and returns the size to which its frames are to be stretched.
    virtual Size SetMediaType(Size size) = 0;
    // Takes the frame that is due by swapping it for the one before, whose memory is used again.
    virtual void DoRenderSample(MovieFrame& frame) = 0;
};

enum class MovieState { Running, Complete, Aborted };

// Plays an MPEG-1 system stream. A thread decodes a little ahead; what is shown and when depends on
// the clock alone, and the sound is kept in step with it.
class MovieDecoder {
public:
    // Returns a paused movie whose first frame the renderer already has, or null when the stream
    // holds no picture. Without a mixer the sound is not decoded.
    [[nodiscard]] static std::unique_ptr<MovieDecoder> Open(std::unique_ptr<ByteStream> stream,
                                                            MovieRenderer& renderer, Clock& clock,
                                                            Mixer* mixer);
    ~MovieDecoder();

    void Run();
    void Pause();
    // Goes back to the first frame, paused or running as before.
    void Rewind();
    // Rates of 0 or less are ignored.
    void SetRate(double rate);
    void SetVolume(int attenuation);

    // Hands the renderer the frame that is due, if it is a new one. Waits for a decoder that has
    // fallen behind, but only for a few milliseconds of the clock.
    MovieState Poll();
    // Sleeps on the clock until the next frame is due, `limitMs` at most, and then polls.
    void WaitForFrame(int limitMs);

private:
    MovieDecoder(std::unique_ptr<ByteStream> stream, MovieRenderer& renderer, Clock& clock);

    void AdvanceTime();
    void KeepSoundInStep();

    std::unique_ptr<ByteStream> mpStream;
    MovieRenderer& mRenderer;
    Clock& mClock;
    Size mFrameSize;
    std::unique_ptr<SoundBuffer> mpSound;
    std::unique_ptr<MovieFeed> mpFeed;

    bool mRunning = false;
    double mRate = 1;
    // How far into the movie it was, in milliseconds, when the clock read mClockTime.
    double mTime = 0;
    uint32_t mClockTime = 0;
};

}  // namespace velmira
