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
};

// Reads the directory of an archive of any of the three kinds. Throws FormatError unless it lists
// at least one member and every member lies inside the file.
std::vector<ArchiveEntry> ReadArchiveDirectory(const CFile& archive);

}  // namespace velmira
