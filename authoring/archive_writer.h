#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"

namespace velmira::authoring {

enum class ArchiveKind {
    // "SM2MPX10": names of at most 12 bytes.
    Sm2mpx,
    // "ZGCFILE": names of at most 19 bytes.
    ZgcFile,
    // "FJSYS": names of any length in a table of their own, though the engine asks for none longer
    // than 259 bytes.
    Fjsys,
};

struct Member {
    // UTF-8, with its extension.
    std::string name;
    Bytes contents;
};

// Throws std::invalid_argument for a name that the kind can't hold.
Bytes WriteArchive(ArchiveKind kind, const std::vector<Member>& members);

}  // namespace velmira::authoring
