/*
 * Turns text and control codes into positioned glyphs and marks, and checks them in a readable
 * form. Cells starts a new page and converts a list of items; Describe writes the result as one
 * string, in which <0> ends the text and <1> breaks the page. The tests change the layout's
 * settings through a reference, so a change holds for the later conversions of the same test.
 */
#include "scenario/mes_text_buffer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "base/bytes.h"
#include "base/text.h"

namespace velmira {
namespace {

std::string Times(int count, std::string_view text) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

// The tests are written in UTF-8, while the layout works on Shift-JIS, whose characters have one
// or two bytes.
OutItem Text(std::string_view utf8) {
    return ToSjis(utf8);
}

// Each line as "(x,y)" and its characters, each mark as its number in angle brackets.
std::string Describe(const GlyphCells& cells) {
    std::string result;
    const Glyph* previous = nullptr;
    for (const GlyphCell& cell : cells) {
        const auto* glyph = std::get_if<Glyph>(&cell);
        if (!glyph) {
            result += fmt::format("<{}>", static_cast<int>(std::get<Mark>(cell)));
        } else {
            // The place is written again where y changes and after a mark, because a mark leaves
            // previous null. Places within a line don't show, so a test that cares about them
            // reads the glyphs.
            if (!previous || previous->position.y != glyph->position.y) {
                result += fmt::format("({},{})", glyph->position.x, glyph->position.y);
            }
            result += glyph->IsPicture() ? fmt::format("#{}", glyph->PictureNumber())
                                         : ToUtf8(glyph->character);
        }
        previous = glyph;
    }
    return result;
}

class TextLayout : public testing::Test {
protected:
    // A full-width character moves the pen by 24 + 1 = 25 and a new line by 24 + 4 = 28, which
    // puts the lines at y = 8, 36 and 64.
    TextLayout() {
        settings = {
            .area = {8, 8, 645, 116}, .lineGap = 4, .characterGap = 1, .style = {.size = 24}};
    }

    GlyphCells Cells(const std::vector<OutItem>& items) {
        GlyphCells cells;
        // Takes the pen back to the top, so that nothing of an earlier conversion shifts this one.
        layout.ChangePage();
        layout.Convert(items, cells);
        return cells;
    }

    std::string Lay(const std::vector<OutItem>& items) { return Describe(Cells(items)); }

