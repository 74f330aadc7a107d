/*
 * Turns a picture into the bytes of a sprite file or of a plain PNG file. WriteSprite checks the
 * picture, has Encode code its pixels, and then writes the header fields, the coded data and the
 * table of elements. The Sgd coding goes over the same pixels twice, first for their alpha and
 * then for their colour. Each pass is a chain of operations, and each operation returns how many
 * pixels it took, which is where the next one starts.
 */
#include "authoring/sprite_writer.h"

#include <png.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "authoring/check.h"

namespace velmira::authoring {
namespace {

using namespace sprite_format;
using PixelSpan = std::span<const Pixel>;

constexpr uint16_t kFormat = 1;
// Shorter runs take no less room than their pixels do on their own.
constexpr size_t kShortestAlphaRun = 6;
// As deltas, three pixels take 6 bytes. A run takes 4, plus 1 for the operation that has to follow
// it. Two pixels would take 4 against the same 5.
constexpr size_t kShortestColourRun = 3;
// The count shares its word with the run flag, so it has to fit the mask. Runs store one less than
// their length and so can be one pixel longer than this.
constexpr size_t kMaxAlphaCount = kAlphaCountMask;
constexpr size_t kMaxColourCount = kOperationCountMask;

void CheckPicture(PictureView picture) {
    const auto [width, height] = picture.size;
    // Widened before the product: 70000 by 70000 is 4,900,000,000, which an int can't hold.
    Check(width > 0 && height > 0 && std::cmp_equal(picture.pixels.size(), int64_t{width} * height),
          "the picture's size doesn't match its pixels");
}

// How many pixels from `at` on pass the test, up to a limit.
template <typename Test>
size_t CountWhile(PixelSpan pixels, size_t at, size_t limit, Test test) {
    // The test gets an index, not a pixel, and the bound before it keeps that index inside the
    // picture.
    size_t count = 0;
    while (count < limit && at + count < pixels.size() && test(at + count)) ++count;
    return count;
}

// Compares with the pixel at `at`, in the masked bits only. The limit also ends the search early:
// a result equal to it means "at least that many".
size_t RunLength(PixelSpan pixels, size_t at, Pixel mask, size_t limit) {
    return CountWhile(pixels, at, limit,
                      [&](size_t i) { return ((pixels[i] ^ pixels[at]) & mask) == 0; });
}

// This and WriteColourOperation return the number of pixels that they have coded.
size_t WriteAlphaRun(ByteWriter& out, PixelSpan pixels, size_t at) {
    // Literals go on until a run that is worth coding begins; none means that it begins right
    // here. Alphas 1, 2, 9, 9, 9, 9, 9, 9 give two literals now and a run of six on the next call.
    const size_t literals = CountWhile(pixels, at, kMaxAlphaCount, [&](size_t i) {
        return RunLength(pixels, i, kAlphaMask, kShortestAlphaRun) < kShortestAlphaRun;
    });
    const size_t count =
        literals > 0 ? literals : RunLength(pixels, at, kAlphaMask, kMaxAlphaCount + 1);
    out.U16(static_cast<uint16_t>(literals > 0 ? count : kAlphaRunFlag | (count - 1)));
    // A run has no literals, so the maximum makes this write its one shared value.
    for (const Pixel pixel : pixels.subspan(at, std::max<size_t>(literals, 1))) {
        out.U8(static_cast<uint8_t>(AlphaOf(pixel)));
    }
    return count;
}

// The word that leads to this pixel's colour from the one before, if the step is small enough.
std::optional<uint16_t> DeltaWord(PixelSpan pixels, size_t at) {
    // The first pixel has nothing before it to differ from, so it can only be a run or a literal.
    if (at == 0) return std::nullopt;
    int rising = kDeltaRisingFlag;
    int mixed = 0;
    bool allRise = true;
    bool allSmall = true;
    // Tries both forms of the word at once. The cast takes each byte's change modulo 256, so a
    // step from 0xFE to 0x02 counts as +4, and what the higher bytes add to the difference falls
    // away.
    for (int field = 0; field < 3; ++field) {
        const auto change =
            static_cast<int8_t>((pixels[at] >> 8 * field) - (pixels[at - 1] >> 8 * field));
        allRise &= change >= 0 && change <= kDeltaFieldMask;
        allSmall &= std::abs(change) < kDeltaMinusFlag;
        rising |= (change & kDeltaFieldMask) << field * kDeltaFieldBits;
        mixed |= (std::abs(change) | (change < 0 ? kDeltaMinusFlag : 0)) << field * kDeltaFieldBits;
    }
    // A change that doesn't fit leaves a useless word behind, so the flags decide which word may
    // be used. If both fit, the rising form wins.
    if (!allRise && !allSmall) return std::nullopt;
    return static_cast<uint16_t>(allRise ? rising : mixed);
}

// Looks at colour alone: pixels of one run may differ in alpha, which has its own pass. A run is
// preferred even where a delta would do.
ColourOperation BestOperation(PixelSpan pixels, size_t at) {
    if (RunLength(pixels, at, kRgbMask, kShortestColourRun) == kShortestColourRun) {
        return ColourOperation::Run;
    }
    return DeltaWord(pixels, at) ? ColourOperation::Delta : ColourOperation::Literal;
}

// Without a run, the operation stretches over the following pixels for as long as each would
// choose the same one by itself. The first pixel passes that test by definition, so the caller
// moves on.
size_t WriteColourOperation(ByteWriter& out, PixelSpan pixels, size_t at) {
    const ColourOperation operation = BestOperation(pixels, at);
    const bool isRun = operation == ColourOperation::Run;
    const size_t count = isRun ? RunLength(pixels, at, kRgbMask, kMaxColourCount + 1)
                               : CountWhile(pixels, at, kMaxColourCount, [&](size_t i) {
                                     return BestOperation(pixels, i) == operation;
                                 });
    out.U8(static_cast<uint8_t>(static_cast<size_t>(operation) << kOperationShift |
                                (isRun ? count - 1 : count)));
    for (size_t i = at; i < at + (isRun ? 1 : count); ++i) {
        if (operation == ColourOperation::Delta) {
            // There is a value here, since BestOperation chose Delta for this pixel only after
            // DeltaWord had returned one.
            out.U16(DeltaWord(pixels, i).value());
        } else {
            for (const int shift : {0, 8, 16}) out.U8(static_cast<uint8_t>(pixels[i] >> shift));
        }
    }
    return count;
}

// Each part follows its own length in bytes, which is known only once the part is written; hence
// the separate writer.
Bytes EncodeSgd(PixelSpan pixels) {
    ByteWriter out;
    for (const auto writeStep : {WriteAlphaRun, WriteColourOperation}) {
        ByteWriter part;
        for (size_t at = 0; at < pixels.size();) at += writeStep(part, pixels, at);
        out.U32(static_cast<uint32_t>(part.Position()));
        out.Append(part.Data());
    }
    return out.Finish();
}

Bytes Encode(PictureView picture, SpriteCoding coding) {
    if (coding == SpriteCoding::Png) return WritePng(picture);
    if (coding == SpriteCoding::Sgd) return EncodeSgd(picture.pixels);
    Check(coding == SpriteCoding::None, "there is no such coding");
    ByteWriter out;
    for (const Pixel pixel : picture.pixels) out.U32(pixel);
    return out.Finish();
}

void WriteElements(ByteWriter& out, std::span<const SpriteElement> elements) {
    Check(std::in_range<uint16_t>(elements.size()), "a sprite has too many elements");
    // The number of values per element is stated once for the table, so a single element with
    // extra values makes all of them long.
    const bool isLong = std::ranges::any_of(elements, [](const SpriteElement& element) {
        return element.extra != SpriteElement{}.extra;
    });
    out.Zeros(kTableGap);
    out.U16(static_cast<uint16_t>(elements.size()));
    out.U16(isLong ? kLongElementValues : kShortElementValues);
    for (const SpriteElement& element : elements) {
        for (const uint16_t value : {element.x, element.y, element.width, element.height}) {
            out.U16(value);
        }
        if (!isLong) continue;
        for (const uint16_t value : element.extra) out.U16(value);
    }
}

}  // namespace

Bytes WriteSprite(PictureView picture, SpriteCoding coding,
                  std::span<const SpriteElement> elements) {
    CheckPicture(picture);
    const auto [width, height] = picture.size;
    Check(std::in_range<uint16_t>(width) && std::in_range<uint16_t>(height),
          "the picture is too large for a sprite");
    // The range check above has to come first, or these casts would cut off a larger size without
    // notice.
    const SpriteElement whole{0, 0, static_cast<uint16_t>(width), static_cast<uint16_t>(height)};
    const Bytes data = Encode(picture, coding);

    ByteWriter out;
    out.PadTo(kFormatOffset);
    out.U16(kFormat);
    out.PadTo(kSizeOffset);
    out.U16(whole.width);
    out.U16(whole.height);
    out.PadTo(kCodingOffset);
    out.U16(static_cast<uint16_t>(coding));
    out.PadTo(kDataSizeOffset);
    out.U32(static_cast<uint32_t>(data.size()));
    out.Append(data);
    WriteElements(out, elements.empty() ? std::span(&whole, 1) : elements);
    return out.Finish();
}

Bytes WritePng(PictureView picture) {
    CheckPicture(picture);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.size.width),
                    .height = static_cast<png_uint_32>(picture.size.height),
                    .format = PNG_FORMAT_BGRA};
    // The most that the file can take. libpng reads `size` as the room in the buffer and sets it
    // to the length that it wrote, to which the buffer is cut afterwards.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    const bool written =
        png_image_write_to_memory(&image, file.data(), &size, 0, picture.pixels.data(), 0, nullptr);
    Check(written, image.message);
    file.resize(size);
    return file;
}

}  // namespace velmira::authoring
