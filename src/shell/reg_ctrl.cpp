/*
 * Looks a value up through a new IniFile on each call, so the class keeps only the folder.
 */
#include "shell/reg_ctrl.h"

#include "base/trace.h"
#include "platform/ini_file.h"

namespace velmira {
namespace {

constexpr size_t kMaxValueLength = 255;

}  // namespace

std::optional<std::string> CRegCtrl::GetString(const std::string& key,
                                               const std::string& name) const {
    TRACE_CALL();
    // With an empty folder the path below would be relative to the working directory.
    if (mFolder.empty()) return std::nullopt;
    std::optional<std::string> value = IniFile(mFolder / "quorvane/registry.ini").Get(key, name);
    // A value of 255 bytes is given back, one of 256 counts as missing.
    if (value && value->size() > kMaxValueLength) return std::nullopt;
    return value;
}

}  // namespace velmira
