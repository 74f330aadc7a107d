#pragma once

#include <string>

namespace velmira {

// From now on SIGINT and SIGTERM only ask for termination, and a fatal signal writes the crash log
// into the folder before it ends the process.
void HandleSignals(const std::string& crashLogFolder);

// Stays true once it is.
bool IsTerminationRequested();

}  // namespace velmira
