/*
 * Encodes painted pictures and optional sound as an MPEG-1 system stream in memory, through
 * FFmpeg. The constructor sets up the container, its output and the encoders; Encode then
 * alternates between one picture and the sound that belongs to its time, so that the muxer gets
 * both tracks in step. Both go through Send, which passes the packets that an encoder has ready to
 * the muxer, whose bytes come back through a callback that appends them to the file. Encode can
 * run only once, since it drains the encoders and moves the file out.
 */
#include "authoring/mpeg_writer.h"

#include <algorithm>
#include <cmath>

#include "authoring/check.h"
#include "platform/movie/ffmpeg.h"

namespace velmira::authoring {
namespace {

constexpr int kWriteBlockBytes = 32 * 1024;
constexpr int kPicturesPerGroup = 15;
constexpr int kBitsPerSecondPerChannel = 96000;
// What the stream declares that a player needs for its pictures.
constexpr int kPictureBufferBits = 8 * 1024 * 1024;
constexpr int kMuxDelayMicroseconds = 700000;
// Without full chroma input, the last pixel of an odd row is averaged with the first of the next.
constexpr int kConversion = SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INP;
// The colour converter may read a little past the last pixel.
constexpr size_t kSparePixels = 16;

// The frame is filled again for each picture or block of sound. The stream belongs to the format
// context, and a null codec means that the track was never opened.
struct Track {
    FfmpegPtr<AVCodecContext> codec;
    FfmpegPtr<AVFrame> frame{av_frame_alloc()};
    AVStream* stream = nullptr;
};

class MpegEncoder {
public:
    explicit MpegEncoder(const Movie& movie)
        : mMovie(movie), mPixels(size_t{1} * movie.size.width * movie.size.height + kSparePixels) {
        av_log_set_level(AV_LOG_ERROR);
        AVFormatContext* format = nullptr;
        Check(avformat_alloc_output_context2(&format, nullptr, "mpeg", nullptr) >= 0,
              "can't make a system stream");
        mpFormat.reset(format);
        // The callback gets &mFile, so the encoder must stay where it was made. No seek function
        // is given, so the muxer can only append.
        mpIo.reset(avio_alloc_context(static_cast<uint8_t*>(av_malloc(kWriteBlockBytes)),
                                      kWriteBlockBytes, 1, &mFile, nullptr, Append, nullptr));
        mpFormat->pb = mpIo.get();
        mpFormat->max_delay = kMuxDelayMicroseconds;
        OpenPictures();
        if (!movie.sound.samples.empty()) OpenSound();
    }

    Bytes Encode() {
        Check(avformat_write_header(mpFormat.get(), nullptr) >= 0, "can't start the stream");
        const Pcm& sound = mMovie.sound;
        for (int frame = 0; frame < mMovie.frameCount; ++frame) {
            AddPicture(frame);
            // Sound up to the end of this picture: at 30 pictures a second and 44100 Hz the first
            // asks for 1470 frames, which two MP2 blocks of 1152 cover. The size_t factor keeps
            // the product from overflowing an int, which would happen after 48695 pictures.
            AddSoundUpTo(size_t{1} * (frame + 1) * sound.rate / mMovie.framesPerSecond);
        }
        AddSoundUpTo(sound.Frames());
        // Packets still held in the encoders have to come out before the trailer.
        Send(mPictures, nullptr);
        if (mSound.codec) Send(mSound, nullptr);
        Check(av_write_trailer(mpFormat.get()) >= 0, "can't end the stream");
        avio_flush(mpIo.get());
        return std::move(mFile);
    }

private:
    // Newer versions of the library pass the bytes as const.
    template <typename Byte>
    static int Append(void* file, Byte* bytes, int size) {
        auto& out = *static_cast<Bytes*>(file);
        out.insert(out.end(), bytes, bytes + size);
        return size;
    }

    void OpenPictures() {
        const auto [width, height] = mMovie.size;
        AVCodecContext& codec = MakeCodec(mPictures, AV_CODEC_ID_MPEG1VIDEO);
        codec.width = mPictures.frame->width = width;
        codec.height = mPictures.frame->height = height;
        mPictures.frame->format = codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, mMovie.framesPerSecond};
        codec.gop_size = kPicturesPerGroup;
        codec.flags |= AV_CODEC_FLAG_QSCALE;
        // The library's default minimum of 2 would rule out the finest quantiser, 1.
        codec.qmin = 1;
        // Quality is in lambda units, 118 to one quantiser step, so 3 becomes 354.
        mPictures.frame->quality = codec.global_quality = mMovie.quantiser * FF_QP2LAMBDA;
        Open(mPictures);

        // This needs the stream that Open has just made, and must be in place before the header is
        // written.
        auto* buffer = reinterpret_cast<AVCPBProperties*>(av_stream_new_side_data(
            mPictures.stream, AV_PKT_DATA_CPB_PROPERTIES, sizeof(AVCPBProperties)));
        Check(buffer != nullptr, "can't declare the buffer size");
        *buffer = {};
        buffer->buffer_size = kPictureBufferBits;

