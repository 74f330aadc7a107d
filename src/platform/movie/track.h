#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/movie/ffmpeg.h"
#include "platform/movie_decoder.h"

namespace velmira {

// Decodes the first picture track or the first sound track of a system stream. Each track reads the
// stream on its own, so neither has to queue packets for the other.
class MovieTrack {
public:
    MovieTrack(const MovieTrack&) = delete;
    MovieTrack& operator=(const MovieTrack&) = delete;

    // Decodes the next frame, passing over damaged ones. False at the end.
    bool Next();
    // Whether the end came early because the stream couldn't be read.
    bool Failed() const { return mFailed; }
    // The current frame's time stamp in milliseconds, if it has one.
    std::optional<double> TimeStamp() const;

protected:
    // `firstId` and `lastId` are the start codes that this kind of track may have.
    MovieTrack(ByteStream& stream, AVCodecID codec, int firstId, int lastId);
    ~MovieTrack() = default;

    const AVFrame& Frame() const { return *mpFrame; }
    const AVCodecContext& Codec() const { return *mpCodec; }

private:
    static int ReadBytes(void* self, uint8_t* out, int size);
    static int64_t SeekBytes(void* self, int64_t offset, int origin);

    bool OpenDemuxer();
    bool OpenCodec(AVCodecID id);
    bool ReadPacket();

    ByteStream& mStream;
    const int mFirstId;
    const int mLastId;
    int64_t mPosition = 0;
    int64_t mBytesSinceFrame = 0;
    AVStream* mTrack = nullptr;
    bool mOpen = false;
    bool mDraining = false;
    bool mFailed = false;

    FfmpegPtr<AVIOContext> mpIo;
    FfmpegPtr<AVFormatContext> mpFormat;
    FfmpegPtr<AVCodecContext> mpCodec;
    FfmpegPtr<AVPacket> mpPacket;
    FfmpegPtr<AVFrame> mpFrame;
};

class PictureTrack final : public MovieTrack {
public:
    explicit PictureTrack(ByteStream& stream);

    Size FrameSize() const { return {Frame().width, Frame().height}; }
    double FrameMs() const;
    // Converts the current frame and stretches it to `size`.
    void Convert(Size size, MovieFrame& out);

private:
    FfmpegPtr<SwsContext> mpScaler;
};

class SoundTrack final : public MovieTrack {
public:
    explicit SoundTrack(ByteStream& stream);

    // Converts the current frame to the mixer's format. False when that is impossible.
    bool Convert(std::vector<int16_t>& out);

private:
    FfmpegPtr<SwrContext> mpResampler;
};

}  // namespace velmira
