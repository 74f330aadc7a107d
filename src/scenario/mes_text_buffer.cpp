/*
 * Turns a message's texts and codes into glyph cells that carry their own positions. A text is
 * split into characters, and then FindBreak and Place fill one line after another, with a page
 * break wherever the pen has run off the rectangle. The pen, the top of the next line and the
 * bracket depth outlive each call, so the order of the calls shapes the result. A change of
 * settings doesn't move the pen; ChangePage takes it to the corner of the new rectangle.
 */
#include "scenario/mes_text_buffer.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/trace.h"

namespace velmira {
namespace {

constexpr std::string_view kFullWidthSpace = "\x81\x40";

// The layout counts 0x80 as a lead byte too.
constexpr bool TakesSecondByte(char first) {
    const auto byte = static_cast<uint8_t>(first);
    return IsLeadByte(byte) || byte == 0x80 || first == kPicturePrefix;
}

// Stops at a zero byte. A lead byte left alone at the end is dropped, while a picture prefix
// there is picture 0, a blank of half width.
std::vector<std::string_view> SplitCharacters(std::string_view text) {
    // Without a zero byte find gives npos, and substr then keeps the whole text.
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        const size_t length = TakesSecondByte(text.front()) ? 2 : 1;
        if (length > text.size() && text.front() != kPicturePrefix) break;
        characters.push_back(text.substr(0, length));
        // Goes by the length really taken: for a lone picture prefix substr gives one byte, and
        // removing two would run past the end.
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

bool IsOneOf(std::string_view character, std::string_view set) {
    // Steps by whole characters, so that a second byte isn't taken for a character. That of ー in
    // Shift-JIS is 0x5B, which alone would be "[".
    for (size_t at = 0; at < set.size(); at += CharLength(set, at)) {
        if (set.substr(at, CharLength(set, at)) == character) return true;
    }
    return false;
}

}  // namespace

void TextSettings::Save(ByteWriter& out) const {
    out.Bool(kinsoku);
    out.Bool(indent);
    // Load must read these in the same order; a value added to one belongs at the same place in
    // the other.
    for (const int value : {area.left, area.top, area.right, area.bottom, lineGap, characterGap,
                            style.font, style.size}) {
        out.I32(value);
    }
    out.U32(style.colour);
    out.U32(style.shadowColour);
    out.Bool(style.bold);
    out.Bool(style.shadow);
}

void TextSettings::Load(ByteReader& in) {
    // Filled aside and copied at the end, so the present settings change only after the rectangle
    // has passed its check.
    TextSettings loaded;
    loaded.kinsoku = in.Bool();
    loaded.indent = in.Bool();
    // Braces evaluate their reads from left to right, which keeps them in the order of Save. The
    // arguments of an ordinary call have no such order.
    loaded.area = {in.I32(), in.I32(), in.I32(), in.I32()};
    loaded.lineGap = in.I32();
    loaded.characterGap = in.I32();
    loaded.style = {in.I32(), in.I32(), in.U32(), in.U32(), in.Bool(), in.Bool()};
    Require(kScreenRect.Contains({loaded.area.left, loaded.area.top}),
            "the text rectangle is off the screen");
    *this = loaded;
}

bool CMesTextBuffer::Convert(std::span<const OutItem> items, GlyphCells& cells) {
    TRACE_CALL();
    // A bracket left open by the previous message doesn't indent this one. Within the message the
    // depth carries over from text to text.
    mBracketDepth = 0;
    bool startsParagraph = true;
    for (const OutItem& item : items) {
        if (const auto* text = std::get_if<std::string>(&item)) {
            Convert(*text, cells, startsParagraph);
            startsParagraph = false;
        } else {
            ConvertCode(std::get<OutCode>(item), cells, startsParagraph);
        }
    }
    cells.emplace_back(Mark::End);
    return true;
}

// The numbers of OutCode and Mark differ for the named codes: PageBreak is 2 here and 1 as a Mark.
// Only codes 4 to 99 keep their number, so 5 becomes Mark::Paragraph. A negative code adds
// nothing.
void CMesTextBuffer::ConvertCode(OutCode code, GlyphCells& cells, bool& startsParagraph) {
    if (code == OutCode::ClearPage) {
        ChangePage();
        cells.emplace_back(Mark::ClearPage);
    } else if (code == OutCode::NewLine) {
        // A new line shows only in the positions of later glyphs. It adds a cell only when the
        // line would leave the page.
        ChangeLine();
        if (IsPenOffPage()) ChangePage(&cells);
    } else if (code == OutCode::PageBreak) {
        ChangePage(&cells);
        startsParagraph = true;
    } else if (code == OutCode::ClickWait) {
        cells.emplace_back(Mark::ClickWait);
    } else if (code >= OutCode::FirstPicture) {
        const int number = static_cast<int>(code) - static_cast<int>(OutCode::FirstPicture) + 1;
        // The braces make a string of two characters. With parentheses the prefix would be taken
        // as a count. FirstPicture itself gives number 1, and code 102 gives 3.
        Convert(std::string{kPicturePrefix, static_cast<char>(number)}, cells, startsParagraph);
        startsParagraph = false;
    } else if (code > OutCode::ClickWait) {
        cells.emplace_back(static_cast<Mark>(code));
    }
}

int CMesTextBuffer::Convert(std::string_view text, GlyphCells& cells, bool startsParagraph) {
    TRACE_CALL();
    std::vector<std::string_view> characters = SplitCharacters(text);
    if (startsParagraph && !characters.empty() && WantsIndent(characters.front())) {
        characters.insert(characters.begin(), kFullWidthSpace);
    }

    const size_t cellsBefore = cells.size();
    // Taken after the insert above, which may move the vector's storage.
    Characters rest = characters;
    // Only text that joins a line already begun can hope for more room on the next one.
    for (bool lineIsEmpty = mPen.x <= LineStart();; lineIsEmpty = true) {
        // Checked before each line, so a text whose last line fills the page adds no break. The
        // break comes only with whatever needs the next line.
        if (IsPenOffPage()) {
            cells.emplace_back(Mark::PageBreak);
            mPen.y = mSettings.area.top;
        }
        if (rest.empty()) break;

        // Only the character that begins a line is counted. It comes before LineStart, so that a
        // line beginning with a closing bracket already stands at the lesser depth.
        CountBracket(rest.front());
        if (rest.size() < characters.size()) mPen.x = LineStart();
        const size_t count = FindBreak(rest, lineIsEmpty);
        Place(rest.first(count), cells);
        rest = rest.subspan(count);
        if (rest.empty()) break;
        mPen = {mSettings.area.left, LineBelowPen()};
    }
    // Kept now, with this text's size and gap, so that a change of style before the next NewLine
    // doesn't alter the distance to that line.
    mNextLineY = LineBelowPen();
    return static_cast<int>(cells.size() - cellsBefore);
}

void CMesTextBuffer::ChangeLine() {
    TRACE_CALL();
    mPen = {LineStart(), mNextLineY};
    mNextLineY = LineBelowPen();
}

void CMesTextBuffer::ChangePage(GlyphCells* cells) {
    TRACE_CALL();
    mPen = {mSettings.area.left, mSettings.area.top};
    mNextLineY = LineBelowPen();
    if (cells) cells->emplace_back(Mark::PageBreak);
}

bool CMesTextBuffer::IsKinsoku(std::string_view character) const {
    // Converted once, at the first call, because the texts compared with it are in Shift-JIS.
    static const std::string kNeverFirst =
        ToSjis(",.)]、。）」』！？ー―…゛・．ぁぃぅぇぉっゃゅょァィゥェォッャュョ　");
    return mSettings.kinsoku && IsOneOf(character, kNeverFirst);
}

bool CMesTextBuffer::IsDownStr(std::string_view character, BracketSide side) const {
    static const std::string kOpening = ToSjis("（「『");
    static const std::string kClosing = ToSjis("）」』");
    return mSettings.indent &&
           IsOneOf(character, side == BracketSide::Opening ? kOpening : kClosing);
}

bool CMesTextBuffer::WantsIndent(std::string_view firstCharacter) const {
    // Only the top line of a page is indented; a paragraph that starts further down is not. A text
    // that brings its own full-width space, or opens with a bracket, stays as it is.
    return mSettings.indent && mPen.y == mSettings.area.top && firstCharacter != kFullWidthSpace &&
           !IsDownStr(firstCharacter, BracketSide::Opening);
}

void CMesTextBuffer::CountBracket(std::string_view character) {
    if (IsDownStr(character, BracketSide::Opening)) ++mBracketDepth;
    if (IsDownStr(character, BracketSide::Closing)) --mBracketDepth;
}

// How many of the characters go on the pen's line. A line that must take something ignores first
// the prohibitions and then the right edge.
size_t CMesTextBuffer::FindBreak(Characters characters, bool mustPlace) const {
    // Example with the pen at 0, right at 100, size 24 and no gap: four full-width characters end
    // at 96 and the fifth would end at 120, so four fit. If the fifth is 。 and the fourth may
    // begin a line, the count drops to 3 and the fourth goes down with it.
    size_t fitting = 0;
    for (int x = mPen.x; fitting < characters.size(); ++fitting) {
        x = SaturatingAdd(x, Advance(characters[fitting]));
        if (x > mSettings.area.right) break;
    }
    // Must return here, since the loop below reads characters[count], which would lie past the
    // end.
    if (fitting == characters.size()) return fitting;

    size_t count = fitting;
    while (count > 0 && IsKinsoku(characters[count])) --count;
    // On an empty line at least one character is placed, however narrow the rectangle; a count of
    // 0 there would keep Convert looping for ever.
    return count == 0 && mustPlace ? std::max<size_t>(fitting, 1) : count;
}

void CMesTextBuffer::Place(Characters characters, GlyphCells& cells) {
    for (const std::string_view character : characters) {
        cells.emplace_back(Glyph{std::string(character), mPen, mSettings.style});
        mPen.x = SaturatingAdd(mPen.x, Advance(character));
    }
}

// Size 24 with a gap of 2 gives 26 for two bytes and 14 for one. A picture with its number has two
// bytes and so takes full width.
int CMesTextBuffer::Advance(std::string_view character) const {
    const int size = mSettings.style.size;
    return SaturatingAdd(mSettings.characterGap, character.size() == 2 ? size : size / 2);
}

int CMesTextBuffer::LineStart() const {
    return SaturatingAdd(mSettings.area.left, mBracketDepth > 0 ? Advance(kFullWidthSpace) : 0);
}

int CMesTextBuffer::LineBelowPen() const {
    return Saturate<int>(int64_t{mPen.y} + mSettings.style.size + mSettings.lineGap);
}

bool CMesTextBuffer::IsPenOffPage() const {
    // The line gap doesn't count. With bottom at 120 and size 24, a line at 95 stays and one at 96
    // goes to the next page.
    return int64_t{mPen.y} + mSettings.style.size >= mSettings.area.bottom;
}

}  // namespace velmira
