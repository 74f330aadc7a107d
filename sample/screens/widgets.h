#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "sample/art/canvas.h"
#include "screens/controls/control_record.h"

namespace velmira::sample {

using State = CtrlState;

// The lettering of what is disabled or empty: subdued, but still easy to read.
inline constexpr Colour kFaint = Mix(kMist, kNight, 0.15);

constexpr bool IsDisabled(State state) {
    return state == State::Disabled || state == State::DisabledFocused;
}

constexpr bool IsLit(State state) {
    return state == State::Focused || state == State::Pressed;
}

// Paints a control in one state, on a canvas of the control's size.
using Look = std::function<void(Canvas&, State)>;

std::vector<Canvas> PaintStates(const Rect& area, const Look& look);

Spot Middle(const Canvas& canvas);
Spot Corner(const Rect& area);
Shape BoxAround(const Rect& area, double radius);
// The canvas's own outline, pulled in on every side.
Shape Rim(const Canvas& canvas, double inset, double radius);

Look Button(const std::string& label);
Look IconButton(const Shape& icon);
// One of a set. The engine disables the member that is chosen, so that state is the bright one.
Look Tab(const std::string& label);
// A picture over its caption.
Look PictureCard(const Canvas& picture, const std::string& caption);
// For buttons that the engine copies without blending: carries its part of the backdrop.
Look Over(const Canvas& backdrop, const Rect& area, const Look& look);

void PaintCard(Canvas& canvas, const Rect& area, double opacity);
// A hairline with a sparkle in its middle.
void PaintFlourish(Canvas& canvas, Spot middle, double halfWidth);
// A screen that dims what is behind it and lays the menu card over that.
Canvas MenuBase(const std::string& heading);
Canvas Logo();

}  // namespace velmira::sample
