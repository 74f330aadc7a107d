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
    out.Zeros((width + 31) / 32 * sizeof(uint32_t) * height);  // alpha takes the mask's place
    return out.Finish();
}

void WriteChunk(ByteWriter& out, std::string_view tag, ByteView contents) {
    out.Append(AsBytes(tag));
    out.U32(contents.size());
    out.Append(contents);
    out.Zeros(contents.size() % 2);
}

Bytes WriteAnimationHeader(size_t frameCount) {
    constexpr uint32_t kHeaderSize = 36;
    constexpr uint32_t kSixtiethsPerFrame = 6;
    constexpr uint32_t kFramesAreCursorFiles = 1;
    ByteWriter out;
    out.U32(kHeaderSize);
    out.U32(frameCount);
    out.U32(frameCount);              // steps
    out.Zeros(4 * sizeof(uint32_t));  // size and depth, which each frame gives for itself
    out.U32(kSixtiethsPerFrame);
    out.U32(kFramesAreCursorFiles);
    return out.Finish();
}

}  // namespace

Bytes WriteCursor(const CursorImage& image) {
    constexpr uint16_t kCursorKind = 2;
    const Bytes bitmap = WriteBitmap(image);
    ByteWriter out;
    out.U16(0);
    out.U16(kCursorKind);
    out.U16(1);  // images
    out.U8(static_cast<uint8_t>(image.size.width));
    out.U8(static_cast<uint8_t>(image.size.height));
    out.U16(0);  // palette size
    out.U16(static_cast<uint16_t>(image.hotSpot.x));
    out.U16(static_cast<uint16_t>(image.hotSpot.y));
    out.U32(bitmap.size());
    out.U32(out.Position() + sizeof(uint32_t));
    out.Append(bitmap);
    return out.Finish();
}

Bytes WriteAnimatedCursor(std::span<const Bytes> frames) {
    ByteWriter list;
    list.Append(AsBytes("fram"));
    for (const Bytes& frame : frames) WriteChunk(list, "icon", frame);

    ByteWriter form;
    form.Append(AsBytes("ACON"));
    WriteChunk(form, "anih", WriteAnimationHeader(frames.size()));
    WriteChunk(form, "LIST", list.Data());

    ByteWriter file;
    WriteChunk(file, "RIFF", form.Data());
    return file.Finish();
}

}  // namespace velmira::authoring
