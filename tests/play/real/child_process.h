#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace velmira {

// Asks again and again until the answer is true. The patience is for a very busy machine: false
// means that it is not going to happen.
[[nodiscard]] bool Eventually(const std::function<bool()>& done);

// A process that ends with the object, or else with the test.
class ChildProcess {
public:
    struct Launch {
        std::vector<std::string> command;
        // "NAME=value". Nothing is inherited.
        std::vector<std::string> environment;
        Path folder;
        Path outputFile;
        Path errorFile;
    };

    explicit ChildProcess(Launch launch);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return mId; }
    // Nothing while it runs. As in a shell, death by a signal gives kKilledBy plus its number.
    std::optional<int> ExitCode();
    // Waits for the end after a signal, and kills a process that takes no notice.
    void Stop(int signal);

    static constexpr int kKilledBy = 128;

private:
    pid_t mId;
    std::optional<int> mExitCode;
};

}  // namespace velmira
