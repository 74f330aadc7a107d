/*
 * Checks how sprites are decoded, drawn and cached. SpriteFile and Png put files together from
 * chosen bytes and Decoded returns their pixels, while WriteSprite encodes whole pictures for
 * round trips. The handmade files pin the format itself, since a mistake shared by writer and
 * reader would cancel out in a round trip. The cache tests share a fixture with a temporary folder
 * of small sprites and a factory that records which movies it is asked for; their totals count
 * four bytes a pixel.
 */
#include <png.h>
#include <sys/resource.h>

#include <tuple>

#include "authoring/sprite_writer.h"
#include "graphics/sprite_cache.h"
#include "resources/file_join.h"
#include "support/pictures.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

using authoring::WriteSprite;

constexpr SpriteCoding kCodings[] = {SpriteCoding::None, SpriteCoding::Sgd, SpriteCoding::Png};

// A file put together by hand, with the one element (1, 2, 3, 4).
Bytes SpriteFile(uint8_t width, uint8_t height, uint8_t coding, const Bytes& data) {
    // The data size gets a single byte here, so data must stay below 256 bytes. Without data the
    // table begins at 0x60 + 8 = 0x68, on which the tests that patch bytes rely.
    Bytes header(0x60);
    header[0x0C] = width;
    header[0x0E] = height;
    header[0x18] = coding;
    header[0x5C] = static_cast<uint8_t>(data.size());
    ByteWriter out;
    out.Append(header);
    out.Append(data);
    out.Zeros(8);
    for (const int value : {1, 4, 1, 2, 3, 4}) out.U16(static_cast<uint16_t>(value));
    return out.Finish();
}

std::vector<Pixel> Decoded(const Bytes& file) {
    CDIBSprite sprite;
    if (!sprite.Decode(file)) return {};
    EXPECT_EQ(sprite.Element(0), (SpriteElement{1, 2, 3, 4}));
    return {sprite.Pixels().begin(), sprite.Pixels().end()};
}

// One row of the samples, as a PNG stream.
Bytes Png(int width, int colourType, int depth, Bytes samples, int interlace = PNG_INTERLACE_NONE) {
    ByteWriter out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The flush function does nothing but has to be there: for a null one libpng puts in its own,
    // which takes the I/O pointer for a FILE.
    png_set_write_fn(
        png, &out,
        [](png_structp self, png_bytep bytes, size_t count) {
            static_cast<ByteWriter*>(png_get_io_ptr(self))->Append({bytes, count});
        },
        [](png_structp) {});
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), 1, depth, colourType, interlace, 0, 0);
    const png_color palette[1] = {};
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 1);
    // png_set_rows stores only the pointer, so row and samples must live until png_write_png is
    // done. The samples must fill the row: two pixels of 16-bit grey and alpha need 2 × 2 × 2 = 8
    // bytes.
    png_bytep row = samples.data();
    png_set_rows(png, info, &row);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out.Finish();
}

