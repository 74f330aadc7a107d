#include "platform/user_folders.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace velmira {
namespace {

// Relative paths in these variables are to be ignored.
Path FolderFromVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? value : "";
}

Path ConfigurationFolder() {
    if (Path folder = FolderFromVariable("XDG_CONFIG_HOME"); !folder.empty()) return folder;
    const Path home = FolderFromVariable("HOME");
    return home.empty() ? home : home / ".config";
}

bool IsPrivateFolder(const Path& folder) {
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

Path RuntimeFolder() {
    if (Path folder = FolderFromVariable("XDG_RUNTIME_DIR"); IsPrivateFolder(folder)) return folder;

    // Anybody can create this name, so it is used only if it turns out to be ours.
    std::error_code error;
    const Path fallback =
        std::filesystem::temp_directory_path(error) / fmt::format("velmira-{}", geteuid());
    if (error) return {};
    mkdir(fallback.c_str(), S_IRWXU);
    return IsPrivateFolder(fallback) ? fallback : Path();
}

}  // namespace

UserFolders UserFolders::FromEnvironment() {
    std::error_code ignored;
    return {ConfigurationFolder(), RuntimeFolder(), std::filesystem::current_path(ignored)};
}

}  // namespace velmira
