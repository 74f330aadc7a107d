#include "platform/cursor_file.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace velmira {
namespace {

constexpr int kMaxSide = 256;
constexpr uint32_t kOpaque = 0xFF000000;
constexpr size_t kTagSize = 4;

enum class FileKind { Icon = 1, Cursor = 2 };

// The rows of a bitmap as a file holds them: bottom-up, each padded to four bytes.
class Plane {
public:
    Plane(ByteReader& in, Size size, int bits)
        : mBits(bits),
          mStride((size.width * bits + 31) / 32 * 4),
          mHeight(size.height),
          mBytes(in.Take(mStride * mHeight)) {}

    uint32_t At(int x, int y) const {
        const ByteView pixel = mBytes.subspan((mHeight - 1 - y) * mStride + x * mBits / 8);
        if (mBits < 8) return pixel[0] >> (8 - mBits - x * mBits % 8) & ((1 << mBits) - 1);
        uint32_t value = 0;
        for (int byte = 0; byte < mBits / 8; ++byte) value |= uint32_t{pixel[byte]} << 8 * byte;
        return value;
    }

private:
    int mBits;
    size_t mStride;
    size_t mHeight;
    ByteView mBytes;
};

// Where the mask is set, black lets the desktop through and any other colour would invert it. A
// cursor can't invert here, so those pixels become black.
void ApplyMask(CursorImage& image, const Plane& mask) {
    auto pixel = image.pixels.begin();
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x, ++pixel) {
            if (mask.At(x, y) == 0) {
                *pixel |= kOpaque;
            } else if (*pixel != 0) {
                *pixel = kOpaque;
            }
        }
    }
}

CursorImage ReadBitmap(ByteReader& in) {
    constexpr size_t kFieldsBeforeColourCount = 12;
    const size_t start = in.Position();
    const uint32_t headerSize = in.U32();
    CursorImage image;
    image.size.width = in.I32();
    image.size.height = in.I32() / 2;  // the height counts the colours and the mask
    in.Skip(sizeof(uint16_t));         // planes
    const int bits = in.U16();
    Require(in.U32() == 0, "the bitmap is compressed");
    in.Skip(kFieldsBeforeColourCount);
    const uint32_t colourCount = in.U32();
    Require(image.size.width > 0 && image.size.width <= kMaxSide);
    Require(image.size.height > 0 && image.size.height <= kMaxSide);
    Require(bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32);

    in.Seek(start + headerSize);
    std::vector<uint32_t> palette(bits <= 8 ? 1 << bits : 0);
    const size_t used = colourCount == 0 ? palette.size() : colourCount;
    Require(used <= palette.size());
    for (size_t i = 0; i < used; ++i) palette[i] = in.U32() & ~kOpaque;

    const Plane colours(in, image.size, bits);
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            const uint32_t value = colours.At(x, y);
            image.pixels.push_back(palette.empty() ? value : palette[value]);
        }
    }
    const bool hasAlpha = std::ranges::any_of(image.pixels, [](uint32_t p) { return p & kOpaque; });
    if (!hasAlpha) ApplyMask(image, Plane(in, image.size, 1));
    return image;
}

CursorImage ReadStillCursor(ByteView file) {
    constexpr size_t kFieldsBeforeHotSpot = 4;
    ByteReader in(file);
    Require(in.U16() == 0);
    const FileKind kind{in.U16()};
    Require(kind == FileKind::Icon || kind == FileKind::Cursor);
    Require(in.U16() > 0, "the file holds no image");
    in.Skip(kFieldsBeforeHotSpot);
    const Point hotSpot{in.U16(), in.U16()};
    in.Skip(sizeof(uint32_t));  // the image's length
    in.Seek(in.U32());

    CursorImage image = ReadBitmap(in);
    const auto [width, height] = image.size;
    image.hotSpot = kind == FileKind::Icon
                        ? Point{width / 2, height / 2}
                        : Point{std::min(hotSpot.x, width - 1), std::min(hotSpot.y, height - 1)};
    return image;
}

