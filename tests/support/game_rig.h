#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "shell/environment.h"
#include "support/simulated_clock.h"
#include "support/simulated_desktop.h"
#include "support/temp_folder.h"

namespace velmira {

class Application;
class CMainWindow;
class SimulatedAudio;

// The whole program on the simulated platform, run frame by frame from a temporary install folder.
// A fixture holds one or derives from it:
//
//     Put("ZSD/START.ZSD", script);
//     ASSERT_TRUE(Start(GetStartGameScreen));
//     ASSERT_TRUE(RunUntil([&] { return Shows<CDIBTitleScreen>(); }));
//     Click({400, 300});
//
// Every frame takes 30 ms of the simulated clock, and the sound of that time is mixed.
class GameRig {
public:
    using FirstScreen = FirstScreenFactory;

    static constexpr int kFrameTime = 30;
    static constexpr int kDefaultFrameLimit = 2000;

    // The install folder starts with the six data sources as folders, and an empty "START".
    GameRig();
    ~GameRig();

    const Path& installFolder() const { return mInstallFolder; }
    // Writes a file of the install folder, such as "ZGD/TITLE.ZGD". Do so before Start.
    void Put(const Path& file, ByteView bytes);
    // Installs a debug library, such as the tests' recorder, which writes each call that it gets
    // as a line of "calls.txt" in the install folder. Do so before Start.
    void InstallDebugLibrary(const Path& library);
    // The recorder's calls since the last look.
    std::vector<std::string> TakeDebugCalls();
    // Sets a key of the ini file's "System" section, such as "NoneEffect".
    void SetSetting(std::string_view key, int value);
    // There is a sound device unless this is called before Start.
    void RemoveSoundDevice();
    // The install folder is the current one; the registry has no file unless a test writes it.
    UserFolders userFolders() const;

    // Starts the program and leaves it before its first frame, active and ready for input, with
    // the random generator at a fixed seed. False when start-up failed.
    bool Start(FirstScreen firstScreen);
    // Start, then the frames until the first screen has become the current one.
    bool StartAndShow(FirstScreen firstScreen);
    // Starts on a screen that shows nothing, for tests that need only the services.
    bool StartBlank();
    // Ends the program through its normal shut-down, without the question.
    void Quit();
    // Quit, then Start on the same folder; on the same first screen when none is given.
    bool Restart(FirstScreen firstScreen = {});

    bool IsRunning() const;
    // Nothing while the program runs.
    std::optional<int> exitCode() const;

    // These do nothing once the program has ended.
    void RunFrames(int count = 1);
    void RunFor(int milliseconds);
    // Looks before each frame. False when the limit or the program's end came first.
    bool RunUntil(const std::function<bool()>& done, int frameLimit = kDefaultFrameLimit);
    bool RunUntilExit(int frameLimit = kDefaultFrameLimit);
    // Runs until no screen change is under way.
    bool Settle();

    // These run no frame: the next one sees the change. Mouse buttons are keys too.
    void Hold(Key key);
    void Release(Key key);
    // Runs two frames: one sees the key down, the next sees it up. A control reports its decision
    // in the frame after those.
    void Press(Key key);
    // These run one frame.
    void MoveMouse(Point position);
    void TurnWheel(int notchesAway);
    // MoveMouse, then Press.
    void Click(Point position, Key button = Key::LeftButton);

    // These deliver their messages and run no frame. Input is ignored for 500 ms after GainFocus.
    void LoseFocus();
    void GainFocus();
    // The window's close button. The question gets `desktop().dialogs.answer`.
    void RequestClose();

    // What the window shows, as 0xRRGGBB.
    uint32_t Pixel(int x, int y) const;
    uint32_t Pixel(Point at) const { return Pixel(at.x, at.y); }
    std::vector<uint32_t> Picture() const;

    // The texts of the error boxes so far, in UTF-8.
    std::vector<std::string> Errors() const;
    // What was heard during the last frame: stereo samples, left first.
    std::span<const int16_t> Sound() const { return mSound; }
    // The largest magnitude among them.
    int SoundPeak() const;

    // The first two need a running program.
    Host& host();
    CMainWindow& mainWindow();
    CDIBBaseScreen* CurrentScreen();
    template <class Screen>
    Screen* Current() {
        return dynamic_cast<Screen*>(CurrentScreen());
    }
    template <class Screen>
    bool Shows() {
        return Current<Screen>() != nullptr;
    }

    SimulatedClock& clock() { return mClock; }
    SimulatedDesktop& desktop() { return mDesktop; }
    SimulatedAudio& audio() { return *mpAudio; }

private:
    void RunFrame();
    void DeliverMessages();

    TempFolder mHome;
    Path mInstallFolder;
    SimulatedClock mClock;
    SimulatedDesktop mDesktop{mClock};
    std::unique_ptr<SimulatedAudio> mpAudio;
    FirstScreen mFirstScreen;
    std::unique_ptr<Application> mpApplication;
    uint32_t mHeardUntil = 0;
    std::vector<int16_t> mSound;
};

}  // namespace velmira
