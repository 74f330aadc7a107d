/*
 * Decodes a sprite's picture data into the pixels of an image, from plain pixels, SGD runs or PNG.
 * The two parts of SGD, alpha and then colour, both start at the first pixel and OR their values
 * in, so the image has to be zero beforehand. For PNG the header is read first, because its size
 * decides whether the rows go straight into the image or through a temporary one.
 */
#include "graphics/sprite_codings.h"

#include <png.h>

#include <bit>
#include <csetjmp>

#include "base/text.h"
#include "base/trace.h"
#include "graphics/sprite_format.h"
#include "resources/processor.h"

namespace velmira {
namespace {

using namespace sprite_format;

static_assert(std::endian::native == std::endian::little,
              "raw and PNG data are decoded straight into the pixels' bytes");

// Deflate packs at most 1032 bytes into one, and a byte holds at most eight pixels.
constexpr uint64_t kMaxPngPixelsPerByte = 1032 * 8;

// ORs values into one pixel after another, and drops those beyond the picture.
class PixelCursor {
public:
    explicit PixelCursor(std::span<Pixel> pixels) : mPixels(pixels) {}

    void Put(Pixel value) {
        if (mNext < mPixels.size()) mPixels[mNext++] |= value;
    }

    void Repeat(Pixel value, size_t count) {
        // mNext never passes the size, so the subtraction can't wrap, and a run that is too long
        // is cut at the last pixel.
        count = std::min(count, mPixels.size() - mNext);
        for (Pixel& pixel : mPixels.subspan(mNext, count)) pixel |= value;
        mNext += count;
    }

