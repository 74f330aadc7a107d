/*
 * Loads sprite files into a picture and an element table, and makes quads from the elements. Read
 * fetches the bytes and Decode parses them in order: header, picture, table. The parsing helpers
 * share one ByteReader, and ReadElements continues wherever ReadPicture left it. A FormatError
 * ends the parsing in Decode, which logs a complaint and returns false.
 */
#include "graphics/sprite.h"

#include <fmt/format.h>

#include "base/numeric.h"
#include "base/text.h"
#include "base/trace.h"
#include "graphics/sprite_codings.h"
#include "graphics/sprite_format.h"
#include "resources/file_join.h"

namespace velmira {
namespace {

using namespace sprite_format;

constexpr int kFirstRefusedFormat = 2;
constexpr int kLastRefusedFormat = 5;
// Stays off the screen, and within 16 bits, after any sensible offset.
constexpr int kFarAway = -16384;

struct Header {
    Size size;
    SpriteCoding coding{};
    size_t dataSize = 0;
};

Header ReadHeader(ByteReader& in) {
    in.Seek(kFormatOffset);
    const int format = in.U16();
    // Formats 2 to 5 are refused; 1 and 6 pass.
    Require(format < kFirstRefusedFormat || format > kLastRefusedFormat);
    Header header;
    in.Seek(kSizeOffset);
    header.size = {in.U16(), in.U16()};
    in.Seek(kCodingOffset);
    header.coding = SpriteCoding{in.U16()};
    in.Seek(kDataSizeOffset);
    header.dataSize = in.U32();
    return header;
}

// Any 16-bit value can arrive as the coding, so the switch may match nothing and go on to the
// seek. header.dataSize means nothing for such a file, and isn't used.
void ReadPicture(CDIBImage& image, ByteReader& in, const Header& header) {
    switch (header.coding) {
        case SpriteCoding::None: return DecodeNone(image, in, header.dataSize);
        case SpriteCoding::Sgd: return DecodeSGD(image, in);
        case SpriteCoding::Png: return DecodePNG(image, in);
    }
    // A file of any other coding has elements only, and not even the data size.
    in.Seek(kDataSizeOffset);
}

std::vector<SpriteElement> ReadElements(ByteReader& in) {
    in.Skip(kTableGap);
    const int count = in.U16();
    const int valuesPerElement = in.U16();
    const bool isLong = valuesPerElement == kLongElementValues;
    // With any other number the reads below would fall out of step with the table.
    Require(isLong || valuesPerElement == kShortElementValues);
    std::vector<SpriteElement> elements;
    for (int i = 0; i < count; ++i) {
        SpriteElement element{in.U16(), in.U16(), in.U16(), in.U16()};
        if (isLong) element.extra = {in.U16(), in.U16()};
        elements.push_back(element);
    }
    return elements;
}

bool Fail(std::string_view complaint) {
    AddExecLog(ToSjis(complaint));
    return false;
}

}  // namespace

bool CDIBSprite::Read(CFileJoin& source, std::string_view name) {
    TRACE_CALL();
    // Set before loading, so the new name stays even when Read fails.
    mName = name;
    if (const std::optional<Bytes> file = source.ReadMember(name)) return Decode(*file);
    const bool opens = source.OpenWindow(name).has_value();
    return Fail(opens ? "メモリ確保失敗" : "オープンエラー");
}

bool CDIBSprite::Decode(ByteView file) {
    TRACE_CALL();
    ByteReader in(file);
    // Names the stage in progress. It changes before each stage, so an error in the table isn't
    // logged as a decoding failure.
    std::string_view complaint = "フォーマットエラー";
    try {
        const Header header = ReadHeader(in);
        CDIBImage picture;
        if (!picture.Create(header.size.width, header.size.height)) return Fail("イメージ作成失敗");

        complaint = "デコード失敗";
        ReadPicture(picture, in, header);

        complaint = "スプライト要素数エラー";
        // The new table is complete before it replaces the old one, and the picture is taken after
        // that, so a FormatError during parsing leaves both as they were.
        mElements = ReadElements(in);
        TakePicture(std::move(picture));
        return true;
    } catch (const FormatError&) {
        return Fail(complaint);
    }
}

bool CDIBSprite::Create(int width, int height) {
    TRACE_CALL();
    mElements.clear();
    if (!CDIBImage::Create(width, height)) return false;
    // Elements hold 16 bits, so an image 70000 pixels wide gets an element of 65535.
    mElements.push_back({0, 0, Saturate<uint16_t>(width), Saturate<uint16_t>(height)});
    return true;
}

void CDIBSprite::Release() {
    TRACE_CALL();
    mElements.clear();
}

void CDIBSprite::SetAutoName() {
    TRACE_CALL();
    // No two living sprites share an address. With 64-bit addresses the name has at most 18
    // characters, within the cache's limit of 31.
    mName = fmt::format("QV{:08x}", reinterpret_cast<uintptr_t>(this));
}

bool CDIBSprite::InitSprtInfo(int count, int valuesPerElement) {
    TRACE_CALL();
    mElements.clear();
    // The old table is gone even when this returns false. The number of values is checked but not
    // stored, since every element has room for the extra ones.
    if (valuesPerElement < kShortElementValues || !std::in_range<uint16_t>(count)) return false;
    mElements.resize(static_cast<size_t>(count));
    return true;
}

SpriteElement CDIBSprite::Element(int index) const {
    return IsIndex(index, mElements.size()) ? mElements[static_cast<size_t>(index)]
                                            : SpriteElement{};
}

void CDIBSprite::SetElement(int index, const SpriteElement& element) {
    if (IsIndex(index, mElements.size())) mElements[static_cast<size_t>(index)] = element;
}

Quad CDIBSprite::SetVertex(int element, int x, int y, Pixel colour) const {
    const SpriteElement cell = Element(element);
    // An element that doesn't exist reads as 0 by 0; SetStretchVertex looks it up again and
    // returns the far quad.
    return SetStretchVertex(element, x, y, cell.width, cell.height, colour);
}

Quad CDIBSprite::SetStretchVertex(int element, int x, int y, int width, int height,
                                  Pixel colour) const {
    const SpriteElement cell = Element(element);
    // It has an area, because every point passes the hit test of a quad without one.
    if (cell.width == 0 || cell.height == 0) return SetVertex(kFarAway, kFarAway, 0, 0, 2, 2, 0);
    Quad quad{.colour = colour};
    quad.SetCorners(x, y, width, height);
    quad.SetTexture(cell.x, cell.y, cell.width, cell.height);
    return quad;
}

}  // namespace velmira
