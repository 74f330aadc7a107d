/*
 * Declares a window for tests that is its own drawing surface: the program drives it through the
 * two interfaces, and a test reads the pixels, title and flags or calls SetFocus to play the user.
 * Messages go to the queue given at construction, which has to outlive the window.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop_messages.h"
#include "platform/desktop_window.h"

namespace velmira {

// A window that is a picture in memory. It posts the messages that a window manager would cause.
class SimulatedWindow : public DesktopWindow, public Surface {
public:
    explicit SimulatedWindow(MessageQueue& messages) : mMessages(messages) {}

    void Show() override;
    void Minimise() override;
    bool IsMinimised() const override { return mMinimised; }
    Point Position() const override;
    void MoveTo(Point position) override;
    void SetFullScreen(bool fullScreen) override;
    Surface& surface() override { return *this; }
    void* NativeHandle() override { return this; }

    void Present(PictureView picture, std::span<const Rect> areas) override;

    void SetFocus(bool focused);
    bool IsVisible() const { return mVisible; }
    bool IsFullScreen() const { return mFullScreen; }

    bool canOpen = true;
    std::string title;
    std::vector<uint32_t> pixels;  // 0xRRGGBB
    // Runs on across Open, so compare it before and after.
    int64_t pixelsPresented = 0;

private:
    bool Open(const WindowDescription& description) override;
    // Title and pixels stay readable until the next successful Open.
    void Close() override { mVisible = false; }

    MessageQueue& mMessages;
    Point mPosition;
    bool mVisible = false;
    bool mMinimised = false;
    bool mFocused = false;
    bool mFullScreen = false;
};

}  // namespace velmira
