#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/byte_stream.h"
#include "platform/sound_buffer.h"

struct OggVorbis_File;

namespace velmira {

// An Ogg Vorbis decoder together with the bytes that it reads.
class OggSource {
public:
    enum class Outcome { Filled, Ended, Failed };

    struct Decoded {
        Outcome outcome = Outcome::Filled;
        size_t samples = 0;
    };

    // Null unless the bytes start with "OggS" and hold Vorbis sound that a buffer can play.
    [[nodiscard]] static std::unique_ptr<OggSource> Open(std::unique_ptr<ByteStream> bytes);
    ~OggSource();

    SoundFormat Format() const { return mFormat; }
    // The length that the file claims.
    int64_t Frames() const;

    // Fills `out`, with silence after the samples when it ends or fails first. With `loop` the
    // first sample follows straight on the last.
    Decoded Decode(std::span<int16_t> out, bool loop);
    void Rewind();

private:
    explicit OggSource(std::unique_ptr<ByteStream> bytes);

    long ReadSome(std::span<int16_t> out);

    std::unique_ptr<ByteStream> mpBytes;
    std::unique_ptr<OggVorbis_File> mpDecoder;
    SoundFormat mFormat;
    bool mBroken = false;
};

}  // namespace velmira
