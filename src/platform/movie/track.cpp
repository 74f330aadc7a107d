/*
 * Decodes one track of an MPEG system stream with FFmpeg, which reads the ByteStream through
 * ReadBytes and SeekBytes. Next moves data from the demuxer to the decoder until a frame comes
 * out, and the derived classes convert that frame. Time stamps, frame sizes and conversions are
 * valid only after Next has returned true, and for that frame alone. Tracks on the same stream
 * keep their own positions but share its pointer, so they mustn't read at the same time.
 */
#include "platform/movie/track.h"

#include "platform/byte_stream.h"
#include "platform/mixer.h"

namespace velmira {
namespace {

constexpr int kFirstSoundId = 0x1C0;
constexpr int kLastSoundId = 0x1DF;
constexpr int kFirstPictureId = 0x1E0;
constexpr int kLastPictureId = 0x1EF;

constexpr int kReadBlockBytes = 32 * 1024;
// A track with no frame in this many bytes is over, which keeps every search for one short.
constexpr int64_t kMaxBytesBetweenFrames = 8 * 1024 * 1024;

constexpr double kUsualFramesPerSecond = 30;
// The vector converters write whole groups of this many pixels.
constexpr size_t kPixelGroup = 16;
constexpr uint32_t kBlack = 0xFF000000;

}  // namespace

MovieTrack::MovieTrack(ByteStream& stream, AVCodecID codec, int firstId, int lastId)
    : mStream(stream),
      mFirstId(firstId),
      mLastId(lastId),
      mpPacket(av_packet_alloc()),
      mpFrame(av_frame_alloc()) {
    // This holds for the whole process, not just for this track.
    av_log_set_level(AV_LOG_QUIET);
    // If any step fails, mOpen stays false and Next returns false at once.
    mOpen = mpPacket && mpFrame && OpenDemuxer() && OpenCodec(codec);
}

// The demuxer and the decoders are named here and never guessed from the data, so that a crafted
// file can't reach any other.
bool MovieTrack::OpenDemuxer() {
    const AVInputFormat* demuxer = av_find_input_format("mpeg");
    auto* block = static_cast<uint8_t*>(av_malloc(kReadBlockBytes));
    if (!demuxer || !block) {
        av_free(block);
        return false;
    }
    // Once it is made, the context owns the block.
    mpIo.reset(avio_alloc_context(block, kReadBlockBytes, 0, this, ReadBytes, nullptr, SeekBytes));
    if (!mpIo) {
        av_free(block);
        return false;
    }
    AVFormatContext* format = avformat_alloc_context();
    if (!format) return false;
    format->pb = mpIo.get();
    format->video_codec_id = AV_CODEC_ID_MPEG1VIDEO;
    format->audio_codec_id = AV_CODEC_ID_MP2;
    const bool opened = avformat_open_input(&format, "", demuxer, nullptr) == 0;
    // A failed avformat_open_input has already freed the context and nulled the pointer, so
    // mpFormat may take it over only now.
    mpFormat.reset(format);
    return opened;
}

// The decoder gets no parameters from the demuxer, because both formats carry them in their own
// headers.
bool MovieTrack::OpenCodec(AVCodecID id) {
    const AVCodec* decoder = avcodec_find_decoder(id);
    mpCodec.reset(avcodec_alloc_context3(decoder));
    return decoder && mpCodec && avcodec_open2(mpCodec.get(), decoder, nullptr) == 0;
}

int MovieTrack::ReadBytes(void* self, uint8_t* out, int size) {
    MovieTrack& track = *static_cast<MovieTrack*>(self);
    // Running out of the byte allowance looks like a normal end. Only a read that yields nothing
    // before the stream's end sets mFailed.
    if (track.mPosition >= track.mStream.Size() ||
        track.mBytesSinceFrame > kMaxBytesBetweenFrames) {
        return AVERROR_EOF;
    }
    // Another track may have moved the shared pointer since the last read.
    track.mStream.SetPointer(track.mPosition);
    const auto count = static_cast<int>(track.mStream.Read({out, static_cast<size_t>(size)}));
    if (count == 0) {
        track.mFailed = true;
        return AVERROR_EOF;
    }
    track.mPosition += count;
    track.mBytesSinceFrame += count;
    return count;
}

int64_t MovieTrack::SeekBytes(void* self, int64_t offset, int origin) {
    MovieTrack& track = *static_cast<MovieTrack*>(self);
    // FFmpeg asks for the size through the same callback. For anything else, mPosition changes
    // only when the stream accepts the new place.
    if (origin == AVSEEK_SIZE) return track.mStream.Size();
    if (origin != SEEK_SET || !track.mStream.SetPointer(offset)) return AVERROR(EINVAL);
    return track.mPosition = offset;
}

// The first track with an id in range is kept for good. If 0x1C0, 0x1E0 and 0x1E1 turn up in that
// order, a picture track passes over the first, keeps the second and discards the third.
bool MovieTrack::ReadPacket() {
    while (av_read_frame(mpFormat.get(), mpPacket.get()) >= 0) {
        AVStream* track = mpFormat->streams[mpPacket->stream_index];
        if (!mTrack && track->id >= mFirstId && track->id <= mLastId) mTrack = track;
        if (track == mTrack) return true;
        track->discard = AVDISCARD_ALL;
        av_packet_unref(mpPacket.get());
    }
    return false;
}

// Asks the decoder for a frame before feeding it, since a packet may yield several frames or none.
// Errors from a damaged packet aren't told apart from a need for more data: either way the next
// packet follows.
bool MovieTrack::Next() {
    while (mOpen) {
        if (avcodec_receive_frame(mpCodec.get(), mpFrame.get()) == 0) {
            mBytesSinceFrame = 0;
            return true;
        }
        if (mDraining) break;
        mDraining = !ReadPacket();
        // The null packet makes the decoder give out the frames it still holds. mDraining stays
        // set, so once those are gone every later call returns false.
        avcodec_send_packet(mpCodec.get(), mDraining ? nullptr : mpPacket.get());
        av_packet_unref(mpPacket.get());
    }
    return false;
}

std::optional<double> MovieTrack::TimeStamp() const {
    if (mpFrame->best_effort_timestamp == AV_NOPTS_VALUE) return std::nullopt;
    // The time base is the length of a tick in seconds: at 1/90000, a stamp of 45000 is 500 ms.
    return 1000 * av_q2d(mTrack->time_base) * static_cast<double>(mpFrame->best_effort_timestamp);
}

PictureTrack::PictureTrack(ByteStream& stream)
    : MovieTrack(stream, AV_CODEC_ID_MPEG1VIDEO, kFirstPictureId, kLastPictureId) {}

// A rate of 25/1 gives 40 ms. When the decoder knows no rate, the usual one gives about 33.3 ms.
double PictureTrack::FrameMs() const {
    const AVRational rate = Codec().framerate;
    return 1000 / (rate.num > 0 && rate.den > 0 ? av_q2d(rate) : kUsualFramesPerSecond);
}

void PictureTrack::Convert(Size size, MovieFrame& out) {
    out.size = size;
    // Leaves 1 to 16 spare pixels in each row: widths of 320 and 330 both get a stride of 336.
    out.stride = (size.width / kPixelGroup + 1) * kPixelGroup;
    out.pixels.resize(out.stride * size.height, kBlack);

    const AVFrame& frame = Frame();
    // The call either returns the old scaler or frees it and makes another, so ownership is given
    // up before it and taken back after.
    mpScaler.reset(sws_getCachedContext(
        mpScaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        size.width, size.height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (mpScaler) {
        uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(out.pixels.data())};
        const int strides[4] = {static_cast<int>(out.stride * sizeof(uint32_t))};
        sws_scale(mpScaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    }
}

SoundTrack::SoundTrack(ByteStream& stream)
    : MovieTrack(stream, AV_CODEC_ID_MP2, kFirstSoundId, kLastSoundId), mpResampler(swr_alloc()) {}

// The resampler sets itself up from the two frames on its first use. `out` is left alone on
// failure.
bool SoundTrack::Convert(std::vector<int16_t>& out) {
    const FfmpegPtr<AVFrame> converted(av_frame_alloc());
    if (!converted || !mpResampler) return false;
    // The channels are kept, because the resampler would make a mono track 3 dB quieter.
    const int channels = Frame().ch_layout.nb_channels;
    av_channel_layout_copy(&converted->ch_layout, &Frame().ch_layout);
    converted->sample_rate = kMixRate;
    converted->format = AV_SAMPLE_FMT_S16;
    if (swr_convert_frame(mpResampler.get(), converted.get(), &Frame()) < 0) {
        // The format has changed on the way; a closed resampler sets itself up afresh.
        swr_close(mpResampler.get());
        if (swr_convert_frame(mpResampler.get(), converted.get(), &Frame()) < 0) return false;
    }
    const auto* samples = reinterpret_cast<const int16_t*>(converted->data[0]);
    out.clear();
    for (int frame = 0; frame < converted->nb_samples; ++frame, samples += channels) {
        out.push_back(samples[0]);
        // The last channel is the right one in stereo and the only one in mono, where both sides
        // get the same sample.
        out.push_back(samples[channels - 1]);
    }
    return true;
}

}  // namespace velmira
