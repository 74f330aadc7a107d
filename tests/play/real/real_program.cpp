/*
 * Runs the program as a child process on a virtual display and sound card, and turns window
 * positions into screen positions. Start has to come first, since it creates the process and finds
 * the window's origin, on which MoveMouse and Capture rely. Waits go through Eventually and end in
 * GiveUp when they fail.
 */
#include "play/real/real_program.h"

#include <fmt/format.h>

#include <stdexcept>

#include "play/sample_title.h"
#include "support/pictures.h"

namespace velmira {
namespace {

// Has to equal the title of the program's window, or Start never finds it.
constexpr std::string_view kTitle = "Velmira";

}  // namespace

RealProgram::RealProgram() {
    InstallSampleTitle(InstallFolder());
}

void RealProgram::Start() {
    const std::string home = mHome.Root();
    mProcess.emplace(ChildProcess::Launch{
        .command = {PROGRAM},
        .environment = {"DISPLAY=" + mDisplay.Name(), "HOME=" + home, "XDG_CONFIG_HOME=" + home,
                        "XDG_RUNTIME_DIR=" + home, "SDL_AUDIODRIVER=alsa",
                        "ALSA_CONFIG_PATH=" + mSound.AlsaConfiguration().string(),
                        // Without an address, a session bus would be started and left behind.
                        "DBUS_SESSION_BUS_ADDRESS=disabled:"},
        .folder = InstallFolder(),
        .outputFile = mHome / "output",
        .errorFile = mHome / "errors"});

    std::optional<Rect> window;
    Await("the window", [&] { return (window = WindowArea()).has_value(); });
    // Read once for each start, so the window must stay where it is afterwards.
    mOrigin = {window->left, window->top};
}

std::optional<Rect> RealProgram::WindowArea() const {
    return mDisplay.FindWindow(kTitle);
}

int RealProgram::AwaitExit() {
    // Waiting for the window to go as well keeps the next Start from finding the old one. An exit
    // code of 0 counts as ended, because only its presence is tested.
    const auto isGone = [&] { return Process().ExitCode() && !WindowArea(); };
    if (!Eventually(isGone)) GiveUp("the program's end");
    return *Process().ExitCode();
}

void RealProgram::Await(std::string_view what, const std::function<bool()>& done) {
    bool happened = false;
    // The condition is tried before the exit code, so a program that fulfils it and then ends
    // still passes.
    if (!Eventually([&] { return (happened = done()) || Process().ExitCode(); }) || !happened) {
        GiveUp(what);
    }
}

void RealProgram::GiveUp(std::string_view what) {
    // The process id in the name keeps pictures of different runs apart.
    const Path picture = std::filesystem::absolute(fmt::format("screen-{}.png", Process().Id()));
    const auto [width, height] = VirtualDisplay::kSize;
    SavePng(mDisplay.Capture({0, 0, width, height})->View(), picture);
    const std::optional<int> exitCode = Process().ExitCode();
    throw std::runtime_error(
        fmt::format("waited in vain for {}\nthe program {}\nscreen: {}\nstandard error: {}", what,
                    exitCode ? fmt::format("ended with {}", *exitCode) : "is running",
                    picture.string(), StandardError()));
}

void RealProgram::Press(Key key) {
    Hold(key);
    Release(key);
}

void RealProgram::MoveMouse(Point position) {
    mDisplay.MovePointer({mOrigin.x + position.x, mOrigin.y + position.y});
}

std::unique_ptr<CDIBImage> RealProgram::Capture(const Rect& area) const {
    return mDisplay.Capture({mOrigin.x + area.left, mOrigin.y + area.top, mOrigin.x + area.right,
                             mOrigin.y + area.bottom});
}

}  // namespace velmira
