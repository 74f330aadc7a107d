#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"

namespace velmira {

struct DisplayMode {
    Size size;
    int bitsPerPixel = 0;
    int refreshRate = 0;

    bool operator==(const DisplayMode&) const = default;
};

class DesktopDisplay {
public:
    virtual ~DesktopDisplay() = default;

    // Nothing when there is no display.
    virtual std::optional<DisplayMode> CurrentMode() const = 0;
    // The modes that a full-screen window can have.
    virtual std::vector<DisplayMode> Modes() const = 0;
    [[nodiscard]] virtual bool SwitchTo(const DisplayMode& mode) = 0;
    // Returns to the desktop's own mode.
    [[nodiscard]] virtual bool Restore() = 0;

    // The monitors' areas on the desktop, the primary one first.
    virtual std::vector<Rect> Monitors() const = 0;

    // While it is held off, neither the screen saver nor the display's power saving starts. At
    // first it isn't.
    virtual void HoldOffScreenSaver(bool hold) = 0;
};

}  // namespace velmira
