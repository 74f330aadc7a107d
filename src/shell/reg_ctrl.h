#pragma once

#include <optional>
#include <string>

#include "platform/files.h"

namespace velmira {

// Reads the user's registry: the ini file quorvane/registry.ini in the configuration folder, with a
// section for each key.
class CRegCtrl {
public:
    explicit CRegCtrl(Path configurationFolder) : mFolder(std::move(configurationFolder)) {}

    // Nothing when the value is missing or too long.
    std::optional<std::string> GetString(const std::string& key, const std::string& name) const;

private:
    Path mFolder;
};

}  // namespace velmira
