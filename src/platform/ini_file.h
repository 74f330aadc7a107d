#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace velmira {

// An ini file that other programs share, edited as the text it is. A line whose first non-blank
// character is "[" starts a section; a line with "=" holds a key, the text before its first "=";
// any other line holds nothing. Names match in any letter case and, given twice, the first counts.
// Setting a value rewrites only that value's bytes, or adds its line; every other byte stays.
class IniFile {
public:
    // A file that is missing or can't be read gives no values.
    explicit IniFile(Path path);

    // Without the blanks around it, and without its quotes when it is quoted.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // The value is one line of text. A missing key is added at the end of its section, after the
    // section's last key, and a missing section at the end of the file, each line ending as the
    // file's first does.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // Replaces the file atomically. A file that is there but couldn't be read whole is left as it
    // is, and saving it fails, so that nothing in it is lost.
    bool Save() const;

private:
    struct Place;

    Place Find(std::string_view section, std::string_view key) const;
    std::string_view LineEnd() const;

    Path mPath;
    std::string mText;
    bool mReadWhole = true;
};

}  // namespace velmira
