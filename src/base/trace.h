#pragma once

#include <string_view>

// The trace ring remembers the last 256 operations, so that a crash can be reported with the path
// that led to it.
namespace velmira {

inline constexpr std::string_view kCrashLogName = "QVLog.txt";

// False when the ring is on already.
bool StartExecLog();

// Any thread may record, without a lock. Dropped while the ring is off.
void AddExecLog(std::string_view text);

// Switches the ring off and, given a folder, writes the crash log there. Safe to call from a signal
// handler.
bool EndExecLog(const char* folder = nullptr);

// Cuts "Class::Operation" out of the compiler's full signature of a function.
consteval std::string_view QualifiedName(std::string_view signature) {
    constexpr std::string_view kNamespaces[] = {
        "velmira::", "{anonymous}::", "(anonymous namespace)::"};
    size_t start = 0;
    int templateDepth = 0;
    for (size_t at = 0; at < signature.size(); ++at) {
        for (const std::string_view name : kNamespaces) {
            if (templateDepth == 0 && signature.substr(at).starts_with(name)) {
                start = at += name.size();
            }
        }
        if (signature[at] == '<') ++templateDepth;
        if (signature[at] == '>') --templateDepth;
        if (templateDepth > 0) continue;
        if (signature[at] == ' ') start = at + 1;
        if (signature[at] == '(') return signature.substr(start, at - start);
    }
    return signature;
}

}  // namespace velmira

// Records the name of the function that it stands in.
#define TRACE_CALL() ::velmira::AddExecLog(::velmira::QualifiedName(__PRETTY_FUNCTION__))
