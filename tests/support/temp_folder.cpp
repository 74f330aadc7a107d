/*
 * Gives a test its own directory on disk, made by the constructor and deleted with its contents by
 * the destructor.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace velmira {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X in place, so the string then holds the real name.
    std::string pattern = std::filesystem::temp_directory_path() / "velmira-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    mRoot = pattern;
}

TempFolder::~TempFolder() {
    // Receives a failed removal, which would otherwise throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mRoot, ignored);
}

void TempFolder::Write(const Path& name, ByteView bytes) const {
    const Path path = mRoot / name;
    std::filesystem::create_directories(path.parent_path());
    CFile file;
    if (!file.Open(path, CFile::Mode::Create) || !file.Write(bytes)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Bytes TempFolder::Read(const Path& name) const {
    return ReadWholeFile(mRoot / name).value_or(Bytes{});
}

}  // namespace velmira
