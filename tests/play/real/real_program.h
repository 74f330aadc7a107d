#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "play/real/child_process.h"
#include "play/real/sound_capture.h"
#include "play/real/virtual_display.h"
#include "support/temp_folder.h"

namespace velmira {

// The built program, playing a copy of the sample title with a display, a sound card and user
// folders of its own. Positions are within its window. Whatever waits throws when it waits in vain.
class RealProgram {
public:
    RealProgram();

    Path InstallFolder() const { return mHome / "title"; }

    // Returns once the window is there. A program that has ended can be started again.
    void Start();
    ChildProcess& Process() { return mProcess.value(); }
    // On the display's screen.
    std::optional<Rect> WindowArea() const;
    int AwaitExit();
    // Of the last start.
    std::string StandardError() const { return mHome.ReadText("errors"); }

    // Gives up at once when the program ends. The exception tells what was awaited, and names a
    // picture of the screen.
    void Await(std::string_view what, const std::function<bool()>& done);

    void Hold(Key key) { mDisplay.SetKey(key, true); }
    void Release(Key key) { mDisplay.SetKey(key, false); }
    void Press(Key key);
    void MoveMouse(Point position);

    std::unique_ptr<CDIBImage> Capture(const Rect& area = kScreenRect) const;

    VirtualDisplay& display() { return mDisplay; }
    SoundCapture& sound() { return mSound; }

private:
    [[noreturn]] void GiveUp(std::string_view what);

    TempFolder mHome;
    VirtualDisplay mDisplay;
    SoundCapture mSound;
    std::optional<ChildProcess> mProcess;
    Point mOrigin;
};

}  // namespace velmira
