#include "support/simulated_window.h"

#include <algorithm>

namespace velmira {
namespace {

// Where some desktops park a minimised window.
constexpr Point kMinimizedPosition{-32000, -32000};

}  // namespace

bool SimulatedWindow::Open(const WindowDescription& description) {
    if (!canOpen) return false;
    title = description.title;
    pixels.assign(kScreenWidth * kScreenHeight, 0);
    mPosition = description.position;
    mVisible = mMinimized = mFocused = mFullScreen = false;
    return true;
}

void SimulatedWindow::Show() {
    if (!Exists()) return;
    mVisible = true;
    mMinimized = false;
    SetFocus(true);
    mMessages.Post({MessageId::EraseBkGnd});
    mMessages.Post({MessageId::Paint});
}

void SimulatedWindow::Minimize() {
    mMinimized = true;
    Send({MessageId::Move});
    SetFocus(false);
}

Point SimulatedWindow::Position() const {
    if (mMinimized) return kMinimizedPosition;
    return mPosition;
}

void SimulatedWindow::MoveTo(Point position) {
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
    mMessages.Post({MessageId::Activate, focused, mMinimized});
}

void SimulatedWindow::Present(PictureView picture, std::span<const Rect> areas) {
    for (const Rect& area : areas) {
        for (int y = area.top; y < area.bottom; ++y) {
            const auto row =
                picture.pixels.subspan(y * picture.size.width + area.left, area.Width());
            std::ranges::transform(row, &pixels.at(y * kScreenWidth + area.left),
                                   [](uint32_t pixel) { return pixel & 0xFFFFFF; });
        }
        pixelsPresented += area.Width() * area.Height();
    }
}

}  // namespace velmira
