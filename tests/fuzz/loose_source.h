#pragma once

#include "fuzz/target.h"
#include "resources/file_join.h"
#include "support/temp_folder.h"

namespace velmira::fuzz {

// A data source that holds the file under that name. It is valid until the next call.
inline CFileJoin& SourceWith(const Path& name, ByteView file) {
    static const TempFolder kFolder;
    static CFileJoin source;
    kFolder.Write("LOOSE" / name, file);
    Expect(source.Initialize(kFolder.Root(), "LOOSE", name.extension().string()),
           "the folder opens");
    return source;
}

}  // namespace velmira::fuzz
