/*
 * Takes the program from its start to an exit code. Start claims the instance lock and builds the
 * main window, then Turn alternates between one message and one call of OnIdle until mExitCode is
 * set. Exit releases the window and the lock before it sets the code, so once there is a code
 * neither may be used, and Turn must not be called again.
 */
#include "shell/application.h"

#include <fmt/format.h>

#include <utility>

#include "base/random.h"
#include "base/text.h"
#include "base/trace.h"
#include "platform/clock.h"
#include "shell/main_window.h"
#include "shell/reg_ctrl.h"

namespace velmira {
namespace {

constexpr std::string_view kInstanceLockName = "MURAV";

// Ends a folder's name with this system's separator.
std::string AddLastBackslash(std::string folder) {
    // An empty name stays empty, since a lone separator would mean the root folder.
    if (!folder.empty() && !folder.ends_with(Path::preferred_separator)) {
        folder += Path::preferred_separator;
    }
    return folder;
}

std::string FindInstallFolder(const UserFolders& folders) {
    // A missing value and an empty one are treated alike: both lead to the current folder.
    const std::string registered =
        CRegCtrl(folders.configuration).GetString("SOFTWARE\\quorvane", "InstPath").value_or("");
    return AddLastBackslash(registered.empty() ? folders.current.string() : registered);
}

uint32_t SeedFrom(const LocalTime& time) {
    // Months count as 30 days, so 31 January and 1 February both give 61. The product below may
    // wrap round 32 bits, as on 20 January, where 50 days make 4,320,000,000; a seed needs no
    // exact time.
    const uint32_t days = time.month * 30 + time.day;
    return (((days * 24 + time.hour) * 60 + time.minute) * 60 + time.second) * 1000 +
           time.millisecond;
}

}  // namespace

Application::Application(Environment environment, FirstScreenFactory firstScreen)
    : mEnvironment(std::move(environment)),
      mFirstScreen(std::move(firstScreen)),
      mInstallFolder(FindInstallFolder(mEnvironment.folders)) {}

Application::~Application() {
    // Covers a caller that runs the loop itself and stops early. After Exit the pointer is null,
    // so nothing is released twice.
    if (mpMainWindow) Exit(kExitFailure);
}

int Application::WinMain() {
    Start();
    while (!mExitCode) Turn();
    return *mExitCode;
}

void Application::Start() {
    mLock.emplace(mEnvironment.folders.runtime, kInstanceLockName);
    if (mLock->IsHeldElsewhere()) {
        // Must come before the reset, as the request goes through the lock. A second copy that has
        // raised the first counts as a success.
        mLock->AskHolderToRaise();
        mLock.reset();
        mExitCode = kExitSuccess;
    } else if (InitApplication()) {
        StartExecLog();
    } else {
        Exit(kExitFailure);
    }
}

bool Application::InitApplication() {
    // Comes before Create, which already makes the first screen.
    SeedRandom(SeedFrom(mEnvironment.clock.WallTime()));
    mpMainWindow = std::make_unique<CMainWindow>(mEnvironment, mInstallFolder, mFirstScreen);
    return mpMainWindow->Create();
}

void Application::ReleaseApplication() {
    // The window goes before the lock, so that another copy can't start while this one is still
    // releasing its services.
    mpMainWindow.reset();
    mLock.reset();
}

void Application::Turn() {
    DeliverOneMessage();
    // A Quit message has just released the main window, and OnIdle would be called through a null
    // pointer.
    if (mExitCode) return;
    try {
        mpMainWindow->OnIdle();
    } catch (...) {
        Crash();
    }
}

bool Application::DeliverOneMessage() {
    Desktop& desktop = mEnvironment.desktop;
    if (mLock->TakeRaiseRequest() && desktop.window.Exists()) desktop.window.Show();

    const std::optional<WindowMessage> message = desktop.messages.Peek();
    if (!message) return false;
    if (message->id == MessageId::Quit) {
        // The message carries the exit code; CMainWindow::OnDestroy posts 0.
        Exit(static_cast<int>(message->first));
    } else {
        desktop.window.Send(*message);
    }
    return true;
}

void Application::Crash() {
    // Comes before the message box, whose text says that the log has been written. Exit comes last
    // because it destroys the window that shows the box.
    EndExecLog(mInstallFolder.c_str());
    mpMainWindow->ErrorMsg(
        ToSjis(fmt::format("予期せぬエラーが発生しました。\nエラーログを出力しました。\n{}{}",
                           mInstallFolder, kCrashLogName)));
    Exit(kExitFailure);
}

void Application::Exit(int code) {
    EndExecLog();
    ReleaseApplication();
    mExitCode = code;
}

}  // namespace velmira
