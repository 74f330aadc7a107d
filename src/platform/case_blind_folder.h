#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/files.h"

namespace velmira {

// Finds a title's files by their Shift-JIS names in any letter case. Each folder is listed once,
// and again only after it has changed.
class CaseBlindFolder {
public:
    explicit CaseBlindFolder(Path root) : mRoot(std::move(root)) {}

    // The name may lead into subfolders, with either slash, but never out of the root.
    std::optional<Path> Find(std::string_view name);

private:
    struct Listing {
        std::optional<std::filesystem::file_time_type> changed;
        std::unordered_map<std::string, std::string> namesByKey;
    };

    std::optional<Path> FindChild(const Path& folder, std::string_view name);

    Path mRoot;
    std::unordered_map<std::string, Listing> mListings;
};

// The entry of that name in any letter case, or the path to create it at when there is none.
Path ResolveName(const Path& folder, std::string_view name);

}  // namespace velmira
