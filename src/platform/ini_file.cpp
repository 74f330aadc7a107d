#include "platform/ini_file.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "base/diagnostic.h"
#include "base/text.h"

namespace velmira {
namespace {

// Neither is ever the second byte of a double-byte character, and nor are "=", the quotes and the
// line ends, so those may be searched for byte by byte.
constexpr std::string_view kBlanks = " \t";
// What a file that has no line end yet gets, as the files of the old platform had.
constexpr std::string_view kDefaultLineEnd = "\r\n";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// A section header's name.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view text = Trim(line);
    if (!text.starts_with('[')) return std::nullopt;
    const std::string_view name = text.substr(1);
    return Trim(name.substr(0, FindFirstOf(name, "]")));
}

// A key's line: its key, and where in the line its value lies.
struct Entry {
    std::string_view key;
    size_t valueBegin;
    size_t valueEnd;
};

std::optional<Entry> ReadEntry(std::string_view line) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const size_t begin = std::min(line.find_first_not_of(kBlanks, equals + 1), line.size());
    size_t end = std::max(line.find_last_not_of(kBlanks) + 1, begin);
    size_t valueBegin = begin;
    if (end - begin >= 2 && (line[begin] == '"' || line[begin] == '\'') &&
        line[end - 1] == line[begin]) {
        ++valueBegin;
        --end;
    }
    return Entry{Trim(line.substr(0, equals)), valueBegin, end};
}

// A line of the file. Its end is a line feed, with the carriage return before it if there is one;
// a carriage return that ends the file ends its last line too.
struct Line {
    std::string_view text;  // without its line end
    size_t begin;
    size_t next;  // where the next line begins

    static Line At(std::string_view file, size_t begin) {
        const size_t feed = file.find('\n', begin);
        const size_t next = feed == std::string_view::npos ? file.size() : feed + 1;
        size_t end = feed == std::string_view::npos ? file.size() : feed;
        if (end > begin && file[end - 1] == '\r') --end;
        return {file.substr(begin, end - begin), begin, next};
    }
};

}  // namespace

// Where a key's value is, or else where its line would go.
struct IniFile::Place {
    std::optional<std::pair<size_t, size_t>> value;  // its first byte and the byte after it
    bool sectionFound = false;
    size_t newLineAt;  // after the section's last key, or its header; else the file's end
};

IniFile::IniFile(Path path) : mPath(std::move(path)) {
    std::error_code error;
    if (!std::filesystem::exists(mPath, error) && !error) return;
    const std::optional<Bytes> bytes = ReadWholeFile(mPath);
    mReadWhole = bytes.has_value();
    if (bytes) mText = AsText(*bytes);
}

IniFile::Place IniFile::Find(std::string_view section, std::string_view key) const {
    Place place{.newLineAt = mText.size()};
    for (size_t at = 0; at < mText.size();) {
        const Line line = Line::At(mText, at);
        at = line.next;
        if (const std::optional<std::string_view> name = SectionName(line.text)) {
            if (place.sectionFound) break;
            place.sectionFound = EqualsIgnoreCase(*name, section);
        } else if (!place.sectionFound) {
            continue;
        } else if (const std::optional<Entry> entry = ReadEntry(line.text)) {
            if (EqualsIgnoreCase(entry->key, key)) {
                place.value = {line.begin + entry->valueBegin, line.begin + entry->valueEnd};
                return place;
            }
        } else {
            continue;
        }
        // The section's header or one of its keys: a new key goes after it.
        if (place.sectionFound) place.newLineAt = line.next;
    }
    return place;
}

std::string_view IniFile::LineEnd() const {
    const size_t feed = mText.find('\n');
    if (feed == std::string::npos) return kDefaultLineEnd;
    return feed > 0 && mText[feed - 1] == '\r' ? "\r\n" : "\n";
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    const Place place = Find(section, key);
    if (!place.value) return std::nullopt;
    const auto [begin, end] = *place.value;
    return mText.substr(begin, end - begin);
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const Place place = Find(section, key);
    if (place.value) {
        const auto [begin, end] = *place.value;
        mText.replace(begin, end - begin, value);
        return;
    }
    const std::string_view end = LineEnd();
    std::string lines;
    // Only the last line may lack its line end, or have the first half of one.
    if (place.newLineAt == mText.size() && !mText.empty() && !mText.ends_with('\n')) {
        lines += mText.ends_with('\r') ? "\n" : end;
    }
    if (!place.sectionFound) lines.append("[").append(section).append("]").append(end);
    lines.append(key).append("=").append(value).append(end);
    mText.insert(place.newLineAt, lines);
}

bool IniFile::Save() const {
    if (!mReadWhole) {
        PrintDiagnostic("cannot read " + mPath.string() + " whole; left it as it is");
        return false;
    }
    return ReplaceFile(mPath, AsBytes(mText));
}

}  // namespace velmira
