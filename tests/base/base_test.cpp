/*
 * Checks the base helpers for bytes, text, random numbers and arithmetic against fixed values,
 * many of them at the edges where a plain version would read too far, overflow or split a two-byte
 * character. The tests don't depend on each other. Those on random numbers seed the generator
 * first, because its state is shared and outlives a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "base/bytes.h"
#include "base/numeric.h"
#include "base/random.h"
#include "base/text.h"

namespace velmira {
namespace {

TEST(Bytes, FieldsAreLittleEndianInBothDirections) {
    // In order: true as 01, 0x1234 as 34 12, -2 as FE FF FF FF, 1.0 as 00 00 80 3F, and "ab"
    // filled up with zeros to four bytes.
    const Bytes spelled = {0x01, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0,
                           0,    0x80, 0x3F, 'a',  'b',  0,    0};

    ByteWriter out;
    out.Bool(true);
    out.U16(0x1234);
    out.I32(-2);
    out.F32(1.0f);
    out.Text("ab", 4);
    EXPECT_EQ(out.Data(), spelled);

    ByteReader in(spelled);
    EXPECT_TRUE(in.Bool());
    EXPECT_EQ(in.U16(), 0x1234);
    EXPECT_EQ(in.I32(), -2);
    EXPECT_EQ(in.F32(), 1.0f);
    EXPECT_EQ(in.Text(4), "ab");
    EXPECT_TRUE(in.AtEnd());
}

TEST(Bytes, ReadingNeverPassesTheEnd) {
    const ByteView three = AsBytes("abc");
    EXPECT_THROW(ByteReader(three).U32(), FormatError);
    EXPECT_THROW(ByteReader(three).Take(SIZE_MAX), FormatError);
    EXPECT_THROW(ByteReader(three).Seek(4), FormatError);
    // Text needs a closing zero within its field, while PaddedText accepts a field that is full.
    EXPECT_THROW(ByteReader(three).Text(3), FormatError);
    EXPECT_EQ(ByteReader(three).PaddedText(3), "abc");
}

TEST(Bytes, ATextTooLongForItsFieldIsCutBetweenCharacters) {
    ByteWriter out;
    out.Text(ToSjis("あい"), 4);
    // The two characters take four bytes, which leaves no room for a closing zero, so the second
    // is dropped whole.
    EXPECT_EQ(out.Data(), (Bytes{0x82, 0xA0, 0, 0}));
}

TEST(Text, ConvertsBothWaysAndMarksWhatItCannot) {
    EXPECT_EQ(ToSjis("表ｱ\\~"), "\x95\x5C\xB1\\~");
    EXPECT_EQ(ToUtf8("\x95\x5C\xB1\\~"), "表ｱ\\~");
    EXPECT_EQ(ToSjis("a😀b"), "a?b");
    // A lead byte with nothing after it becomes a single question mark.
    EXPECT_EQ(ToUtf8("a\x82"), "a?");
    EXPECT_EQ(TryToSjis("a😀b"), std::nullopt);
}

TEST(Text, ATrailByteIsNeverALetterOrABackslash) {
    // The trail bytes of these are "A", "a" and a backslash.
    EXPECT_FALSE(EqualsIgnoreCase(ToSjis("ア"), ToSjis("ヂ")));
    // The first character fills bytes 0 and 1, and byte 1 equals a backslash, so the real one is
    // found at 2.
    EXPECT_EQ(FindFirstOf(ToSjis("表\\"), "\\"), 2);
    EXPECT_EQ(FindLastOf(ToSjis("\\表"), "\\"), 0);

    EXPECT_TRUE(EqualsIgnoreCase(ToSjis("Ａb表"), ToSjis("ａB表")));
    EXPECT_EQ(WithoutExtension("a.b.c"), "a");
}

TEST(Random, FollowsItsRecurrence) {
    SeedRandom(1);
    for (const int expected : {41, 18467, 6334, 26500}) EXPECT_EQ(Random(), expected);
}

TEST(Random, FillsRunsOfDrawsAsSingleDrawsWould) {
    // Around the lengths at which bulk draws change their method.
    for (const size_t length : {0, 1, 31, 32, 33, 64, 95, 1000}) {
        SeedRandom(7);
        std::vector<int> single(length);
        for (int& draw : single) draw = Random();
        const int after = Random();

        SeedRandom(7);
        std::vector<uint16_t> filled(length);
        RandomFill(filled);
        EXPECT_TRUE(std::ranges::equal(filled, single)) << length;
        // The next draw must agree too, which shows that the fill left the generator where single
        // draws would.
        EXPECT_EQ(Random(), after) << length;
    }
}

TEST(Numeric, IsDefinedAtTheExtremes) {
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(Truncate(1e30), INT_MAX);
    EXPECT_EQ(Truncate<int16_t>(-1e30), INT16_MIN);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    EXPECT_EQ(Saturate<uint8_t>(-1), 0);
    EXPECT_EQ(WrappingAdd(INT_MAX, 1), INT_MIN);
    // The true quotient, 2147483648, doesn't fit an int, and the plain division would be
    // undefined.
    EXPECT_EQ(WrappingDiv(INT_MIN, -1), INT_MIN);
}

}  // namespace
}  // namespace velmira
