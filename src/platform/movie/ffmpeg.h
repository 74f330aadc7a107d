/*
 * Lets unique_ptr own FFmpeg objects by choosing the release call from the pointer's type.
 * Functions that null the caller's pointer get the address of the parameter, a copy.
 */
#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace velmira {

struct FfmpegDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }

    void operator()(AVFormatContext* format) const {
        // A context without a demuxer was never opened and is just freed.
        if (format->iformat) {
            avformat_close_input(&format);
        } else {
            avformat_free_context(format);
        }
    }

    void operator()(AVIOContext* io) const {
        // Freeing the context leaves its buffer behind. FFmpeg may have replaced the buffer, so
        // the context's current pointer counts.
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};

template <typename T>
using FfmpegPtr = std::unique_ptr<T, FfmpegDeleter>;

}  // namespace velmira
