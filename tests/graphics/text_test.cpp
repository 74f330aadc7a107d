/*
 * Checks text drawing by the ink it leaves on blank pictures, either through the bounds of the ink
 * or by comparing two pictures pixel by pixel. Written opens a font, draws one string with
 * DrawString and returns the picture, while the tests of rules, turned lines and line breaks call
 * DrawString2, which treats a line as a whole. ToSjis turns the UTF-8 of the literals into the
 * Shift-JIS that these calls take.
 */
#include <climits>
#include <set>

#include "base/text.h"
#include "support/pictures.h"
#include "support/temp_folder.h"

namespace velmira {
namespace {

constexpr Pixel kInk = 0xFFFFFFFF;

FontStyle Gothic(int height, int weight = kNormalWeight) {
    return {ToSjis("ＭＳ ゴシック"), height, weight};
}

// The default position leaves a margin of 50 pixels, so that ink straying to the left of its cell
// or above it is seen and not clipped.
std::unique_ptr<CDIBImage> Written(const FontStyle& style, std::string_view utf8,
                                   Point at = {50, 50}) {
    auto image = SolidPicture(150, 150, 0);
    image->BeginDrawString(style);
    image->DrawString(at.x, at.y, kInk, ToSjis(utf8));
    return image;
}

auto InkedPixels(const CDIBImage& image) {
    return std::ranges::count_if(image.Pixels(), [](Pixel pixel) { return pixel != 0; });
}

TEST(Text, GlyphsFitCellsOfTheFullOrHalfHeight) {
    for (const int height : {14, 20, 24, 25}) {
        for (const int weight : {kNormalWeight, kBoldWeight}) {
            for (const char* character : {"鬱", "あ", "■", "│", "ｶ", "W", "g", "_"}) {
                // Two bytes in Shift-JIS mean a full square cell, one byte half of it, rounded
                // down: 12 pixels for height 25.
                const int width = ToSjis(character).size() == 2 ? height : height / 2;
                const Rect ink = PaintedBounds(*Written(Gothic(height, weight), character));
                EXPECT_FALSE(ink.IsEmpty()) << character;
                EXPECT_EQ(Intersect(ink, {50, 50, 50 + width, 50 + height}), ink) << character;
            }
        }
    }
    // A font without Japanese would give the same box for both.
    EXPECT_FALSE(SamePixels(*Written(Gothic(24), "漢"), *Written(Gothic(24), "字")));
    // A font name other than Gothic ends up with the same glyph here, and a negative height counts
    // like the positive one.
    EXPECT_TRUE(SamePixels(*Written({"DejaVu Sans", 24}, "漢"), *Written(Gothic(-24), "漢")));
}

TEST(Text, SpacesOnlyAdvanceAndATerminatorEndsTheText) {
    // The length 7 keeps the terminator and the B in the view: 3 bytes for the wide space, then 1
    // each for space, A, terminator and B. At height 20 the spaces advance 20 + 10 pixels, hence x
    // = 80.
    EXPECT_TRUE(SamePixels(*Written(Gothic(20), std::string_view("　 A\0B", 7)),
                           *Written(Gothic(20), "A", {80, 50})));
    // The widest line is 20 + 10 = 30 and three lines of 20 make 60, with the empty one counted
    // and \r\n taken as one break.
    EXPECT_EQ(Font(Gothic(20)).Measure(ToSjis("表A\r\n\nｶﾅ")), (Size{30, 60}));
}

FontStyle Styled(void (*change)(FontStyle&)) {
    FontStyle style = Gothic(24);
    change(style);
    return style;
}

TEST(Text, StylesChangeTheInk) {
    const auto plain = Written(Gothic(24), "｜");
    EXPECT_GT(InkedPixels(*Written(Gothic(24, kBoldWeight), "漢")),
              InkedPixels(*Written(Gothic(24), "漢")));
    EXPECT_GE(PaintedBounds(*Written(Styled([](FontStyle& s) { s.italic = true; }), "｜")).Width(),
              PaintedBounds(*plain).Width() + 3);
}

TEST(Text, OnlyTheWholeLineHasRulesAndATurnedBaseline) {
    const auto line = [](const FontStyle& style, std::string_view utf8) {
        auto image = SolidPicture(150, 150, 0);
        image->BeginDrawString(style);
        image->DrawString2(50, 50, kInk, ToSjis(utf8));
        return PaintedBounds(*image);
    };
    const FontStyle underlined = Styled([](FontStyle& s) { s.underline = true; });
    const FontStyle struckOut = Styled([](FontStyle& s) { s.strikeout = true; });
    const FontStyle upwards = Styled([](FontStyle& s) { s.escapement = 900; });
    // Spaces leave no ink, so the bounds are those of the rule: 24 + 12 = 36 pixels wide, in the
    // last row of the cell, 50 + 23 = 73. The strikeout lies at half the height, 50 + 12 = 62.
    EXPECT_EQ(line(underlined, "　 "), (Rect{50, 73, 86, 74}));
    EXPECT_EQ(line(struckOut, "　 "), (Rect{50, 62, 86, 63}));
    // Escapement counts tenths of a degree, so 900 stands the line upright, running up from the
    // starting point.
    const Rect turned = line(upwards, "一一");
    EXPECT_LT(turned.Width(), 6);
    EXPECT_GT(turned.Height(), 40);
    EXPECT_LT(turned.top, 50);

    // Glyph by glyph, each turned on its own and moved on along x alone, by the x share of its
    // turned cell: 24 × cos 60° = 12 px, and nothing when upright.
    const FontStyle tilted = Styled([](FontStyle& s) { s.escapement = 600; });
    EXPECT_EQ(InkedPixels(*Written(underlined, "　 ")), 0);
    EXPECT_EQ(InkedPixels(*Written(struckOut, "　 ")), 0);
    EXPECT_TRUE(SamePixels(*Written(underlined, "漢"), *Written(Gothic(24), "漢")));
    EXPECT_LT(PaintedBounds(*Written(upwards, "一")).Width(), 6);
    EXPECT_TRUE(SamePixels(*Written(tilted, "　一"), *Written(tilted, "一", {62, 50})));
    EXPECT_EQ(PaintedBounds(*Written(upwards, "一一")), PaintedBounds(*Written(upwards, "一")));
}

TEST(Text, SmoothInkIsOpaqueAndCoversAtLeastAQuarter) {
    const auto image = Written(Gothic(24), "あめ");
    std::set<int> coverages;
    for (const Pixel pixel : image->Pixels()) {
        if (pixel == 0) continue;
        EXPECT_EQ(AlphaOf(pixel), 255);
        // White ink on black shows its coverage in any colour channel. The values go in steps of
        // four, from 4 × 16 + 3 = 67 to 4 × 63 + 3 = 255.
        EXPECT_EQ(BlueOf(pixel) % 4, 3);
        coverages.insert(BlueOf(pixel));
    }
    ASSERT_GT(coverages.size(), 20);
    EXPECT_EQ(*coverages.begin(), 67);
    EXPECT_EQ(*coverages.rbegin(), 255);
}

TEST(Text, TheShadowLiesUnderTheText) {
    const auto image = SolidPicture(30, 30, 0);
    image->BeginDrawString(Gothic(24));
    image->DrawStringS(0, 0, 4, 4, 0x00FF0000, 0x000000FF, ToSjis("■"));
    EXPECT_EQ(image->At(12, 12), 0xFFFF0000);
    // This point lies outside the square of the text but inside its shadow, where it corresponds
    // to 23 - 4 = 19. Both colours have alpha 0 and still come out opaque.
    EXPECT_EQ(image->At(23, 23), 0xFF0000FF);
}

TEST(Text, HardInkIsBlendedOnceByTheColoursAlphaOnEveryLine) {
    const auto image = SolidPicture(60, 60, 0x00000064);
    FontStyle style = Gothic(20);
    style.strikeout = true;
    image->BeginDrawString(style);
    image->DrawString2(0, 0, 0x80FF0000, ToSjis("漢\n字"));
    // Exactly two colours means that no pixel is smoothed and that none is blended twice where the
    // strikeout crosses a glyph. At alpha 0x80 about half of each colour remains: red 0xFF gives
    // 0x7F, blue 0x64 gives 0x31.
    EXPECT_EQ(std::set(image->Pixels().begin(), image->Pixels().end()),
              (std::set<Pixel>{0x00000064, 0xFF7F0031}));
    const Rect ink = PaintedBounds(*image, 0x00000064);
    EXPECT_EQ(ink.right, 20);
    EXPECT_GT(ink.bottom, 35);

    // A terminator ends the text, line breaks after it included.
    const auto line = [&](std::string_view text) {
        auto written = SolidPicture(60, 60, 0);
        written->BeginDrawString(style);
        written->DrawString2(0, 0, kInk, text);
        return written;
    };
    using namespace std::string_literals;
    EXPECT_TRUE(SamePixels(*line(ToSjis("漢") + "\0\n"s + ToSjis("字")), *line(ToSjis("漢"))));
}

TEST(Text, IsClippedAndNeedsAnOpenFont) {
    const auto shifted = SolidPicture(150, 150, 0);
    Written(Gothic(24), "漢")->Copy(*shifted, -60, -60, 0, 0, 150, 150);
    EXPECT_TRUE(SamePixels(*Written(Gothic(24), "漢", {-10, -10}), *shifted));

    const auto image = SolidPicture(20, 20, 0);
    // INT_MIN has no positive counterpart in an int, and 0x81 is the first half of a two-byte
    // character whose second half is absent.
    image->BeginDrawString({"\x81", INT_MIN, INT_MAX, true, true, true, INT_MIN});
    image->DrawStringS(INT_MAX, INT_MIN, 5, -5, kInk, kInk, "A\xFC\xFC\x81");
    image->DrawString2(INT_MIN, INT_MAX, kInk, "A\nB");
    image->EndDrawString();
    image->DrawString(0, 0, kInk, "A");
    image->DrawString2(0, 0, kInk, "A");
    EXPECT_EQ(InkedPixels(*image), 0);
}

TEST(TextDeathTest, WithoutFontsOneLineNamesThePackage) {
    // The child must start afresh, or it would inherit the fonts that are loaded already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto inkWithoutFonts = [] {
        const TempFolder folder;
        folder.WriteText("fonts.conf", "<fontconfig><cachedir>" + folder.Root().string() +
                                           "</cachedir></fontconfig>");
        setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);
        // Two different fonts are asked for, yet the pattern below allows a single line of output.
        return InkedPixels(*Written(Gothic(24), "漢A")) +
               InkedPixels(*Written({"Other", 14}, "字"));
    };
    EXPECT_EXIT(std::_Exit(inkWithoutFonts() == 0 ? 0 : 1), testing::ExitedWithCode(0),
                "^[^\n]*fonts-ipafont-gothic\n$");
}

}  // namespace
}  // namespace velmira
