/*
 * Wraps the text, sizes the panel around it and places the buttons once, in the constructor; Draw
 * then paints that layout with the current hover, press and focus. A pointer move finds the button
 * under it, a press remembers that button, and a release chooses it only if the pointer is on it
 * again or still. Keyboard focus is kept apart from hover, but a press on a button moves it there.
 */
#include "platform/dialog_panel.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace velmira {
namespace {

constexpr int kFontHeight = 16;
constexpr int kLineHeight = 22;
constexpr size_t kColumns = 64;
// Keeps the buttons on the screen, whatever the text.
constexpr size_t kMaxLines = 20;

constexpr int kMinWidth = 320;
constexpr int kMargin = 24;
constexpr int kIconRadius = 20;
constexpr int kTextLeft = kMargin + 2 * kIconRadius + 16;
constexpr int kFooterHeight = 56;
constexpr Size kButtonSize{112, 32};
constexpr int kButtonGap = 12;
constexpr int kCornerRadius = 5;

constexpr uint32_t kPaper = 0xFFFFFFFF;
constexpr uint32_t kFooter = 0xFFEFF0F4;
constexpr uint32_t kInk = 0xFF1D1F2A;
constexpr uint32_t kOutline = 0xFFB4B7C4;
constexpr uint32_t kAccent = 0xFF3B62D0;
constexpr uint32_t kHoveredFace = 0xFFE6EDFD;
constexpr uint32_t kPressedFace = 0xFFC9D7FA;
constexpr uint32_t kAlarm = 0xFFD33A3A;

// The English keeps the question answerable where no Japanese font is installed.
std::vector<std::string> LabelsFor(DialogPanel::Kind kind) {
    if (kind == DialogPanel::Kind::Error) return {"OK"};
    // The order matters, since Choose takes the button at index 0 as the yes.
    return {ToSjis("はい (Yes)"), ToSjis("いいえ (No)")};
}

void DrawCentred(Sketch& sketch, const Font& font, std::string_view text, Point centre,
                 uint32_t colour) {
    const Size size = font.Measure(text);
    sketch.Text(font, text, {centre.x - size.width / 2, centre.y - size.height / 2}, colour);
}

}  // namespace

std::vector<std::string> WrapText(std::string_view text, size_t columns) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t lineEnd = std::min(text.find('\n'), text.size());
        // At least two columns, because a full-width character needs both; a line with no room for
        // it would take nothing off the text and the loop would not end.
        std::string_view line = CutToFit(text.substr(0, lineEnd), std::max<size_t>(columns, 2));
        const bool whole = line.size() == lineEnd;
        const size_t blank = line.rfind(' ');
        // The blank stays at the end of the line, so the next one starts with a word. At 9 columns
        // "one two three" is cut to "one two t", then shortened to "one two ", which leaves
        // "three".
        if (!whole && blank != line.npos) line = line.substr(0, blank + 1);
        lines.emplace_back(line);
        // A whole line also takes its line end along, and min covers a last line that has none.
        // "a\n\nb" gives "a", an empty line and "b", while a line end at the very end adds no
        // empty line.
        text.remove_prefix(std::min(line.size() + (whole ? 1 : 0), text.size()));
    }
    return lines;
}

DialogPanel::DialogPanel(Kind kind, std::string_view text)
    : mKind(kind), mFont(FontStyle{.height = kFontHeight}), mLines(WrapText(text, kColumns)) {
    // Of 25 lines the first 19 stay and the 20th becomes the dots.
    if (mLines.size() > kMaxLines) {
        mLines.resize(kMaxLines);
        mLines.back() = "...";
    }
    mSize.width = kMinWidth;
    for (const std::string& line : mLines) {
        mSize.width = std::max(mSize.width, kTextLeft + mFont.Measure(line).width + kMargin);
    }
    const int textHeight = static_cast<int>(mLines.size()) * kLineHeight;
    // The icon sets the least height: one line gives max(22, 40) + 48 + 56 = 144.
    mSize.height = std::max(textHeight, 2 * kIconRadius) + 2 * kMargin + kFooterHeight;

    const std::vector<std::string> labels = LabelsFor(kind);
    const int pitch = kButtonSize.width + kButtonGap;
    // Centres the buttons in the footer: 44 above the bottom edge, with 12 left over above and
    // below.
    const int top = mSize.height - (kFooterHeight + kButtonSize.height) / 2;
    // The row ends one gap short of the right edge. Two buttons in a width of 320 start at 320 - 2
    // * 124 = 72 and 196, and the second ends at 308.
    int left = mSize.width - static_cast<int>(labels.size()) * pitch;
    for (const std::string& label : labels) {
        mButtons.push_back(
            {label, {left, top, left + kButtonSize.width, top + kButtonSize.height}});
        left += pitch;
    }
}

