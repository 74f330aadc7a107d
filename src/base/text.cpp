/*
 * Converts text between UTF-8 and Shift-JIS through iconv, and searches, cuts and folds Shift-JIS
 * text. Both directions share Converter, which replaces what it can't convert and notes that it
 * did; ToSjis ignores that note, while TryToSjis turns it into an empty result. The other
 * functions walk from the start by CharLength, so that they don't mistake the second byte of a
 * character for a character of its own.
 */
#include "base/text.h"

#include <iconv.h>

#include <algorithm>

namespace velmira {
namespace {

constexpr uint16_t kFullWidthUpperA = 0x8260;
constexpr uint16_t kFullWidthUpperZ = 0x8279;
constexpr uint16_t kFullWidthLowerA = 0x8281;

bool IsAscii(std::string_view text) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // the test.
    return std::ranges::all_of(text, [](char c) { return static_cast<uint8_t>(c) < 0x80; });
}

// Takes the byte at `at` and the continuation bytes behind it. The result is at least 1, even for
// damaged text, so the loop in Convert always moves on.
size_t Utf8CharLength(std::string_view text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

// One direction of conversion. It keeps state while it runs, so each thread has its own.
class Converter {
public:
    using CharMeasure = size_t (*)(std::string_view, size_t);

    struct Result {
        std::string text;
        bool complete = true;
    };

    Converter(const char* from, const char* to, CharMeasure measure)
        : mDescriptor(iconv_open(to, from)), mMeasure(measure) {}
    // The destructor closes the descriptor, so a copy would close it a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (IsOpen()) iconv_close(mDescriptor);
    }

    Result Convert(std::string_view input) {
        if (IsAscii(input)) return {std::string(input)};

        constexpr size_t kMostBytesPerByte = 3;  // half-width katakana in UTF-8
        // Room for the worst case, so the output can't run out before the input. A skipped
        // character takes at least one input byte, which leaves space for its "?" as well.
        Result result{std::string(input.size() * kMostBytesPerByte, '\0')};
        char* in = const_cast<char*>(input.data());
        char* out = result.text.data();
        size_t inLeft = input.size();
        size_t outLeft = result.text.size();
        while (true) {
            // iconv moves both pointers and both counts, and stops at the first character that it
            // can't convert. If the descriptor didn't open, nothing is converted here and each
            // character of the input ends up as "?".
            if (IsOpen()) iconv(mDescriptor, &in, &inLeft, &out, &outLeft);
            if (inLeft == 0) break;
            // Skips one whole character, so a four-byte UTF-8 character without a counterpart
            // gives one "?" and not four. A character cut off at the end of the input is handled
            // here too.
            const size_t skipped = mMeasure({in, inLeft}, 0);
            in += skipped;
            inLeft -= skipped;
            *out++ = '?';
            --outLeft;
            result.complete = false;
        }
        // Drops the unused tail: a two-byte kana starts with 6 bytes of room, fills 3 in UTF-8 and
        // leaves a text of 3.
        result.text.resize(result.text.size() - outLeft);
        return result;
    }

private:
    bool IsOpen() const { return reinterpret_cast<intptr_t>(mDescriptor) != -1; }

    iconv_t mDescriptor;
    CharMeasure mMeasure;
};

Converter::Result ConvertToSjis(std::string_view utf8) {
    thread_local Converter converter("UTF-8", "CP932", Utf8CharLength);
    return converter.Convert(utf8);
}

bool IsOneOf(std::string_view text, size_t at, std::string_view characters) {
    // Looks at one byte only, so `at` must be the start of a character.
    return characters.find(text[at]) != std::string_view::npos;
}

}  // namespace

std::string ToSjis(std::string_view utf8) {
    return ConvertToSjis(utf8).text;
}

std::optional<std::string> TryToSjis(std::string_view utf8) {
    Converter::Result result = ConvertToSjis(utf8);
    if (!result.complete) return std::nullopt;
    // A member of a local isn't moved implicitly, so without std::move the text would be copied.
    return std::move(result.text);
}

std::string ToUtf8(std::string_view sjis) {
    thread_local Converter converter("CP932", "UTF-8", CharLength);
    return converter.Convert(sjis).text;
}

size_t FindFirstOf(std::string_view text, std::string_view characters) {
    for (size_t at = 0; at < text.size(); at += CharLength(text, at)) {
        if (IsOneOf(text, at, characters)) return at;
    }
    return std::string_view::npos;
}

size_t FindLastOf(std::string_view text, std::string_view characters) {
    size_t found = std::string_view::npos;
    // Runs forward although it wants the last match, because only a walk from the start tells a
    // second byte from a single-byte character. In "\x95\x5C", one character, a search for the
    // backslash finds nothing.
    for (size_t at = 0; at < text.size(); at += CharLength(text, at)) {
        if (IsOneOf(text, at, characters)) found = at;
    }
    return found;
}

std::string_view WithoutExtension(std::string_view name) {
    return name.substr(0, FindFirstOf(name, "."));
}

std::string_view CutToFit(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = 0;
    while (end + CharLength(text, end) <= maxBytes) end += CharLength(text, end);
    return text.substr(0, end);
}

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (size_t at = 0; at < text.size(); at += CharLength(text, at)) {
        const uint16_t code = CharCode(text, at);
        if (code >= 'A' && code <= 'Z') {
            folded[at] = static_cast<char>(code - 'A' + 'a');
        } else if (code >= kFullWidthUpperA && code <= kFullWidthUpperZ) {
            // Both full-width alphabets have the lead byte 0x82, so only the second byte changes:
            // 0x8261 becomes 0x8282.
            folded[at + 1] = static_cast<char>(code - kFullWidthUpperA + kFullWidthLowerA);
        }
    }
    return folded;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Folding keeps the length, so texts of different sizes can't match and needn't be folded.
    return a.size() == b.size() && FoldCase(a) == FoldCase(b);
}

}  // namespace velmira
