#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "base/geometry.h"

// What goes into the text layout and what comes out of it.
namespace velmira {

// The codes that a script puts between its texts. Those between ClickWait and FirstPicture become
// a Mark of the same number; each from FirstPicture on is a picture glyph, counted from 1.
enum class OutCode : int32_t {
    ClearPage = 0,
    NewLine = 1,
    PageBreak = 2,
    ClickWait = 3,
    FirstPicture = 100,
};

using OutItem = std::variant<std::string, OutCode>;

// A cell that shows nothing. Numbers without a name here have no meaning.
enum class Mark : int32_t {
    End = 0,
    PageBreak = 1,
    ClearPage = 3,
    ClickWait = 4,
    Paragraph = 5,
    BacklogOn = 10,
    BacklogOff = 11,
};

struct GlyphStyle {
    // An index into the message window's faces.
    int font = 0;
    // The height in pixels, and the width of a full-width character.
    int size = 0;
    uint32_t colour = 0;
    uint32_t shadowColour = 0;
    bool bold = false;
    bool shadow = false;

    bool operator==(const GlyphStyle&) const = default;
};

// Followed by one byte, stands for the picture glyph of that number.
inline constexpr char kPicturePrefix = '\x01';

struct Glyph {
    // One or two bytes.
    std::string character;
    // The top-left corner, in the same space as the text rectangle.
    Point position;
    GlyphStyle style;

    bool IsPicture() const { return character.starts_with(kPicturePrefix); }
    int PictureNumber() const {
        return character.size() > 1 ? static_cast<uint8_t>(character[1]) : 0;
    }

    bool operator==(const Glyph&) const = default;
};

using GlyphCell = std::variant<Mark, Glyph>;
using GlyphCells = std::vector<GlyphCell>;

}  // namespace velmira
