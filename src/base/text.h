#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text inside the engine is Shift-JIS (code page 932). The second byte of a double-byte character
// can look like a letter or a backslash, so searching and folding go character by character.
namespace velmira {

// A character that the other side lacks becomes "?".
std::string ToSjis(std::string_view utf8);
std::string ToUtf8(std::string_view sjis);
// Nothing unless the whole text converts.
[[nodiscard]] std::optional<std::string> TryToSjis(std::string_view utf8);

constexpr bool IsLeadByte(uint8_t byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The bytes of the character that starts at the offset: 1 or 2. A lead byte at the very end is 1.
constexpr size_t CharLength(std::string_view text, size_t at) {
    return IsLeadByte(static_cast<uint8_t>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// The character that starts at the offset, with a lead byte in the high half.
constexpr uint16_t CharCode(std::string_view text, size_t at) {
    const auto first = static_cast<uint8_t>(text[at]);
    if (CharLength(text, at) == 1) return first;
    return static_cast<uint16_t>(first << 8 | static_cast<uint8_t>(text[at + 1]));
}

// The offset of the first or last of these single-byte characters, or npos.
size_t FindFirstOf(std::string_view text, std::string_view characters);
size_t FindLastOf(std::string_view text, std::string_view characters);

// A file name up to its first ".".
std::string_view WithoutExtension(std::string_view name);

// The longest run of whole characters from the start that fits.
std::string_view CutToFit(std::string_view text, size_t maxBytes);

// Latin letters, half-width and full-width, in lower case: the key for case-blind lookups.
std::string FoldCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace velmira
