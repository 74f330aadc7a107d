#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace velmira {

struct ArchiveEntry {
    // None when the name is longer than any that a lookup gives, or fills its field unterminated:
    // nothing can ask for that member, and the others are still found.
    std::optional<std::string> name;
    uint64_t offset = 0;
    uint32_t size = 0;
    // False for a member whose bytes run past the end of the file. Only that member is unreadable.
    bool inFile = true;
};

// Reads the directory of an archive of any of the three kinds. Throws FormatError unless it lists
// at least one member and the whole directory and name table lie inside the file.
std::vector<ArchiveEntry> ReadArchiveDirectory(const CFile& archive);

}  // namespace velmira
