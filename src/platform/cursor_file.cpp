#include "platform/cursor_file.h"

#include <algorithm>
#include <string_view>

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

// Walks the chunks, stepping into the file itself and into lists, up to the first frame.
ByteView FirstFrame(ByteView animation) {
    ByteReader in(animation);
    for (;;) {
        const std::string_view tag = AsText(in.Take(kTagSize));
        const size_t length = in.U32();
        if (tag == "icon") return in.Take(length);
        in.Skip(tag == "RIFF" || tag == "LIST" ? kTagSize : length + length % 2);
    }
}

}  // namespace

std::optional<CursorImage> DecodeCursor(ByteView file) {
    try {
        return ReadStillCursor(AsText(file).starts_with("RIFF") ? FirstFrame(file) : file);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace velmira
