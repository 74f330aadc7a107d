#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace velmira {

// A top-level window of another application.
struct ForeignWindow {
    enum class Id : uint64_t {};
    enum class Role { Ordinary, TaskBar, ToolBar };
    struct Placement {
        Rect area;
        bool minimised = false;
        bool maximised = false;

        bool operator==(const Placement&) const = default;
    };

    Id id{};
    Role role = Role::Ordinary;
    bool enabled = true;
    bool visible = true;
    Placement placement;
};

enum class Stacking { Bottom, TopMost };

// The rest of the desktop: other applications' windows, the input method and the web browser.
class DesktopApplications {
public:
    virtual ~DesktopApplications() = default;

    // The windows that the desktop lets us rearrange, from the top down.
    virtual std::vector<ForeignWindow> Windows() const = 0;
    virtual void Place(ForeignWindow::Id window, const ForeignWindow::Placement& placement) = 0;
    virtual void Restack(ForeignWindow::Id window, Stacking stacking) = 0;
    virtual void SetVisible(ForeignWindow::Id window, bool visible) = 0;
    // Has the desktop work out again how much room the task bar takes.
    virtual void TaskBarChanged(ForeignWindow::Id taskBar) = 0;

    // Keeps the input method from composing text out of the game's keys.
    virtual void DetachInputMethod() = 0;
    virtual void ShowInputMethodStatus(bool show) = 0;

    // The address is code page 932.
    [[nodiscard]] virtual bool OpenWebPage(std::string_view address) = 0;
};

}  // namespace velmira
