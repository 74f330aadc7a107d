#pragma once

#include <string_view>

#include "platform/files.h"

namespace velmira {

// An empty file under a name that nothing else has, deleted with the object.
class TemporaryFile {
public:
    TemporaryFile(const Path& folder, std::string_view prefix);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    // Empty when the file couldn't be made.
    const Path& path() const { return mPath; }

private:
    Path mPath;
};

}  // namespace velmira
