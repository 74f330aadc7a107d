#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "graphics/image.h"
#include "platform/cursor_file.h"
#include "platform/desktop_input.h"
#include "play/real/child_process.h"
#include "support/temp_folder.h"

namespace velmira {

// An X server of our own, without a window manager, and the keyboard and mouse in front of it.
// Positions are on its screen, which is white until something is drawn.
class VirtualDisplay {
public:
    static constexpr Size kSize{1280, 960};

    VirtualDisplay();
    ~VirtualDisplay();

    // The value for DISPLAY.
    const std::string& Name() const { return mName; }

    // Where the visible window of that title is.
    std::optional<Rect> FindWindow(std::string_view title) const;
    // The class by which desktops group that window, empty without one.
    std::string WindowClass(std::string_view title) const;
    // Opaque. The area must lie on the screen.
    std::unique_ptr<CDIBImage> Capture(const Rect& area) const;
    // What the pointer looks like now, with its colours multiplied by alpha.
    CursorImage Cursor() const;

    // Mouse buttons are keys too.
    void SetKey(Key key, bool down);
    void MovePointer(Point position);
    void TurnWheel(int notchesAway);
    // Leaves every window without the keyboard focus.
    void TakeFocusAway();

    // The server's own screen saver starts once there has been no input for that long.
    void SetScreenSaverTimeout(int seconds);
    bool IsScreenSaverOn() const;

private:
    // Keeps the macros of the X headers out of this one.
    struct Connection;

    TempFolder mFolder;
    ChildProcess mServer;
    std::string mName;
    std::unique_ptr<Connection> mpConnection;
};

}  // namespace velmira
