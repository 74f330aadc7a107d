#pragma once

#include <string_view>

namespace velmira {

// One line on standard error, after the program's name. The text is UTF-8.
void PrintDiagnostic(std::string_view text);

}  // namespace velmira
