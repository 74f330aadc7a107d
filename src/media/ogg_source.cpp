/*
 * Decodes Ogg Vorbis into 16-bit samples with the vorbisfile library, which reads a ByteStream
 * through the callbacks here. Open checks the first bytes, sets up the decoder and stores the
 * format; Decode then fills blocks by way of ReadSome and Rewind. Those two share mBroken: once it
 * is set, neither calls the library again.
 */
#include "media/ogg_source.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>

#include "base/bytes.h"
#include "base/numeric.h"

namespace velmira {
namespace {

constexpr std::string_view kCapturePattern = "OggS";
// Samples are written straight into int16_t memory, so they need the machine's own byte order.
constexpr int kBigEndian = std::endian::native == std::endian::big;
constexpr int kSigned = 1;
constexpr int kCurrentLink = -1;
constexpr int kAllLinks = -1;

ByteStream& StreamOf(void* source) {
    return *static_cast<ByteStream*>(source);
}

size_t OggCallbackRead(void* out, size_t itemSize, size_t itemCount, void* source) {
    const size_t bytes = StreamOf(source).Read({static_cast<uint8_t*>(out), itemSize * itemCount});
    // Counts whole items, as fread does. The test for 0 also keeps an item size of 0 from becoming
    // the divisor.
    return bytes == 0 ? 0 : bytes / itemSize;
}

int OggCallbackSeek(void* source, ogg_int64_t offset, int origin) {
    ByteStream& stream = StreamOf(source);
    const int64_t base = origin == SEEK_SET   ? 0
                         : origin == SEEK_END ? stream.Size()
                                              : stream.Position();
    // Bounding the offset by the size first keeps the sum from overflowing. In a stream of 1000
    // bytes, SEEK_END with -100 goes to 900.
    return offset <= stream.Size() && stream.SetPointer(base + offset) ? 0 : -1;
}

// The bytes are closed by their owner.
int OggCallbackClose(void*) {
    return 0;
}

long OggCallbackFell(void* source) {
    return StreamOf(source).Position();
}

bool StartsWithCapturePattern(ByteStream& bytes) {
    std::array<uint8_t, kCapturePattern.size()> start{};
    bytes.Read(start);
    // The array starts as zeros, so a stream shorter than the pattern can't match. After a match
    // the position goes back to 0, where the library has to begin.
    return AsText(start) == kCapturePattern && bytes.SetPointer(0);
}

}  // namespace

std::unique_ptr<OggSource> OggSource::Open(std::unique_ptr<ByteStream> bytes) {
    if (!StartsWithCapturePattern(*bytes)) return nullptr;
    std::unique_ptr<OggSource> source(new OggSource(std::move(bytes)));
    if (ov_open_callbacks(source->mpBytes.get(), source->mpDecoder.get(), nullptr, 0,
                          {OggCallbackRead, OggCallbackSeek, OggCallbackClose, OggCallbackFell})) {
        return nullptr;
    }
    const vorbis_info& info = *ov_info(source->mpDecoder.get(), kCurrentLink);
    source->mFormat = {Saturate<int>(info.rate), info.channels};
    return SoundBuffer::Supports(source->mFormat) ? std::move(source) : nullptr;
}

OggSource::OggSource(std::unique_ptr<ByteStream> bytes)
    : mpBytes(std::move(bytes)), mpDecoder(std::make_unique<OggVorbis_File>()) {}

OggSource::~OggSource() {
    // The library holds a raw pointer to the bytes, so it is cleared here, before the members are
    // destroyed.
    ov_clear(mpDecoder.get());
}

int64_t OggSource::Frames() const {
    // The library reports an error as a negative number, which becomes a length of 0.
    return std::max<int64_t>(ov_pcm_total(mpDecoder.get(), kAllLinks), 0);
}

OggSource::Decoded OggSource::Decode(std::span<int16_t> out, bool loop) {
    Decoded decoded;
    // Reaching the end twice in a row means that there is nothing to loop.
    bool justRewound = false;
    while (decoded.samples < out.size() && decoded.outcome == Outcome::Filled) {
        const std::span rest = out.subspan(decoded.samples);
        // One call may deliver less than was asked for, so the loop goes on behind what it has.
        // 4096 bytes add 2048 samples.
        const long bytes = ReadSome(rest);
        if (bytes > 0) {
            decoded.samples += bytes / sizeof(int16_t);
            justRewound = false;
        } else if (bytes == 0 && loop && !justRewound) {
            // If rewinding fails, mBroken makes the next ReadSome return an error, and the outcome
            // is Failed instead of Ended.
            Rewind();
            justRewound = true;
        } else {
            std::ranges::fill(rest, 0);
            // A hole also ends this call as Failed, but a later call can go on behind it.
            decoded.outcome = bytes == 0 ? Outcome::Ended : Outcome::Failed;
        }
    }
    return decoded;
}

// Only a hole in the data can be read past. After any other error the library may be left half set
// up, and would crash if it were asked again.
long OggSource::ReadSome(std::span<int16_t> out) {
    if (mBroken) return OV_EFAULT;
    const long bytes =
        ov_read(mpDecoder.get(), reinterpret_cast<char*>(out.data()),
                Saturate<int>(out.size_bytes()), kBigEndian, sizeof(int16_t), kSigned, nullptr);
    mBroken = bytes < 0 && bytes != OV_HOLE;
    return bytes;
}

void OggSource::Rewind() {
    // Keeps an earlier failure and then skips the seek, so rewinding can't revive a broken
    // decoder.
    mBroken = mBroken || ov_raw_seek(mpDecoder.get(), 0) != 0;
}

}  // namespace velmira
