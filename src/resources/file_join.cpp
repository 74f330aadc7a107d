/*
 * Finds the members of a data source by name and reads them, from a folder or an archive alike.
 * Initialize settles which it is: a folder sets mLooseFolder, while an archive has its directory
 * indexed at once and stays open in mFile. A lookup turns a name into an id for mMembers, where a
 * loose file is entered when it is first found, at offset 0. Open makes a member current for
 * GetSize and Read; the Multi calls leave the current one alone.
 */
#include "resources/file_join.h"

#include <algorithm>
#include <utility>

#include "base/numeric.h"
#include "base/text.h"
#include "base/trace.h"
#include "resources/archive_directory.h"

namespace velmira {

bool CFileJoin::Initialize(const Path& folder, std::string_view name,
                           std::string_view defaultExtension) {
    TRACE_CALL();
    // Taken out before the reset below, which would wipe the extension held so far.
    std::string extension =
        defaultExtension.empty() ? std::move(mDefaultExtension) : std::string(defaultExtension);
    *this = CFileJoin();
    mDefaultExtension = std::move(extension);
    return FindJoin(folder, name) && (mLooseFolder || ReadHeader());
}

bool CFileJoin::FindJoin(const Path& folder, std::string_view name) {
    const std::optional<Path> path = CaseBlindFolder(folder).Find(name);
    if (!path) return false;
    mPath = *path;
    if (std::error_code error; std::filesystem::is_directory(mPath, error)) {
        mLooseFolder.emplace(mPath);
    }
    return true;
}

bool CFileJoin::ReadHeader() {
    TRACE_CALL();
    if (!mFile.Open(mPath)) return false;
    try {
        for (const ArchiveEntry& entry : ReadArchiveDirectory(mFile)) {
            // Pushed before the name is entered, so that the list's size is the new member's id: 1
            // for the first. When two names differ only in case, emplace keeps the first.
            mMembers.push_back({entry.offset, entry.size});
            if (!entry.name) continue;
            // A member that can't be read is looked up as one that isn't there.
            mIdsByKey.emplace(FoldCase(*entry.name), entry.inFile ? mMembers.size() : 0);
        }
        return true;
    } catch (const FormatError& error) {
        AddExecLog(error.what());
        mFile.Close();
        return false;
    }
}

bool CFileJoin::Open(std::string_view name) {
    TRACE_CALL();
    Close();
    const uint32_t id = OpenMulti(name);
    if (id == 0 || (mLooseFolder && !mFile.Open(GetMember(id).looseFile))) return false;
    mCurrentId = id;
    return true;
}

uint32_t CFileJoin::GetSize() const {
    return GetSizeMulti(mCurrentId);
}

size_t CFileJoin::Read(std::span<uint8_t> buffer) {
    TRACE_CALL();
    const Member& member = GetMember(mCurrentId);
    // A new lookup of the current loose file may have recorded a smaller size. With 80 bytes read
    // and a size of 50, the minimum leaves 0 where a plain subtraction would wrap.
    const size_t left = member.size - std::min(mBytesRead, member.size);
    const size_t count =
        mFile.ReadAt(member.offset + mBytesRead, buffer.first(std::min(buffer.size(), left)));
    mBytesRead += count;
    return count;
}

void CFileJoin::Close() {
    TRACE_CALL();
    // An archive's handle stays open for the next member.
    if (mLooseFolder) mFile.Close();
    mCurrentId = 0;
    mBytesRead = 0;
}

std::optional<Bytes> CFileJoin::ReadMember(std::string_view name) {
    TRACE_CALL();
    std::optional<Bytes> contents = Open(name) ? RoomForFile(GetSize()) : std::nullopt;
    // A short read gives nothing rather than part of a member.
    if (contents && Read(*contents) != contents->size()) contents.reset();
    Close();
    return contents;
}

uint32_t CFileJoin::OpenMulti(std::string_view name) {
    TRACE_CALL();
    const std::string fullName = SearchExt(name);
    return mLooseFolder ? FindLooseFile(fullName) : FileSearch(fullName);
}

CFile CFileJoin::GetHandleMulti(uint32_t id) const {
    CFile file;
    if (id == 0 || !file.Open(mLooseFolder ? GetMember(id).looseFile : mPath)) return {};
    return file;
}

uint32_t CFileJoin::GetSizeMulti(uint32_t id) const {
    return GetMember(id).size;
}

uint64_t CFileJoin::GetBeginOffsetMulti64(uint32_t id) const {
    return GetMember(id).offset;
}

std::optional<FileWindow> CFileJoin::OpenWindow(std::string_view name) {
    const uint32_t id = OpenMulti(name);
    CFile file = GetHandleMulti(id);
    if (!file.IsOpen()) return std::nullopt;
    return FileWindow(std::move(file), GetBeginOffsetMulti64(id), GetSizeMulti(id));
}

std::string CFileJoin::SearchExt(std::string_view name) const {
    const bool hasExtension = FindFirstOf(name, ".") != std::string_view::npos;
    return std::string(name) + (hasExtension ? "" : mDefaultExtension);
}

// By hash rather than by halving, so that it doesn't matter how the archive was sorted.
uint32_t CFileJoin::FileSearch(std::string_view name) const {
    const auto found = mIdsByKey.find(FoldCase(name));
    return found == mIdsByKey.end() ? 0 : found->second;
}

uint32_t CFileJoin::FindLooseFile(std::string_view name) {
    const std::optional<Path> path = mLooseFolder->Find(name);
    if (!path) return 0;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(*path, error);
    // Sizes are kept in 32 bits, so a file of 4 GiB or more counts as not found.
    if (error || !std::in_range<uint32_t>(size)) return 0;

    // A name found before keeps its id, so ids already handed out stay valid, but its size and
    // path are refreshed. With 3 members known, a new name gets id 4 and goes to index 3.
    const auto [known, isNew] = mIdsByKey.try_emplace(FoldCase(name), mMembers.size() + 1);
    if (isNew) mMembers.emplace_back();
    mMembers[known->second - 1] = {.size = static_cast<uint32_t>(size), .looseFile = *path};
    return known->second;
}

// The reference holds until a lookup adds a member, which may move the list. An id of 0 or one
// past the end gives an empty member of size 0.
const CFileJoin::Member& CFileJoin::GetMember(uint32_t id) const {
    static const Member kNone;
    return IsIndex(id - 1, mMembers.size()) ? mMembers[id - 1] : kNone;
}

}  // namespace velmira
