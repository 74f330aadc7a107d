#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace velmira {

struct ArchiveEntry {
    std::string name;
    uint64_t offset = 0;
    uint32_t size = 0;
    // False for a member whose bytes run past the end of the file. Only that member is unreadable.
    bool inFile = true;
};

// Reads the directory of an archive of any of the three kinds. Throws FormatError unless it lists
// at least one member and the whole directory and name table lie inside the file.
std::vector<ArchiveEntry> ReadArchiveDirectory(const CFile& archive);

}  // namespace velmira
