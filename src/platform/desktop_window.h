#pragma once

#include <string_view>

#include "base/geometry.h"
#include "platform/surface.h"
#include "platform/window_message.h"

namespace velmira {

struct WindowDescription {
    std::string_view title;
    Point position;  // of the outer top-left corner
    Size clientSize;
    PictureView icon;
};

// The program's one window: fixed in size, with a title bar, hidden until Show. Its messages go to
// its procedure.
class DesktopWindow {
public:
    virtual ~DesktopWindow() = default;

    // Installs the procedure and sends it Create.
    [[nodiscard]] bool Create(const WindowDescription& description, WindowProcedure procedure);
    // Sends Destroy while the window still exists, and NCDestroy once it is gone.
    void Destroy();
    bool Exists() const { return mExists; }

    // Calls the procedure at once. Without a window the message is dropped.
    MessageResult Send(const WindowMessage& message);
    // Returns the procedure that was in place.
    WindowProcedure ReplaceProcedure(WindowProcedure procedure);
    // What a window does with a message that nobody handled: it closes when asked to.
    MessageResult HandleByDefault(const WindowMessage& message);

    // Shows the window, restores it when it is minimised and brings it to the front.
    virtual void Show() = 0;
    virtual void Minimise() = 0;
    virtual bool IsMinimised() const = 0;

    // The outer top-left corner, on the desktop.
    virtual Point Position() const = 0;
    virtual void MoveTo(Point position) = 0;

    // A full-screen window has no frame and covers its display, above everything else.
    virtual void SetFullScreen(bool fullScreen) = 0;

    // Where the picture goes, in client coordinates.
    virtual Surface& surface() = 0;
    // The backend's own window object, for the debug library.
    virtual void* NativeHandle() = 0;

protected:
    [[nodiscard]] virtual bool Open(const WindowDescription& description) = 0;
    virtual void Close() = 0;

private:
    WindowProcedure mProcedure;
    bool mExists = false;
    bool mDestroying = false;
};

}  // namespace velmira
