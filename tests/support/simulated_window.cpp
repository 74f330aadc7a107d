/*
 * Imitates a window: calls change its flags and position and post the matching messages, and
 * Present copies picture rows into the pixel array. Open has to come first, as it gives that array
 * its size.
 */
#include "support/simulated_window.h"

#include <algorithm>

#include "graphics/pixel.h"

namespace velmira {
namespace {

// Where some desktops park a minimised window.
constexpr Point kMinimisedPosition{-32000, -32000};

}  // namespace

bool SimulatedWindow::Open(const WindowDescription& description) {
    if (!canOpen) return false;
    title = description.title;
    pixels.assign(kScreenWidth * kScreenHeight, 0);
    mPosition = description.position;
    mVisible = mMinimised = mFocused = mFullScreen = false;
    return true;
}

void SimulatedWindow::Show() {
    if (!Exists()) return;
    mVisible = true;
    // Cleared before SetFocus, which puts this flag into the Activate message.
    mMinimised = false;
    SetFocus(true);
    mMessages.Post({MessageId::EraseBkGnd});
    mMessages.Post({MessageId::Paint});
}

void SimulatedWindow::Minimise() {
    mMinimised = true;
    // The flag is already set, so a handler that asks for the position gets the parked one.
    Send({MessageId::Move});
    SetFocus(false);
}

Point SimulatedWindow::Position() const {
    if (mMinimised) return kMinimisedPosition;
    return mPosition;
}

void SimulatedWindow::MoveTo(Point position) {
    // While minimised this is only remembered; Position reports it again after Show.
    mPosition = position;
    mMessages.Post({MessageId::Move});
}

void SimulatedWindow::SetFullScreen(bool fullScreen) {
    mFullScreen = fullScreen;
    if (fullScreen) MoveTo({0, 0});
}

void SimulatedWindow::SetFocus(bool focused) {
    if (focused == mFocused) return;
    mFocused = focused;
    mMessages.Post({MessageId::ActivateApp, focused});
    mMessages.Post({MessageId::Activate, focused, mMinimised});
}

void SimulatedWindow::Present(PictureView picture, std::span<const Rect> areas) {
    for (const Rect& area : areas) {
        for (int y = area.top; y < area.bottom; ++y) {
            // Areas have the same coordinates in picture and window, but each side steps from row
            // to row by its own width.
            const auto row =
                picture.pixels.subspan(y * picture.size.width + area.left, area.Width());
            std::ranges::transform(row, &pixels.at(y * kScreenWidth + area.left),
                                   [](uint32_t pixel) { return pixel & kRgbMask; });
        }
        // Overlaps count twice: an area of 20 by 3 adds 60 even where another has covered it.
        pixelsPresented += area.Width() * area.Height();
    }
}

}  // namespace velmira
