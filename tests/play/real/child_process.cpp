/*
 * Starts a program in a forked child with its own environment, folder and output files, and stops
 * it when the object goes. ExitCode polls without waiting and keeps the answer, and Stop repeats
 * that poll through Eventually after each signal.
 */
#include "play/real/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "play/real/descriptor.h"

namespace velmira {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;
constexpr auto kPollPeriod = 10ms;
constexpr int kCannotRun = 127;

// The pointers lead into the strings, which must outlive them unchanged. The exec call finds the
// end of the list by the null.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

Descriptor CreateLog(const Path& file) {
    // Close-on-exec shuts these descriptors in the new program; the copies made by dup2 don't
    // inherit the flag and stay open.
    return {open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR),
            file.c_str()};
}

}  // namespace

bool Eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kPollPeriod);
    }
    return true;
}

ChildProcess::ChildProcess(Launch launch) {
    const std::vector<char*> command = PointersTo(launch.command);
    const std::vector<char*> environment = PointersTo(launch.environment);
    const Descriptor output = CreateLog(launch.outputFile);
    const Descriptor errors = CreateLog(launch.errorFile);

    mId = Checked(fork(), "fork");
    if (mId != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output.Number(), STDOUT_FILENO);
    dup2(errors.Number(), STDERR_FILENO);
    if (chdir(launch.folder.c_str()) == 0) execvpe(command[0], command.data(), environment.data());
    // Reached when the folder or the program can't be used, as a successful exec doesn't return.
    // Unlike exit, _exit runs no exit handlers and flushes no stream buffers copied from the
    // parent.
    _exit(kCannotRun);
}

ChildProcess::~ChildProcess() {
    Stop(SIGTERM);
}

std::optional<int> ChildProcess::ExitCode() {
    // Once waitpid has reported the end, the number may pass to another process, so it isn't asked
    // again. Death by SIGKILL, 9, gives 128 + 9 = 137.
    if (int status = 0; !mExitCode && waitpid(mId, &status, WNOHANG) == mId) {
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBy + WTERMSIG(status);
    }
    return mExitCode;
}

void ChildProcess::Stop(int signal) {
    for (const int next : {signal, SIGKILL}) {
        // Without an exit code the child hasn't been reaped, so its number can't belong to another
        // process yet.
        if (!ExitCode()) kill(mId, next);
        if (Eventually([this] { return ExitCode().has_value(); })) return;
    }
}

}  // namespace velmira
