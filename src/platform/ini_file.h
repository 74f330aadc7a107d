#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/files.h"

namespace velmira {

// An ini file in memory. Sections and keys match in any letter case, values are kept as the bytes
// they are, and saving keeps the keys and comments that nobody asked for.
class IniFile {
public:
    // A file that is missing or can't be read gives no values.
    explicit IniFile(Path path);
    ~IniFile();

    std::optional<std::string> Get(const std::string& section, const std::string& key) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);

    // Replaces the file atomically. A file that is there but couldn't be read whole is left as it
    // is, and saving it fails, so that nothing in it is lost.
    bool Save() const;

private:
    struct Contents;

    Path mPath;
    std::unique_ptr<Contents> mpContents;
    bool mReadWhole = true;
};

}  // namespace velmira
