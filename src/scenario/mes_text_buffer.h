#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "scenario/glyph_cell.h"

namespace velmira {

class ByteReader;
class ByteWriter;

// How text is laid out. Scripts change these, and a saved game keeps them.
struct TextSettings {
    // Keeps closing punctuation and small kana from starting a line.
    bool kinsoku = false;
    // Indents a paragraph's first line, and the later lines of speech in brackets.
    bool indent = false;
    // Right and bottom are inclusive.
    Rect area;
    int lineGap = 0;
    int characterGap = 0;
    GlyphStyle style;

    void Save(ByteWriter& out) const;
    void Load(ByteReader& in);

    bool operator==(const TextSettings&) const = default;
};

enum class BracketSide { Opening = 0, Closing = 1 };

// Lays a message out into glyph cells, breaking lines and pages. The pen stays where a message
// ends, so the next one goes on from there unless it clears the page.
class CMesTextBuffer {
public:
    bool Initialize() { return true; }

    TextSettings& Settings() { return mSettings; }
    const TextSettings& Settings() const { return mSettings; }

    // Appends the cells of a whole message, the last of them Mark::End.
    bool Convert(std::span<const OutItem> items, GlyphCells& cells);
    // Appends the cells of one text and returns their number.
    int Convert(std::string_view text, GlyphCells& cells, bool startsParagraph);

    void ChangeLine();
    // Returns the pen to the top-left corner. Given cells, also appends a page break.
    void ChangePage(GlyphCells* cells = nullptr);

    bool IsKinsoku(std::string_view character) const;
    bool IsDownStr(std::string_view character, BracketSide side) const;

private:
    using Characters = std::span<const std::string_view>;

    void ConvertCode(OutCode code, GlyphCells& cells, bool& startsParagraph);
    bool WantsIndent(std::string_view firstCharacter) const;
    void CountBracket(std::string_view character);
    size_t FindBreak(Characters characters, bool mustPlace) const;
    void Place(Characters characters, GlyphCells& cells);

    int Advance(std::string_view character) const;
    int LineStart() const;
    int LineBelowPen() const;
    bool IsPenOffPage() const;

    TextSettings mSettings;
    Point mPen;
    int mNextLineY = 0;
    int mBracketDepth = 0;
};

}  // namespace velmira
