#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/instance_lock.h"
#include "shell/environment.h"

namespace velmira {

class CMainWindow;

// One run of the program, from the check for another copy to the exit code.
class Application {
public:
    static constexpr int kExitSuccess = 0;
    static constexpr int kExitFailure = -1;

    Application(Environment environment, FirstScreenFactory firstScreen);
    ~Application();

    // Runs the program to its end and returns its exit code.
    int WinMain();

    // The steps of WinMain, for callers that run the loop themselves. Turn may be called until
    // there is an exit code.
    void Start();
    void Turn();
    // The first half of a turn. False when there was no message.
    bool DeliverOneMessage();
    std::optional<int> exitCode() const { return mExitCode; }

    // Ends in its separator.
    const std::string& installFolder() const { return mInstallFolder; }
    CMainWindow& mainWindow() { return *mpMainWindow; }

private:
    [[nodiscard]] bool InitApplication();
    void ReleaseApplication();
    void Crash();
    void Exit(int code);

    Environment mEnvironment;
    FirstScreenFactory mFirstScreen;
    std::string mInstallFolder;
    std::optional<InstanceLock> mLock;
    std::unique_ptr<CMainWindow> mpMainWindow;
    std::optional<int> mExitCode;
};

}  // namespace velmira
