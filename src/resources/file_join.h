#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/bytes.h"
#include "platform/case_blind_folder.h"
#include "platform/files.h"

namespace velmira {

enum class DataSource { Data = 0, Sprites = 1, Scenarios = 2, Effects = 3, Music = 4, Voices = 5 };

struct DataSourceInfo {
    std::string_view name;
    std::string_view defaultExtension;
};

// Indexed by DataSource.
inline constexpr std::array<DataSourceInfo, 6> kDataSources{{
    {"DATA", ".DAT"},
    {"ZGD", ".ZGD"},
    {"ZSD", ".ZSD"},
    {"SE", ".OGG"},
    {"BGM", ".OGG"},
    {"VOICE", ".OGG"},
}};

// One data source: a folder of loose files or an archive, which callers can't tell apart. Members
// are named in any letter case, and a name without a "." gets the default extension. Main thread
// only; other threads stream through handles of their own.
class CFileJoin {
public:
    // False when the folder holds neither a folder nor an intact archive of that name. Without a
    // default extension the source keeps the one it had.
    [[nodiscard]] bool Initialize(const Path& folder, std::string_view name,
                                  std::string_view defaultExtension);

    // One member at a time is current, and is read from its start.
    [[nodiscard]] bool Open(std::string_view name);
    uint32_t GetSize() const;
    // The number of bytes read; never more than the member has left.
    size_t Read(std::span<uint8_t> buffer);
    void Close();

    // Open, Read and Close in one. Nothing as well for a member that doesn't fit into memory.
    [[nodiscard]] std::optional<Bytes> ReadMember(std::string_view name);

    // Finds a member without making it current. The id is 0 when there is none.
    uint32_t OpenMulti(std::string_view name);
    // A new handle on the file that holds the member; closed on failure.
    CFile GetHandleMulti(uint32_t id) const;
    uint32_t GetSizeMulti(uint32_t id) const;
    uint64_t GetBeginOffsetMulti64(uint32_t id) const;

    // The four Multi operations in one.
    [[nodiscard]] std::optional<FileWindow> OpenWindow(std::string_view name);

private:
    struct Member {
        uint64_t offset = 0;
        uint32_t size = 0;
        Path looseFile;
    };

    [[nodiscard]] bool FindJoin(const Path& folder, std::string_view name);
    [[nodiscard]] bool ReadHeader();
    std::string SearchExt(std::string_view name) const;
    uint32_t FileSearch(std::string_view name) const;
    uint32_t FindLooseFile(std::string_view name);
    const Member& GetMember(uint32_t id) const;

    Path mPath;
    std::string mDefaultExtension;
    std::optional<CaseBlindFolder> mLooseFolder;
    // The archive, or the loose file that is current.
    CFile mFile;
    // An archive's whole directory, or the loose files found so far. An id is an index plus one.
    std::vector<Member> mMembers;
    std::unordered_map<std::string, uint32_t> mIdsByKey;
    uint32_t mCurrentId = 0;
    uint32_t mBytesRead = 0;
};

}  // namespace velmira
