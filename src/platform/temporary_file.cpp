/*
 * Creates an empty file with mkstemp, closes it at once and keeps only its path, which the
 * destructor unlinks.
 */
#include "platform/temporary_file.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace velmira {

TemporaryFile::TemporaryFile(const Path& folder, std::string_view prefix) {
    // mkstemp writes the name it chose over the six X's, so the string must be writable.
    std::string name = (folder / prefix).string() + "XXXXXX";
    const int file = mkstemp(name.data());
    if (file < 0) return;
    close(file);
    mPath = name;
}

TemporaryFile::~TemporaryFile() {
    if (!mPath.empty()) unlink(mPath.c_str());
}

}  // namespace velmira
