/*
 * Keeps one byte for each screen pixel, top row first, and writes them as an 8-bit bitmap file.
 * Painting clips to the screen, later values replace earlier ones, and the row order matters only
 * when the file is written.
 */
#include "authoring/hit_map_writer.h"

#include <algorithm>

namespace velmira::authoring {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kPaletteEntries = 256;
// 14 + 40 + 4 * 256 = 1078.
constexpr uint32_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * kPaletteEntries;
constexpr uint32_t kPixelCount = kScreenWidth * kScreenHeight;
constexpr uint16_t kPlanes = 1;
constexpr uint16_t kBitsPerPixel = 8;

constexpr size_t IndexOf(int x, int y) {
    return static_cast<size_t>(y * kScreenWidth + x);
}

}  // namespace

HitMapWriter::HitMapWriter(uint8_t background) : mValues(kPixelCount, background) {}

HitMapWriter& HitMapWriter::Fill(const Rect& area, uint8_t value) {
    const Rect visible = Intersect(area, kScreenRect);
    // An area wholly off the screen has no valid index, so it must stop here.
    if (visible.IsEmpty()) return *this;
    for (int y = visible.top; y < visible.bottom; ++y) {
        std::fill_n(&mValues[IndexOf(visible.left, y)], visible.Width(), value);
    }
    return *this;
}

HitMapWriter& HitMapWriter::Set(Point pixel, uint8_t value) {
    if (kScreenRect.Contains(pixel)) mValues[IndexOf(pixel.x, pixel.y)] = value;
    return *this;
}

Bytes HitMapWriter::Write(RowOrder order) const {
    const bool topDown = order == RowOrder::TopDown;
    ByteWriter out;
    out.Append(AsBytes("BM"));
    out.U32(kPixelOffset + kPixelCount);
    out.Zeros(4);
    out.U32(kPixelOffset);

    out.U32(kInfoHeaderSize);
    out.I32(kScreenWidth);
    // A negative height marks rows stored top first.
    out.I32(topDown ? -kScreenHeight : kScreenHeight);
    out.U16(kPlanes);
    out.U16(kBitsPerPixel);
    out.PadTo(kFileHeaderSize + kInfoHeaderSize);

    for (uint32_t grey = 0; grey < kPaletteEntries; ++grey) out.U32(grey * 0x010101);
    for (int row = 0; row < kScreenHeight; ++row) {
        // Rows are appended without padding, which fits the format only while kScreenWidth is a
        // multiple of four.
        out.Append({&mValues[IndexOf(0, topDown ? row : kScreenHeight - 1 - row)], kScreenWidth});
    }
    return out.Finish();
}

}  // namespace velmira::authoring
