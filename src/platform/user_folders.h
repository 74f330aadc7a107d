#pragma once

#include "platform/files.h"

namespace velmira {

// A folder that can't be found is empty.
struct UserFolders {
    Path configuration;
    Path runtime;  // private to the user; for locks
    Path current;

    static UserFolders FromEnvironment();
};

}  // namespace velmira