    // Black before the first pixel.
    Pixel LastColour() const { return mNext == 0 ? 0 : mPixels[mNext - 1] & kRgbMask; }

private:
    std::span<Pixel> mPixels;
    size_t mNext = 0;
};

// The word 0x8004 and the byte 0xFF give five pixels alpha 255, while 0x0003 is followed by three
// bytes of alpha, one for each pixel.
void ReadAlphaRun(ByteReader& in, PixelCursor& out) {
    const uint16_t word = in.U16();
    const size_t count = word & kAlphaCountMask;
    if (word & kAlphaRunFlag) return out.Repeat(WithAlpha(0, in.U8()), count + 1);
    for (const uint8_t alpha : in.Take(count)) out.Put(WithAlpha(0, alpha));
}

Pixel ReadColour(ByteReader& in) {
    const ByteView bytes = in.Take(3);
    return Argb(0, bytes[2], bytes[1], bytes[0]);
}

// Red is the highest field. In 0x8C00 it is 3 and rises by 3; in 0x4C00 it is 0x13 without the
// rising flag, so it falls by 3.
Pixel ApplyDelta(Pixel colour, uint16_t word) {
    const auto change = [word](int field) {
        const int bits = word >> (field * kDeltaFieldBits) & kDeltaFieldMask;
        const bool falls = !(word & kDeltaRisingFlag) && (bits & kDeltaMinusFlag);
        return falls ? -(bits & ~kDeltaMinusFlag) : bits;
    };
    return Argb(0, RedOf(colour) + change(2), GreenOf(colour) + change(1),
                BlueOf(colour) + change(0));
}

// The byte 0x45 is a run of count 5, so one colour fills six pixels; 0x83 is followed by three
// delta words.
void ReadColourOperation(ByteReader& in, PixelCursor& out) {
    const uint8_t byte = in.U8();
    const size_t count = byte & kOperationCountMask;
    switch (static_cast<ColourOperation>(byte >> kOperationShift)) {
        case ColourOperation::Literal:
            for (size_t i = 0; i < count; ++i) out.Put(ReadColour(in));
            break;
        case ColourOperation::Run: out.Repeat(ReadColour(in), count + 1); break;
        case ColourOperation::Delta:
            // A delta starts from the pixel just written, so the changes add up from pixel to
            // pixel.
            for (size_t i = 0; i < count; ++i) out.Put(ApplyDelta(out.LastColour(), in.U16()));
            break;
        case ColourOperation::Invalid:
            static const std::string complaint = ToSjis("ＲＧＢ展開に失敗");
            AddExecLog(complaint);
            break;
    }
}

// A length and then steps until that many bytes are used; the last step may run over.
template <typename Step>
void ReadSgdPart(CDIBImage& image, ByteReader& in, Step step) {
    const size_t length = in.U32();
    Require(length <= in.Remaining(), "the data ends early");
    PixelCursor out(image.Pixels());
    for (const size_t end = in.Position() + length; in.Position() < end;) step(in, out);
}

// libpng leaves a failed call by longjmp, so each step that calls it sets a target of its own and
// holds nothing that needs destroying.
class PngReader {
public:
    // libpng keeps the address of the reader, which therefore has to outlive this object.
    explicit PngReader(ByteReader& in)
        : mPng(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PNGReadError, OnWarning)),
          mInfo(png_create_info_struct(mPng)) {
        png_set_read_fn(mPng, &in, OnRead);
    }
    ~PngReader() { png_destroy_read_struct(&mPng, &mInfo, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Asks for every kind of picture as blue, green, red and alpha bytes.
    bool ReadHeader() {
        // A failed mPng leads to a null mInfo, so this one test covers both. It must come before
        // png_jmpbuf, which needs a valid mPng.
        if (!mInfo) return false;
        if (setjmp(png_jmpbuf(mPng))) return false;
        png_read_info(mPng, mInfo);
        if (png_get_color_type(mPng, mInfo) == PNG_COLOR_TYPE_PALETTE) return false;
        png_set_strip_16(mPng);
        png_set_gray_to_rgb(mPng);
        png_set_bgr(mPng);
        png_set_filler(mPng, 0, PNG_FILLER_AFTER);
        mPasses = png_set_interlace_handling(mPng);
        // Without this call the row size below would still be that of the file's own format.
        png_read_update_info(mPng, mInfo);
        // png_read_row writes a whole row unchecked, so a row must take exactly one Pixel for each
        // column.
        return png_get_rowbytes(mPng, mInfo) == png_get_image_width(mPng, mInfo) * sizeof(Pixel);
    }

    int Width() const { return static_cast<int>(png_get_image_width(mPng, mInfo)); }
    int Height() const { return static_cast<int>(png_get_image_height(mPng, mInfo)); }

    bool ReadRows(CDIBImage& image) {
        if (setjmp(png_jmpbuf(mPng))) return false;
        for (int pass = 0; pass < mPasses; ++pass) {
            for (int y = 0; y < image.Height(); ++y) {
                // With no display row, a pass of an interlaced picture fills in its own pixels and
                // leaves the rest, so later passes need the same rows again.
                png_read_row(mPng, reinterpret_cast<png_bytep>(image.Row(y).data()), nullptr);
            }
        }
        png_read_end(mPng, nullptr);
        return true;
    }

private:
    static void OnRead(png_structp png, png_bytep to, size_t count) {
        auto& in = *static_cast<ByteReader*>(png_get_io_ptr(png));
        if (count > in.Remaining()) png_error(png, "the data ends early");
        std::ranges::copy(in.Take(count), to);
    }

    static void OnWarning(png_structp /*png*/, png_const_charp /*text*/) {
        AddExecLog("CDIBSprite::PNGReadError");
    }

    // libpng doesn't allow an error handler to return, so this jumps to the latest setjmp.
    static void PNGReadError(png_structp png, png_const_charp text) {
        OnWarning(png, text);
        png_longjmp(png, 1);
    }

    png_structp mPng;
    png_infop mInfo;
    int mPasses = 1;
};

}  // namespace

// The reader moves past the whole of dataSize even if the image is smaller: with 80 bytes for 4 by
// 4 pixels, 64 are copied.
void DecodeNone(CDIBImage& image, ByteReader& in, size_t dataSize) {
    TRACE_CALL();
    const ByteView data = in.Take(dataSize);
    FastMemCopy(image.Pixels().data(), data.data(),
                std::min(data.size(), image.Pixels().size_bytes()));
}

void DecodeSGD(CDIBImage& image, ByteReader& in) {
    TRACE_CALL();
    ReadSgdPart(image, in, ReadAlphaRun);
    ReadSgdPart(image, in, ReadColourOperation);
}

void DecodePNG(CDIBImage& image, ByteReader& in) {
    TRACE_CALL();
    constexpr const char* kComplaint = "the PNG data can't be read";
    PngReader png(in);
    Require(png.ReadHeader(), kComplaint);
    if (png.Width() == image.Width() && png.Height() == image.Height()) {
        return Require(png.ReadRows(image), kComplaint);
    }
    // Before any memory is spent on a size that the data can't back.
    const uint64_t pixels = static_cast<uint64_t>(png.Width()) * png.Height();
    // With 100 bytes left, up to 825600 pixels are accepted.
    Require(pixels <= in.Remaining() * kMaxPngPixelsPerByte, kComplaint);
    CDIBImage whole;
    Require(whole.Create(png.Width(), png.Height()) && png.ReadRows(whole), kComplaint);
    whole.Copy(image);
}

}  // namespace velmira