        mpScaler.reset(sws_getContext(width, height, AV_PIX_FMT_0RGB32, width, height,
                                      codec.pix_fmt, kConversion, nullptr, nullptr, nullptr));
        Check(mpScaler != nullptr, "can't convert the pictures");
    }

    void OpenSound() {
        const Pcm& sound = mMovie.sound;
        AVCodecContext& codec = MakeCodec(mSound, AV_CODEC_ID_MP2);
        mSound.frame->format = codec.sample_fmt = AV_SAMPLE_FMT_S16;
        codec.sample_rate = sound.rate;
        codec.time_base = {1, sound.rate};
        codec.bit_rate = int64_t{kBitsPerSecondPerChannel} * sound.channels;
        av_channel_layout_default(&codec.ch_layout, sound.channels);
        av_channel_layout_default(&mSound.frame->ch_layout, sound.channels);
        Open(mSound);
    }

    // Only allocates: the caller has to set the codec's fields before Open, which fixes them.
    static AVCodecContext& MakeCodec(Track& track, AVCodecID id) {
        track.codec.reset(avcodec_alloc_context3(avcodec_find_encoder(id)));
        Check(track.codec && track.frame, "can't make an encoder");
        return *track.codec;
    }

    void Open(Track& track) {
        Check(avcodec_open2(track.codec.get(), nullptr, nullptr) == 0, "can't encode this format");
        // The block length is known only once the encoder is open, and av_frame_get_buffer needs
        // it to size the sound buffer. For pictures it goes by width and height.
        track.frame->nb_samples = track.codec->frame_size;
        track.stream = avformat_new_stream(mpFormat.get(), nullptr);
        Check(track.stream && av_frame_get_buffer(track.frame.get(), 0) == 0 &&
                  avcodec_parameters_from_context(track.stream->codecpar, track.codec.get()) >= 0,
              "can't add a track");
    }

    void AddPicture(int number) {
        mMovie.paint(number, std::span(mPixels).first(mPixels.size() - kSparePixels));
        AVFrame* frame = mPictures.frame.get();
        // The encoder may still hold a reference to the last picture's buffer; the frame then gets
        // a new one.
        Check(av_frame_make_writable(frame) == 0, "can't make a picture");
        const uint8_t* const planes[4] = {reinterpret_cast<const uint8_t*>(mPixels.data())};
        const int strides[4] = {frame->width * int{sizeof(uint32_t)}};
        sws_scale(mpScaler.get(), planes, strides, 0, frame->height, frame->data, frame->linesize);
        frame->pts = number;
        Send(mPictures, frame);
    }

    // Sends whole blocks until endFrame is reached, so it can run past it, and the next call goes
    // on from there. Without samples Frames() is 0 and the loop never touches the unopened track.
    void AddSoundUpTo(size_t endFrame) {
        const Pcm& sound = mMovie.sound;
        AVFrame* frame = mSound.frame.get();
        for (; mSoundFrames < std::min(endFrame, sound.Frames());
             mSoundFrames += frame->nb_samples) {
            Check(av_frame_make_writable(frame) == 0, "can't make a block of sound");
            size_t at = mSoundFrames * sound.channels;
            for (int16_t& sample : std::span(reinterpret_cast<int16_t*>(frame->data[0]),
                                             size_t{1} * frame->nb_samples * sound.channels)) {
                // The last block is filled up with silence.
                const float value = at < sound.samples.size() ? sound.samples[at++] : 0;
                // Clamping comes first, since a louder sample wouldn't fit 16 bits; 0.5 becomes
                // 16384.
                sample =
                    static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * INT16_MAX));
            }
            frame->pts = static_cast<int64_t>(mSoundFrames);
            Send(mSound, frame);
        }
    }

    // No frame flushes the encoder.
    void Send(Track& track, const AVFrame* frame) {
        Check(avcodec_send_frame(track.codec.get(), frame) == 0, "can't encode");
        while (avcodec_receive_packet(track.codec.get(), mpPacket.get()) == 0) {
            // The muxer counts in 1/90000 s, so picture 1 at 30 a second becomes 3000.
            av_packet_rescale_ts(mpPacket.get(), track.codec->time_base, track.stream->time_base);
            mpPacket->stream_index = track.stream->index;
            // This takes over the packet's data and leaves it blank for the next round.
            Check(av_interleaved_write_frame(mpFormat.get(), mpPacket.get()) == 0,
                  "can't write a packet");
        }
    }

    const Movie& mMovie;
    std::vector<uint32_t> mPixels;
    Bytes mFile;
    size_t mSoundFrames = 0;
    // Members are destroyed in reverse order: mpFormat, which points to mpIo, goes first, and
    // mFile, which mpIo writes to, outlasts both.
    FfmpegPtr<AVIOContext> mpIo;
    FfmpegPtr<AVFormatContext> mpFormat;
    FfmpegPtr<AVPacket> mpPacket{av_packet_alloc()};
    FfmpegPtr<SwsContext> mpScaler;
    Track mPictures;
    Track mSound;
};

}  // namespace

Bytes WriteMpeg(const Movie& movie) {
    Check(movie.size.width > 0 && movie.size.height > 0 && movie.frameCount > 0 && movie.paint,
          "can't make a movie without pictures");
    return MpegEncoder(movie).Encode();
}

}  // namespace velmira::authoring
