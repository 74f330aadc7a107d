/*
 * Builds .cur and .ani files in memory, from the inside out: a chunk's length stands before its
 * contents, so the contents are finished first and then wrapped. A still cursor is a small
 * directory followed by a bitmap without its file header. An animated one puts frames that are
 * already encoded into a list, and the list into a RIFF form after the header and the optional
 * step lists.
 */
#include "authoring/cursor_writer.h"

#include <string_view>

namespace velmira::authoring {
namespace {

Bytes WriteBitmap(const CursorImage& image) {
    constexpr uint32_t kHeaderSize = 40;
    const auto [width, height] = image.size;
    ByteWriter out;
    out.U32(kHeaderSize);
    out.I32(width);
    out.I32(2 * height);  // the colours and the mask
    out.U16(1);           // planes
    out.U16(32);          // bits per pixel
    out.PadTo(kHeaderSize);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) out.U32(image.pixels.at(y * width + x));
    }
    // A mask row has one bit per pixel, rounded up to whole 32-bit words: a width of 33 takes 2
    // words, or 8 bytes.
    out.Zeros((width + 31) / 32 * sizeof(uint32_t) * height);  // alpha takes the mask's place
    return out.Finish();
}

void WriteChunk(ByteWriter& out, std::string_view tag, ByteView contents) {
    out.Append(AsBytes(tag));
    out.U32(contents.size());
    out.Append(contents);
    // Chunks start at even offsets. The padding byte isn't counted in the length: 5 bytes are
    // announced as 5 but take 6.
    out.Zeros(contents.size() % 2);
}

uint32_t StepCount(const AnimatedCursor& animation) {
    if (animation.stepCount) return *animation.stepCount;
    for (const auto* list : {&animation.sequence, &animation.rates}) {
        if (!list->empty()) return list->size();
    }
    return animation.frames.size();
}

Bytes WriteAnimationHeader(const AnimatedCursor& animation) {
    constexpr uint32_t kHeaderSize = 36;
    constexpr uint32_t kFramesAreCursorFiles = 1;
    constexpr uint32_t kHasSequence = 2;
    ByteWriter out;
    out.U32(kHeaderSize);
    out.U32(animation.frameCount.value_or(animation.frames.size()));
    out.U32(StepCount(animation));
    out.Zeros(4 * sizeof(uint32_t));  // size and depth, which each frame gives for itself
    out.U32(animation.jiffies);
    out.U32((animation.framesAreCursorFiles ? kFramesAreCursorFiles : 0) |
            (animation.sequence.empty() ? 0 : kHasSequence));
    return out.Finish();
}

void WriteSteps(ByteWriter& out, std::string_view tag, const std::vector<uint32_t>& values) {
    // Without values the chunk is left out altogether, in step with kHasSequence, which is set
    // only for a sequence that isn't empty.
    if (values.empty()) return;
    ByteWriter list;
    for (const uint32_t value : values) list.U32(value);
    WriteChunk(out, tag, list.Data());
}

}  // namespace

Bytes WriteCursor(const CursorImage& image) {
    constexpr uint16_t kCursorKind = 2;
    const Bytes bitmap = WriteBitmap(image);
    ByteWriter out;
    out.U16(0);
    out.U16(kCursorKind);
    out.U16(1);  // images
    // A size of 256 becomes 0 in a byte, which is how the format spells 256.
    out.U8(static_cast<uint8_t>(image.size.width));
    out.U8(static_cast<uint8_t>(image.size.height));
    out.U16(0);  // palette size
    out.U16(static_cast<uint16_t>(image.hotSpot.x));
    out.U16(static_cast<uint16_t>(image.hotSpot.y));
    out.U32(bitmap.size());
    // Position() is still 18 here, before this field is written, so the bitmap starts at 22.
    out.U32(out.Position() + sizeof(uint32_t));
    out.Append(bitmap);
    return out.Finish();
}

Bytes WriteAnimatedCursor(const AnimatedCursor& animation) {
    ByteWriter list;
    list.Append(AsBytes("fram"));
    for (const Bytes& frame : animation.frames) WriteChunk(list, "icon", frame);

    ByteWriter form;
    form.Append(AsBytes("ACON"));
    WriteChunk(form, "anih", WriteAnimationHeader(animation));
    WriteSteps(form, "rate", animation.rates);
    WriteSteps(form, "seq ", animation.sequence);
    WriteChunk(form, "LIST", list.Data());

    ByteWriter file;
    WriteChunk(file, "RIFF", form.Data());
    return file.Finish();
}

}  // namespace velmira::authoring
