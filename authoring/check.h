#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace velmira::authoring {

// How every writer refuses what its format can't hold.
inline void Check(bool condition, std::string_view complaint) {
    if (!condition) throw std::invalid_argument(std::string(complaint));
}

}  // namespace velmira::authoring