// RIFF: a tag, a length, and that many bytes, padded to an even number.
struct Chunk {
    std::string_view tag;
    ByteView contents;
};

Chunk ReadChunk(ByteReader& in) {
    const std::string_view tag = AsText(in.Take(kTagSize));
    const size_t length = in.U32();
    const ByteView contents = in.Take(length);
    if (length % 2 != 0 && !in.AtEnd()) in.Skip(1);
    return {tag, contents};
}

// The parts of an .ani file, as its chunks give them.
struct AnimationChunks {
    std::optional<ByteView> header;
    std::optional<ByteView> rates;
    std::optional<ByteView> sequence;
    std::vector<ByteView> frames;
};

AnimationChunks ReadAnimationChunks(ByteView file) {
    ByteReader outer(file);
    const Chunk riff = ReadChunk(outer);
    Require(riff.tag == "RIFF");
    ByteReader form(riff.contents);
    Require(AsText(form.Take(kTagSize)) == "ACON", "the file is no animated cursor");

    AnimationChunks chunks;
    while (!form.AtEnd()) {
        const Chunk chunk = ReadChunk(form);
        if (chunk.tag == "anih") chunks.header = chunk.contents;
        if (chunk.tag == "rate") chunks.rates = chunk.contents;
        if (chunk.tag == "seq ") chunks.sequence = chunk.contents;
        if (chunk.tag != "LIST") continue;
        ByteReader list(chunk.contents);
        if (AsText(list.Take(kTagSize)) != "fram") continue;  // such as the title and the author
        chunks.frames.clear();
        while (!list.AtEnd()) {
            const Chunk frame = ReadChunk(list);
            if (frame.tag == "icon") chunks.frames.push_back(frame.contents);
        }
    }
    return chunks;
}

// One entry for each step, where the file gives them at all.
std::optional<ByteReader> StepList(const std::optional<ByteView>& chunk, size_t steps) {
    if (!chunk) return std::nullopt;
    Require(chunk->size() == steps * sizeof(uint32_t), "a list has more or fewer steps");
    return ByteReader(*chunk);
}

// Each step shows the frame that the sequence names, else the frame of its own number, for the
// time that the rates give, else the header's.
CursorAnimation ReadAnimation(ByteView file) {
    constexpr size_t kFieldsBeforeRate = 4 * sizeof(uint32_t);  // the size of raw frames
    constexpr uint32_t kFramesAreCursorFiles = 1;
    const AnimationChunks chunks = ReadAnimationChunks(file);
    Require(chunks.header.has_value(), "the animation has no header");
    ByteReader header(*chunks.header);
    header.Skip(sizeof(uint32_t));  // the header's own size
    const uint32_t frameCount = header.U32();
    const uint32_t stepCount = header.U32();
    header.Skip(kFieldsBeforeRate);
    const uint32_t jiffies = header.U32();
    Require((header.U32() & kFramesAreCursorFiles) != 0, "the frames are raw bitmaps");
    Require(frameCount > 0 && frameCount == chunks.frames.size(), "frames are missing");
    Require(stepCount > 0, "the animation has no steps");

    std::optional<ByteReader> sequence = StepList(chunks.sequence, stepCount);
    std::optional<ByteReader> rates = StepList(chunks.rates, stepCount);
    std::vector<CursorTimeline::Step> steps;
    for (uint32_t step = 0; step < stepCount; ++step) {
        const size_t frame = sequence ? sequence->U32() : step;
        Require(frame < frameCount, "a step has no frame");
        steps.push_back({frame, rates ? rates->U32() : jiffies});
    }

    CursorAnimation animation{{}, CursorTimeline(std::move(steps))};
    for (const ByteView frame : chunks.frames) animation.frames.push_back(ReadStillCursor(frame));
    return animation;
}

}  // namespace

std::optional<CursorAnimation> DecodeCursor(ByteView file) {
    try {
        if (AsText(file).starts_with("RIFF")) return ReadAnimation(file);
        return CursorAnimation{{ReadStillCursor(file)}, CursorTimeline()};
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace velmira
