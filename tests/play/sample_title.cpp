/*
 * Finds the sample title that the build has made, and installs, lists or opens its data sources,
 * with SampleTitleFolder as the one place that checks that it exists.
 */
#include "play/sample_title.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "resources/archive_directory.h"

namespace velmira {

namespace fs = std::filesystem;

Path SampleTitleFolder() {
    if (!fs::exists(SAMPLE_TITLE)) {
        throw std::runtime_error(SAMPLE_TITLE " is missing; scripts/test builds it");
    }
    return SAMPLE_TITLE;
}

void InstallSampleTitle(const Path& folder) {
    fs::create_directories(folder);
    for (const DataSourceInfo& source : kDataSources) {
        // fs::copy throws when the target file already exists, so the old source, be it a file or
        // a folder, has to go first.
        fs::remove_all(folder / source.name);
        fs::copy(SampleTitleFolder() / source.name, folder / source.name);
    }
}

std::vector<std::string> SampleMembers(DataSource source) {
    const Path path = SampleTitleFolder() / kDataSources.at(static_cast<size_t>(source)).name;
    std::vector<std::string> names;
    // A source is either an archive or a plain folder, and one that can't be opened as an archive
    // is listed as a folder.
    if (CFile archive; archive.Open(path)) {
        for (const ArchiveEntry& entry : ReadArchiveDirectory(archive)) {
            names.push_back(entry.name.value());
        }
    } else {
        for (const auto& file : fs::directory_iterator(path))
            names.push_back(file.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

CFileJoin OpenSampleSource(DataSource source) {
    const auto& [name, extension] = kDataSources.at(static_cast<size_t>(source));
    CFileJoin opened;
    if (!opened.Initialize(SampleTitleFolder(), name, extension)) {
        throw std::runtime_error("cannot open the sample title's " + std::string(name));
    }
    return opened;
}

int64_t NumberFromEnvironment(const char* variable, int64_t usual) {
    const char* value = std::getenv(variable);
    // A variable that is set but doesn't begin with a number makes std::stoll throw instead of
    // giving `usual`.
    return value ? std::stoll(value) : usual;
}

}  // namespace velmira