TEST(SpriteFiles, DecodeToThesePixels) {
    // Each case is two pixels wide and one high, and empty pixels mean that the file is refused.
    // Raw bytes 1, 2, 3, 4 give 0x04030201, so blue comes first and alpha last; missing bytes
    // count as zero and surplus ones are ignored. A PNG without alpha gets alpha 0, and one of
    // another width is cut, or filled up with 0, to the width in the sprite's header.
    const struct {
        const char* name;
        uint8_t coding;
        Bytes data;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"raw, short", 0, {1, 2, 3, 4, 5}, {0x04030201, 0x00000005}},
        {"raw, long", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9}, {0x04030201, 0x08070605}},
        {"sgd runs, an empty literal and an invalid operation",
         1,
         {8, 0, 0, 0,    0x00, 0x80, 0x7F, 0,    0,    1, 0, 0x20, 9,
          0, 0, 0, 0x40, 1,    2,    3,    0xC5, 0x01, 4, 5, 6},
         {0x7F030201, 0x20060504}},
        {"sgd deltas from black, which wrap",
         1,
         {0, 0, 0, 0, 5, 0, 0, 0, 0x82, 0x21, 0x84, 0x01, 0x48},
         {0x00010101, 0x00FF0102}},
        {"sgd runs past the picture",
         1,
         {3, 0, 0, 0, 0xFF, 0xFF, 9, 4, 0, 0, 0, 0x7F, 1, 2, 3},
         {0x09030201, 0x09030201}},
        {"sgd length past the file", 1, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}, {}},
        {"rgba",
         2,
         Png(2, PNG_COLOR_TYPE_RGBA, 8, {1, 2, 3, 4, 5, 6, 7, 8}),
         {0x04010203, 0x08050607}},
        {"rgb, interlaced",
         2,
         Png(2, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}, PNG_INTERLACE_ADAM7),
         {0x00010203, 0x00040506}},
        {"1-bit grey", 2, Png(2, PNG_COLOR_TYPE_GRAY, 1, {0x80}), {0x00FFFFFF, 0}},
        {"16-bit grey and alpha",
         2,
         Png(2, PNG_COLOR_TYPE_GA, 16, {1, 9, 2, 9, 3, 9, 4, 9}),
         {0x02010101, 0x04030303}},
        {"wider than the header",
         2,
         Png(4, PNG_COLOR_TYPE_GRAY, 8, {1, 2, 3, 4}),
         {0x010101, 0x020202}},
        {"narrower than the header", 2, Png(1, PNG_COLOR_TYPE_GRAY, 8, {1}), {0x010101, 0}},
        {"palette", 2, Png(2, PNG_COLOR_TYPE_PALETTE, 8, {0, 0}), {}},
        {"no signature", 2, Bytes(40, 'x'), {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Decoded(SpriteFile(2, 1, each.coding, each.data)), each.pixels) << each.name;
    }
}

// Even at one byte a pixel, 8000 × 8000 would take 62,500 KiB, more than the 51,200 KiB allowed
// below. The literal needs its sv suffix, because a plain C string would end at the first zero
// byte.
TEST(SpriteFiles, APngGetsNoMemoryForASizeThatItsDataCannotHold) {
    using namespace std::string_view_literals;
    // Grey, 8000 by 8000 pixels, and then an empty data chunk.
    const ByteView png = AsBytes(
        "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x1F\x40\0\0\x1F\x40\x08\0\0\0\0"
        "\x23\x9A\xF2\x28\0\0\0\0IDAT"sv);
    const auto peakKiB = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKiB();
    EXPECT_TRUE(Decoded(SpriteFile(2, 1, 2, {png.begin(), png.end()})).empty());
    EXPECT_LT(peakKiB() - before, 50 * 1024);

    // A large size alone is no reason to refuse. This row unpacks to 500,000 / 8 = 62,500 bytes,
    // but they are all zero and deflate to a small fraction of that.
    EXPECT_EQ(Decoded(SpriteFile(1, 1, 2, Png(500'000, PNG_COLOR_TYPE_GRAY, 1, Bytes(62'500)))),
              std::vector<Pixel>{0});
}

TEST(SpriteFiles, HeaderAndTableDecideWhatIsAccepted) {
    const auto accepts = [](size_t offset, uint8_t value) {
        Bytes file = SpriteFile(1, 1, 0, {});
        // Four spare zero bytes. They are ignored while the second number of the table, at 0x6A,
        // is 4, and they supply the two further U16 values that a 6 there calls for.
        file.resize(file.size() + 4);
        file[offset] = value;
        return !Decoded(file).empty();
    };
    for (const int format : {1, 2, 5, 6}) {
        EXPECT_EQ(accepts(0x06, static_cast<uint8_t>(format)), format == 1 || format == 6);
    }
    EXPECT_FALSE(accepts(0x0C, 0));
    EXPECT_FALSE(accepts(0x6A, 5));
    EXPECT_TRUE(accepts(0x6A, 6));

    // With an unknown coding the file has no size field, so those four bytes are cut out. It is
    // still accepted, with a blank picture.
    Bytes unknownCoding = SpriteFile(1, 1, 7, {});
    unknownCoding.erase(unknownCoding.begin() + 0x5C, unknownCoding.begin() + 0x60);
    EXPECT_EQ(Decoded(unknownCoding), std::vector<Pixel>{0});
}

// Flat areas, gentle slopes both ways and noise, so that the writer uses every operation.
std::unique_ptr<CDIBImage> VariedPicture(int width, int height) {
    const auto noise = NoisePicture(width, height, 3);
    return MakePicture(width, height, [&](int x, int y) {
        const Pixel bands[] = {noise->At(x, y), Argb(x, x * 20, x, x * 31),
                               Argb(255, x * 15, -x * 15, -x)};
        return y < 6 ? bands[y % 3] : 0x80402010;
    });
}

