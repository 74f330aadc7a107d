#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "resources/file_join.h"

namespace velmira {

// Where the build has put the sample title. Somebody may have played there, so tests take only its
// data sources and never write to it.
Path SampleTitleFolder();

// Makes the folder a fresh installation of the sample title, replacing data sources that it has.
void InstallSampleTitle(const Path& folder);

// The names of the files in one of its data sources, sorted.
std::vector<std::string> SampleMembers(DataSource source);

CFileJoin OpenSampleSource(DataSource source);

// For the long runs: the value of an environment variable, or `usual` when it isn't set.
int64_t NumberFromEnvironment(const char* variable, int64_t usual);

}  // namespace velmira