    CMesTextBuffer layout;
    // Must stay below layout, whose member it refers to.
    TextSettings& settings = layout.Settings();
    const std::string line = Times(25, "あ");
};

// 76 characters are three full lines of 25 and one more, which opens the next page.
TEST_F(TextLayout, APageHoldsThreeLinesOfTwentyFive) {
    EXPECT_EQ(Lay({Text(Times(76, "あ"))}),
              "(8,8)" + line + "(8,36)" + line + "(8,64)" + line + "<1>(8,8)あ<0>");
}

// Half-width a and ｱ move the pen by 12 + 1 = 13, and so does the picture #0; 表 and the picture #1
// move it by 25. The second byte of 表 in Shift-JIS is a backslash, which must not be read as a
// character.
TEST_F(TextLayout, CharactersAdvanceByTheirWidthAndCarryTheStyle) {
    settings.style = {3, 24, 0xFF112233, 0xFF445566, true, true};
    const GlyphCells cells = Cells({Text("aｱ表"), OutCode{100}, OutCode{355}, Text("z")});
    EXPECT_EQ(Describe(cells), "(8,8)aｱ表#1#0z<0>");

    std::vector<int> xs;
    for (const GlyphCell& cell : std::span(cells).first(6)) {
        xs.push_back(std::get<Glyph>(cell).position.x);
        EXPECT_EQ(std::get<Glyph>(cell).style, settings.style);
    }
    EXPECT_EQ(xs, (std::vector{8, 21, 34, 59, 84, 97}));
}

TEST_F(TextLayout, CodesMoveThePenAndLeaveMarks) {
    using enum OutCode;
    const OutItem a = Text("a");
    // A click wait leaves the pen where it is, at x = 21, while a cleared or broken page sends it
    // back to the top. A new line below the third breaks the page by itself. Codes without a
    // meaning here pass through as marks, but -1 vanishes, as does half of a two-byte character.
    const std::pair<std::vector<OutItem>, std::string> cases[] = {
        {{}, "<0>"},
        {{a, ClickWait, a}, "(8,8)a<4>(21,8)a<0>"},
        {{a, NewLine, a, ClearPage, a}, "(8,8)a(8,36)a<3>(8,8)a<0>"},
        {{a, PageBreak, a}, "(8,8)a<1>(8,8)a<0>"},
        {{NewLine, NewLine, a, NewLine, a}, "(8,64)a<1>(8,8)a<0>"},
        {{OutCode{4}, OutCode{10}, OutCode{99}, OutCode{-1}}, "<4><10><99><0>"},
        {{std::string("a\x82")}, "(8,8)a<0>"},
    };
    for (const auto& [items, expected] : cases) EXPECT_EQ(Lay(items), expected);
}

TEST_F(TextLayout, ProhibitedCharactersTakeTheirNeighbourToTheNextLine) {
    EXPECT_EQ(Lay({Text(line + "。")}), "(8,8)" + line + "(8,36)。<0>");

    settings.kinsoku = true;
    EXPECT_EQ(Lay({Text(line + "。")}), "(8,8)" + Times(24, "あ") + "(8,36)あ。<0>");
    // Neither っ nor ！ may begin a line, so the search for a place to break goes back over both and
    // takes the あ before them along.
    EXPECT_EQ(Lay({Text(Times(24, "あ") + "っ！")}), "(8,8)" + Times(23, "あ") + "(8,36)あっ！<0>");
    EXPECT_EQ(Lay({Text(Times(24, "あ")), Text("い。")}),
              "(8,8)" + Times(24, "あ") + "(8,36)い。<0>");
    EXPECT_FALSE(layout.IsKinsoku("A")) << "the second byte of a prohibited character";
}

TEST_F(TextLayout, ParagraphsAndSpeechAreIndented) {
    using enum OutCode;
    EXPECT_EQ(Lay({Text("あい")}), "(8,8)あい<0>");

    settings.indent = true;
    const std::string shortLine = Times(24, "あ");
    // The first text of a page gets a full-width space, unless it has one or the pen has left the
    // first line. After 「 the following lines start one character in, at 8 + 25 = 33, even once 」
    // has closed the speech; the line after 『 starts at 8.
    const std::pair<std::vector<OutItem>, std::string> cases[] = {
        {{Text("あ"), Text("い")}, "(8,8)　あい<0>"},
        {{Text("　あ")}, "(8,8)　あ<0>"},
        {{NewLine, Text("あ")}, "(8,36)あ<0>"},
        {{Text("あ"), PageBreak, Text("い")}, "(8,8)　あ<1>(8,8)　い<0>"},
        {{Text("「" + Times(49, "あ"))},
         "(8,8)「" + shortLine + "(33,36)" + shortLine + "(33,64)あ<0>"},
        {{Text("「あ」"), NewLine, Text("い")}, "(8,8)「あ」(33,36)い<0>"},
        {{Text("『" + shortLine + "』")}, "(8,8)『" + shortLine + "(8,36)』<0>"},
    };
    for (const auto& [items, expected] : cases) EXPECT_EQ(Lay(items), expected);
}

TEST_F(TextLayout, AlwaysMakesProgress) {
    settings.kinsoku = true;
    // With a whole run of prohibited characters, moving neighbours along would find no end, so the
    // line is broken in the middle of the run.
    EXPECT_EQ(Lay({Text("あ" + Times(26, "…"))}), "(8,8)あ" + Times(24, "…") + "(8,36)……<0>");

    // 700 is wider than the text area and INT_MAX overflows a plain sum, yet the four characters
    // must come out once each.
    for (const int size : {700, INT_MAX, INT_MIN, 0}) {
        settings.style.size = settings.lineGap = settings.characterGap = size;
        const GlyphCells cells = Cells({Text("あ。a"), OutCode::NewLine, Text("い")});
        EXPECT_EQ(std::ranges::count_if(
                      cells, [](const auto& cell) { return std::holds_alternative<Glyph>(cell); }),
                  4)
            << size;
    }
}

TEST_F(TextLayout, SettingsAreSavedInFortyFourBytes) {
    settings.kinsoku = true;
    settings.style = {2, 24, 0xFF112233, 0xFF010101, false, true};
    ByteWriter out;
    settings.Save(out);
    // Two bytes for kinsoku and indent, then little-endian ints, in which 645 is 0x285, and at the
    // end two bytes for the style's flags: 2 + 12 + 12 + 8 + 10 = 44.
    const Bytes expected = {1,    0,                                                //
                            8,    0,    0,    0,    8,  0, 0, 0,    0x85, 2, 0, 0,  //
                            116,  0,    0,    0,    4,  0, 0, 0,    1,    0, 0, 0,  //
                            2,    0,    0,    0,    24, 0, 0, 0,                    //
                            0x33, 0x22, 0x11, 0xFF, 1,  1, 1, 0xFF, 0,    1};
    EXPECT_EQ(out.Data(), expected);

    TextSettings loaded;
    ByteReader in(expected);
    loaded.Load(in);
    EXPECT_EQ(loaded, settings);
}

}  // namespace
}  // namespace velmira