TEST(SpriteFiles, EveryCodingKeepsPictureAndElements) {
    const auto picture = VariedPicture(301, 130);
    const SpriteElement elements[] = {{0, 0, 8, 8}, {8, 1, 65535, 7, {5, 6}}};
    for (const SpriteCoding coding : kCodings) {
        CDIBSprite sprite;
        ASSERT_TRUE(sprite.Decode(WriteSprite(picture->View(), coding, elements)));
        EXPECT_TRUE(SamePixels(sprite, *picture));
        EXPECT_EQ(sprite.ElementCount(), 2);
        EXPECT_EQ(sprite.Element(1), elements[1]);
    }
}

TEST(SpriteFiles, DamageIsSurvivedAndAFailedReadChangesNothing) {
    const auto picture = VariedPicture(9, 8);
    for (const SpriteCoding coding : kCodings) {
        const Bytes file = WriteSprite(picture->View(), coding);
        CDIBSprite sprite;
        ASSERT_TRUE(sprite.Decode(file));
        // Every shorter beginning of the file must be refused. All of them go to the sprite that
        // is already loaded, so the two checks after the loop cover each of these failures.
        for (size_t at = 0; at < file.size(); ++at) {
            ASSERT_FALSE(sprite.Decode(ByteView(file).first(at))) << at;
            Bytes damaged = file;
            // An inverted byte may still leave a readable file, so either answer will do, as long
            // as pixels exist exactly when Decode returned true.
            damaged[at] ^= 0xFF;
            CDIBSprite victim;
            const bool decoded = victim.Decode(damaged);
            EXPECT_EQ(victim.ByteSize() > 0, decoded) << at;
        }
        EXPECT_TRUE(SamePixels(sprite, *picture));
        EXPECT_EQ(sprite.Element(0), (SpriteElement{0, 0, 9, 8}));
    }
}

TEST(Sprites, ElementsBecomeQuadsAndMissingOnesDrawNothing) {
    CDIBSprite sprite;
    ASSERT_TRUE(sprite.Create(32, 16));
    sprite.FillFull(kNoTint);
    EXPECT_EQ(sprite.SetVertex(0, 5, 6, 7), CDIBImage::SetVertex(5, 6, 0, 0, 32, 16, 7));

    EXPECT_FALSE(sprite.InitSprtInfo(2, 3));
    ASSERT_TRUE(sprite.InitSprtInfo(2, 6));
    sprite.SetElement(1, {16, 0, 16, 16});
    const Quad quad = sprite.SetStretchVertex(1, 100, 100, 32, 32, kNoTint);
    EXPECT_EQ(quad.Bounds(), (Rect{100, 100, 132, 132}));
    // Texture corners name the last pixel inside, 16 + 16 - 1 = 31, whereas the bounds above
    // exclude their edge, 100 + 32 = 132.
    EXPECT_EQ(quad.texture[kTopLeft], TexturePoint(16, 0));
    EXPECT_EQ(quad.texture[kBottomRight], TexturePoint(31, 15));

    const auto target = SolidPicture(20, 20, 0);
    // InitSprtInfo left element 0 empty, and -1 and 2 lie outside the table of two.
    for (const int element : {-1, 0, 2}) {
        sprite.StretchBltCopy(*target, sprite.SetVertex(element, 5, 5, kNoTint));
    }
    EXPECT_EQ(PaintedBounds(*target), Rect{});
}

class SpriteCache : public testing::Test {
protected:
    void SetUp() override {
        WriteFile("A");
        ASSERT_TRUE(mSource.Initialize(mFolder.Root(), "ZGD", ".ZGD"));
        // The factory's sprite has no name; the cache has to give it the one that was asked for.
        ASSERT_TRUE(mCache.Initialize(mSource, [this](std::string_view name) {
            mMovies.emplace_back(name);
            return Blank("", 1);
        }));
    }

    void WriteFile(const std::string& name) {
        mFolder.Write("ZGD/" + name + ".ZGD", WriteSprite(SolidPicture(2, 2, 1)->View()));
    }

