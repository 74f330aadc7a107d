#pragma once

#include <string>

#include "base/bytes.h"
#include "platform/files.h"

namespace velmira {

// A fresh folder that is removed with the object. Names are UTF-8 paths inside it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const Path& Root() const { return mRoot; }
    Path operator/(const Path& name) const { return mRoot / name; }

    // Makes the folders that lead to the file as well.
    void Write(const Path& name, ByteView bytes) const;
    void WriteText(const Path& name, std::string_view text) const { Write(name, AsBytes(text)); }

    // Empty when there is no such file.
    Bytes Read(const Path& name) const;
    std::string ReadText(const Path& name) const { return std::string(AsText(Read(name))); }

private:
    Path mRoot;
};

}  // namespace velmira
