/*
 * Finds files by name regardless of letter case, on a disk where case may matter. Find walks the
 * name folder by folder; FindChild tries the exact name first, then a listing keyed by folded
 * names, which it keeps per folder and rebuilds when the folder's modification time differs.
 */
#include "platform/case_blind_folder.h"

#include "base/text.h"

namespace velmira {
namespace {

namespace fs = std::filesystem;

// Unpacking a title can leave its names in Shift-JIS rather than UTF-8.
std::string KeyOf(const std::string& nameOnDisk) {
    return FoldCase(TryToSjis(nameOnDisk).value_or(nameOnDisk));
}

std::unordered_map<std::string, std::string> ListNames(const Path& folder) {
    std::unordered_map<std::string, std::string> namesByKey;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        // Of names that differ only in case the same one wins every time.
        std::string& kept = namesByKey[KeyOf(name)];
        // The order of a directory's entries isn't fixed, so the lesser name is kept: of "Bgm" and
        // "bgm" that is "Bgm".
        if (kept.empty() || name < kept) kept = name;
    }
    return namesByKey;
}

bool Exists(const Path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

std::optional<Path> CaseBlindFolder::Find(std::string_view name) {
    std::optional<Path> path = mRoot;
    while (true) {
        const size_t slash = FindFirstOf(name, "\\/");
        // For "BGM/01.ogg" this looks up "BGM" in the root, then "01.ogg" in the folder found.
        path = FindChild(*path, name.substr(0, slash));
        if (!path || slash == std::string_view::npos) return path;
        name.remove_prefix(slash + 1);
    }
}

std::optional<Path> CaseBlindFolder::FindChild(const Path& folder, std::string_view name) {
    // A doubled, leading or trailing slash gives an empty part, so such names find nothing.
    if (name.empty() || name == ".." || name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    if (Path exact = folder / ToUtf8(name); Exists(exact)) return exact;

    Listing& listing = mListings[folder];
    std::error_code error;
    // A new listing has no time yet, which differs from every real one, so the first lookup lists
    // the folder.
    if (const auto changed = fs::last_write_time(folder, error); changed != listing.changed) {
        listing = {changed, ListNames(folder)};
    }
    const auto found = listing.namesByKey.find(FoldCase(name));
    if (found == listing.namesByKey.end()) return std::nullopt;
    return folder / found->second;
}

Path ResolveName(const Path& folder, std::string_view name) {
    return CaseBlindFolder(folder).Find(name).value_or(folder / ToUtf8(name));
}

}  // namespace velmira