void DialogPanel::MovePointer(Point position) {
    mHovered.reset();
    for (int index = 0; index < std::ssize(mButtons); ++index) {
        if (mButtons[index].area.Contains(position)) mHovered = index;
    }
}

void DialogPanel::PressPointer() {
    mPressed = mHovered;
    // A press beside the buttons leaves the focus where it was.
    mFocused = mPressed.value_or(mFocused);
}

void DialogPanel::ReleasePointer() {
    const std::optional<int> pressed = std::exchange(mPressed, std::nullopt);
    // The first test is needed because two empty optionals compare equal.
    if (pressed && pressed == mHovered) Choose(*pressed);
}

void DialogPanel::MoveFocus(int steps) {
    const int count = static_cast<int>(mButtons.size());
    // The remainder can be negative, down to 1 - count, so count is added before the second one.
    // With two buttons, -1 from the first gives (0 - 1 + 2) % 2 = 1.
    mFocused = (mFocused + steps % count + count) % count;
}

Sketch DialogPanel::Draw() const {
    Sketch sketch(mSize, kPaper);
    const int footerTop = mSize.height - kFooterHeight;
    sketch.RoundedBox({0, footerTop, mSize.width, mSize.height}, 0, kFooter);
    DrawIcon(sketch);

    const int textHeight = static_cast<int>(mLines.size()) * kLineHeight;
    // Leaves the gap below the last line out of the centring. One line in a panel 144 high gives
    // (88 - 22 + 6) / 2 = 36, so the text spans 36 to 52 and its middle, 44, matches the icon's.
    int y = (footerTop - textHeight + kLineHeight - kFontHeight) / 2;
    for (const std::string& line : mLines) {
        sketch.Text(mFont, line, {kTextLeft, y}, kInk);
        y += kLineHeight;
    }
    for (int index = 0; index < std::ssize(mButtons); ++index) DrawButton(sketch, index);
    return sketch;
}

void DialogPanel::DrawIcon(Sketch& sketch) const {
    constexpr int kCentre = kMargin + kIconRadius;
    sketch.Disc({kCentre, kCentre}, kIconRadius, mKind == Kind::Error ? kAlarm : kAccent);
    if (mKind == Kind::Question) {
        const Font font({.height = 30, .weight = kBoldWeight});
        DrawCentred(sketch, font, "?", {kCentre, kCentre}, kPaper);
        return;
    }
    constexpr int kLow = kCentre - 7;
    constexpr int kHigh = kCentre + 7;
    constexpr double kStroke = 4;
    sketch.Line({kLow, kLow}, {kHigh, kHigh}, kStroke, kPaper);
    sketch.Line({kLow, kHigh}, {kHigh, kLow}, kStroke, kPaper);
}

void DialogPanel::DrawButton(Sketch& sketch, int index) const {
    const auto& [label, area] = mButtons[index];
    const bool focused = index == mFocused;
    const int edge = focused ? 2 : 1;
    uint32_t face = kPaper;
    // A pressed button looks plain again while the pointer is off it, when a release would not
    // choose it.
    if (mHovered == index) face = mPressed == index ? kPressedFace : kHoveredFace;

    sketch.RoundedBox(area, kCornerRadius, focused ? kAccent : kOutline);
    // The smaller box covers all but a rim of the one beneath, which is left as the outline.
    sketch.RoundedBox({area.left + edge, area.top + edge, area.right - edge, area.bottom - edge},
                      kCornerRadius - edge, face);
    const Point centre{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    DrawCentred(sketch, mFont, label, centre, kInk);
}

}  // namespace velmira
