#include "base/diagnostic.h"

#include <fmt/format.h>

#include <cstdio>

namespace velmira {

void PrintDiagnostic(std::string_view text) {
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    std::fputs(fmt::format("velmira: {}\n", text).c_str(), stderr);
}

}  // namespace velmira
