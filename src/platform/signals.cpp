/*
 * Keeps the work inside the handlers small: a termination signal sets a flag that
 * IsTerminationRequested reads, and a fatal one writes the crash log. HandleSignals has to fill in
 * the folder and the spare stack before it installs the handlers that use them.
 */
#include "platform/signals.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <initializer_list>

#include "base/trace.h"

namespace velmira {
namespace {

constinit std::atomic<bool> gTerminationRequested = false;
constinit char gCrashLogFolder[PATH_MAX] = {};
// The handler needs a stack of its own when the fault is that the main thread's has run out.
constinit char gHandlerStack[64 * 1024] = {};

void OnTermination(int) {
    gTerminationRequested = true;
}

void OnFatalSignal(int signal) {
    EndExecLog(gCrashLogFolder);
    // SA_RESETHAND has brought back the default action by now, so this ends the process with the
    // same signal.
    raise(signal);
}

void Install(std::initializer_list<int> signals, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    for (const int signal : signals) sigaction(signal, &action, nullptr);
}

}  // namespace

void HandleSignals(const std::string& crashLogFolder) {
    // copy() adds no terminator; the last byte, zero from the start, serves as one.
    crashLogFolder.copy(gCrashLogFolder, sizeof gCrashLogFolder - 1);

    stack_t stack{};
    stack.ss_sp = gHandlerStack;
    stack.ss_size = sizeof gHandlerStack;
    // Holds only for the calling thread.
    sigaltstack(&stack, nullptr);

    Install({SIGINT, SIGTERM}, OnTermination, SA_RESTART);
    Install({SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}, OnFatalSignal,
            static_cast<int>(SA_RESETHAND | SA_ONSTACK));
}

bool IsTerminationRequested() {
    return gTerminationRequested;
}

}  // namespace velmira