    static std::unique_ptr<CDIBSprite> Blank(std::string_view name, int pixels) {
        auto sprite = std::make_unique<CDIBSprite>();
        sprite->Create(pixels, 1);
        sprite->SetName(name);
        return sprite;
    }

    TempFolder mFolder;
    CFileJoin mSource;
    CSpriteCache mCache;
    std::vector<std::string> mMovies;
};

TEST_F(SpriteCache, SharesSpritesByTheirExactName) {
    const SpriteHandle first = mCache.Read("A");
    ASSERT_TRUE(first);
    const int id = mCache.GetDataID(first.Get());
    EXPECT_EQ(mCache.Read("A").Get(), first.Get());
    EXPECT_NE(mCache.Read("a").Get(), first.Get());
    // Two sprites of 2 × 2 pixels, 16 bytes each. The second Read of "A" added nothing, while "a"
    // found the same file but became a sprite of its own.
    EXPECT_EQ(mCache.TotalBytes(), 32);
    EXPECT_EQ(mCache.GetDataName(id), "A");
    EXPECT_EQ(mCache.GetDataID(Blank("A", 1).get()), 0);

    EXPECT_FALSE(mCache.Read("B"));
    WriteFile("B");
    EXPECT_TRUE(mCache.Read("B"));

    const std::string longest(31, 'n');
    WriteFile(longest);
    WriteFile(longest + "n");
    EXPECT_TRUE(mCache.Read(longest));
    EXPECT_FALSE(mCache.Read(longest + "n"));
}

TEST_F(SpriteCache, AsksTheFactoryForMovies) {
    // The extension after the last dot decides, in upper or lower case, so "a.mpg.zgd" and the
    // bare "mpg" don't reach the factory. The repeated name is answered from the cache.
    for (const char* name : {"op.MPG", "op.MPG", "a.b.mpg2", "a.mpg.zgd", "mpg"}) {
        std::ignore = mCache.Read(name);
    }
    EXPECT_EQ(mMovies, (std::vector<std::string>{"op.MPG", "a.b.mpg2"}));
    EXPECT_EQ(mCache.Read("op.MPG")->Name(), "op.MPG");
}

TEST_F(SpriteCache, EvictsTheLeastRecentlyUsedOnlyAboveTheBudget) {
    constexpr int kQuarter = 0x1400000 / 4 / 4;
    const auto add = [&](const char* name, int pixels) {
        return mCache.AddSprite(Blank(name, pixels));
    };
    const SpriteHandle held = add("held", kQuarter);
    for (const char* name : {"used again", "old", "new"}) add(name, kQuarter);
    EXPECT_TRUE(mCache.Read("used again"));
    EXPECT_EQ(mCache.TotalBytes(), 0x1400000);

    // Four bytes over the budget, and nothing is evicted yet. After Free, "old" is gone: "held" is
    // older but has a handle, and "used again" was read since. Freeing the handle twice must count
    // once. No file has any of these names, so a failed Read proves the eviction.
    SpriteHandle tiny = add("tiny", 1);
    EXPECT_EQ(mCache.TotalBytes(), 0x1400004);
    mCache.Free(tiny);
    mCache.Free(tiny);
    EXPECT_FALSE(mCache.Read("old"));
    for (const char* name : {"held", "used again", "new", "tiny"}) {
        EXPECT_TRUE(mCache.Read(name)) << name;
    }
}

TEST_F(SpriteCache, RefusesWhatItHasNoEntryForAndLeavesItWithTheCaller) {
    SpriteHandle kept = mCache.Read("A");
    auto twin = Blank("A", 1);
    EXPECT_FALSE(mCache.AddSprite(std::move(twin)));
    EXPECT_NE(twin, nullptr);

    // Together with "A" these fill 256 entries. Dropping their handles frees none of them, so the
    // next Read fails although its file exists.
    for (int i = 1; i < 256; ++i) {
        auto sprite = Blank("", 1);
        sprite->SetAutoName();
        ASSERT_TRUE(mCache.AddSprite(std::move(sprite)));
    }
    EXPECT_FALSE(mCache.Read("a"));

    mCache.Release();
    EXPECT_EQ(mCache.TotalBytes(), 0);
    // The old handle outlives Release and is let go only after Read has made the new entry, which
    // must not suffer from it.
    kept = mCache.Read("a");
    EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace velmira
