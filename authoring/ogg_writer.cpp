/*
 * Encodes interleaved samples as an Ogg Vorbis file in memory. Vorbis gathers the samples into
 * blocks and turns those into packets, and Ogg packs the packets into pages that are appended to
 * the file. The header packets go in first, from the constructor; sound is then added in pieces,
 * and Finish, called once, ends the stream and moves the file out.
 */
#include "authoring/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace velmira::authoring {
namespace {

// A fixed number keeps the output the same from run to run.
constexpr int kSerialNumber = 1;
constexpr size_t kBlockFrames = 4096;

class VorbisEncoder {
public:
    VorbisEncoder(const Pcm& sound, float quality) {
        vorbis_info_init(&mInfo);
        if (vorbis_encode_init_vbr(&mInfo, sound.channels, sound.rate, quality) != 0) {
            // The destructor doesn't run when the constructor throws, so mInfo is cleared here.
            vorbis_info_clear(&mInfo);
            throw std::invalid_argument("Vorbis can't encode this rate, channel count or quality");
        }
        vorbis_analysis_init(&mState, &mInfo);
        vorbis_block_init(&mState, &mBlock);
        ogg_stream_init(&mStream, kSerialNumber);
        WriteHeaders();
    }

    // The library's structures own memory and point to one another, so a plain copy would free it
    // twice.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    ~VorbisEncoder() {
        ogg_stream_clear(&mStream);
        vorbis_block_clear(&mBlock);
        vorbis_dsp_clear(&mState);
        vorbis_info_clear(&mInfo);
    }

    // The count must be above 0, since 0 tells Vorbis that the sound has ended. Vorbis wants a
    // separate array for each channel, so the interleaved samples are dealt out.
    void Add(const float* samples, int frames) {
        float** channels = vorbis_analysis_buffer(&mState, frames);
        for (int frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < mInfo.channels; ++channel) {
                channels[channel][frame] = *samples++;
            }
        }
        Encode(frames);
    }

    Bytes Finish() {
        Encode(0);
        WritePages(ogg_stream_flush);
        return std::move(mFile);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&mState, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&mStream, &header);
        vorbis_comment_clear(&comment);
        // The sound has to start on a page of its own.
        WritePages(ogg_stream_flush);
    }

    void Encode(int frames) {
        vorbis_analysis_wrote(&mState, frames);
        while (vorbis_analysis_blockout(&mState, &mBlock) == 1) {
            vorbis_analysis(&mBlock, nullptr);
            vorbis_bitrate_addblock(&mBlock);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&mState, &packet) == 1) {
                ogg_stream_packetin(&mStream, &packet);
                // ogg_stream_pageout gives only pages that are full enough; the rest waits for
                // Finish to flush it.
                WritePages(ogg_stream_pageout);
            }
        }
    }

    void WritePages(int (*takePage)(ogg_stream_state*, ogg_page*)) {
        ogg_page page;
        while (takePage(&mStream, &page) != 0) {
            mFile.insert(mFile.end(), page.header, page.header + page.header_len);
            mFile.insert(mFile.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info mInfo;
    vorbis_dsp_state mState;
    vorbis_block mBlock;
    ogg_stream_state mStream;
    Bytes mFile;
};

}  // namespace

Bytes WriteOgg(const Pcm& sound, float quality) {
    VorbisEncoder encoder(sound, quality);
    // 10000 frames go in as 4096, 4096 and 1808. An empty sound skips the loop and leaves the
    // headers and the end of the stream.
    for (size_t frame = 0; frame < sound.Frames(); frame += kBlockFrames) {
        encoder.Add(&sound.samples[frame * sound.channels],
                    static_cast<int>(std::min(kBlockFrames, sound.Frames() - frame)));
    }
    return encoder.Finish();
}

}  // namespace velmira::authoring
