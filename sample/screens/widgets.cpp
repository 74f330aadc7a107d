/*
 * Holds the looks and drawing helpers that the screens share. A look paints a control on a canvas
 * of its own size for a given state; PaintStates calls it for one state after another, and that
 * order becomes the order of the control's parts. Button, IconButton and Tab all paint through
 * PaintPill, with the colours of a Scheme. Looks run after the function that made them has
 * returned, so what they hold by reference must outlive them.
 */
#include "sample/screens/widgets.h"

#include <algorithm>

#include "sample/layout.h"

namespace velmira::sample {
namespace {

struct Scheme {
    Colour fill;
    Colour edge;
    Colour label;
};

Scheme SchemeOf(State state) {
    switch (state) {
        case State::Normal: return {Mix(kNight, kIndigo, 0.55), kMist.Faded(0.6), kCream};
        case State::Focused: return {Mix(kIndigo, kPlum, 0.6), kAmber, kWhite};
        case State::Pressed: return {kPeach, kCream, kNight};
        case State::Disabled: return {kNight, kMist.Faded(0.3), kFaint};
        // Differs from Disabled only in the stronger edge, so that focus still shows on a disabled
        // control.
        case State::DisabledFocused: return {kNight, kMist.Faded(0.8), kFaint};
    }
    return {};
}

void PaintPill(Canvas& canvas, const Scheme& scheme, const std::string& label) {
    const Shape pill = Rim(canvas, 1.5, canvas.height() / 2.0 - 1.5);
    canvas.Fill(pill,
                Paint::Down(0, canvas.height(), {Mix(scheme.fill, kWhite, 0.08), scheme.fill}));
    canvas.Stroke(pill, scheme.edge, 1.4);
    // The text grows with the button up to a size of 21: a height of 30 gives 16.2, and from about
    // 39 the limit applies.
    canvas.Text(label, Middle(canvas),
                {.size = std::min(21.0, canvas.height() * 0.54), .colour = scheme.label});
}

}  // namespace

std::vector<Canvas> PaintStates(const Rect& area, const Look& look) {
    std::vector<Canvas> pictures;
    for (int state = 0; state < kCtrlStates; ++state) {
        look(pictures.emplace_back(area.Width(), area.Height()), static_cast<State>(state));
    }
    return pictures;
}

Spot Middle(const Canvas& canvas) {
    return {canvas.width() / 2.0, canvas.height() / 2.0};
}

Spot Corner(const Rect& area) {
    return {static_cast<double>(area.left), static_cast<double>(area.top)};
}

Shape BoxAround(const Rect& area, double radius) {
    return Shape::Box(area.left, area.top, area.Width(), area.Height(), radius);
}

Shape Rim(const Canvas& canvas, double inset, double radius) {
    return Shape::Box(inset, inset, canvas.width() - 2 * inset, canvas.height() - 2 * inset,
                      radius);
}

Look Button(const std::string& label) {
    return [=](Canvas& canvas, State state) { PaintPill(canvas, SchemeOf(state), label); };
}

Look IconButton(const Shape& icon) {
    return [=](Canvas& canvas, State state) {
        PaintPill(canvas, SchemeOf(state), "");
        // Moves the origin to the middle of the button while it lives, so icon shapes are drawn
        // around 0, 0.
        const auto centred = canvas.At(Middle(canvas));
        canvas.Fill(icon, SchemeOf(state).label);
    };
}

Look Tab(const std::string& label) {
    return [=](Canvas& canvas, State state) {
        const Scheme chosen{kAmber, state == State::Disabled ? kCopper : kWhite, kNight};
        // A tab's disabled states stand for the option that is already chosen, so they get the
        // bright scheme instead of the dim one.
        PaintPill(canvas, IsDisabled(state) ? chosen : SchemeOf(state), label);
    };
}

Look PictureCard(const Canvas& picture, const std::string& caption) {
    // Only the caption is copied. The picture must stay alive until the look has run for the last
    // time.
    return [&picture, caption](Canvas& canvas, State state) {
        constexpr int kMargin = 6;
        const Scheme scheme = SchemeOf(state);
        const int width = canvas.width() - 2 * kMargin;
        // Keeps the picture's proportions. The multiplication comes first because these are whole
        // numbers: 108 * 600 / 800 is 81, but 600 / 800 alone would be 0.
        const Rect window =
            layout::Area(kMargin, kMargin, width, width * picture.height() / picture.width());
        canvas.Fill(Rim(canvas, 1, 10), scheme.fill);
        canvas.Stroke(Rim(canvas, 1, 10), scheme.edge, IsLit(state) ? 2 : 1.2);
        canvas.Text(
            IsDisabled(state) ? "Not found yet" : caption,
            {Middle(canvas).x, (window.bottom + canvas.height()) / 2.0 - 1},
            {.size = 6 + width / 19.0, .colour = scheme.label, .italic = IsDisabled(state)});
        // From here on painting is clipped to the window, so the card, its edge and the caption
        // have to come before.
        const auto inside = canvas.Inside(BoxAround(window, 6));
        if (IsDisabled(state)) {
            canvas.Wash(Mix(kInk, kNight, 0.4));
            canvas.Fill(Shape::Sparkle(Middle(canvas).x, layout::Centre(window).y, 22), kIndigo);
        } else {
            canvas.Draw(picture.Resized(window.Width(), window.Height()), Corner(window));
            canvas.Wash(kNight.Faded(IsLit(state) ? 0 : 0.15));
        }
    };
}

Look Over(const Canvas& backdrop, const Rect& area, const Look& look) {
    return [&backdrop, area, look](Canvas& canvas, State state) {
        // Shifts the backdrop so that the area's corner falls on 0, 0: for an area at 520, 300 it
        // is drawn at -520, -300. The control's picture thus carries its own background.
        canvas.Draw(backdrop, {-Corner(area).x, -Corner(area).y});
        look(canvas, state);
    };
}

void PaintCard(Canvas& canvas, const Rect& area, double opacity) {
    // Leaves room for the edge: it is 1.5 wide and reaches 0.75 beyond the inner box, so it stays
    // within the area.
    const Rect inner{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
    canvas.Fill(BoxAround(inner, 16), Paint::Down(area.top, area.bottom,
                                                  {Mix(kNight, kIndigo, 0.2).Faded(opacity),
                                                   Mix(kNight, kInk, 0.5).Faded(opacity)}));
    const Colour gilt = kAmber.Faded(0.85);
    canvas.Stroke(BoxAround(inner, 16),
                  Paint::Across(area.left, area.right, {gilt, kRose.Faded(0.6), gilt}), 1.5);
}

void PaintFlourish(Canvas& canvas, Spot middle, double halfWidth) {
    const auto centred = canvas.At(middle);
    canvas.BothSides([&] {
        // The line starts 14 from the middle, clear of the sparkle with its radius of 8, so
        // halfWidth must be more than 14. It is 1 high and centred on y; a middle ending in .5
        // makes it fill one whole row of pixels.
        canvas.Fill(Shape::Box(14, -0.5, halfWidth - 14, 1),
                    Paint::Across(14, halfWidth, {kAmber, kAmber.Faded(0)}));
    });
    canvas.Fill(Shape::Sparkle(0, 0, 8), kAmber);
}

Canvas MenuBase(const std::string& heading) {
    Canvas canvas;
    canvas.Wash(kInk.Faded(0.5));
    PaintCard(canvas, layout::kMenuCard, 1);
    canvas.Fill(Shape::Sparkle(60, layout::kHeadingMiddle, 11), kAmber);
    canvas.Text(heading, {80, layout::kHeadingMiddle},
                {.size = 32, .align = Align::Left, .italic = true});
    for (const double y : {85.0, 518.0}) {
        canvas.Fill(Shape::Box(42, y, 716, 1), kMist.Faded(0.25));
    }
    return canvas;
}

Canvas Logo() {
    Canvas letters(layout::title::kLogo.Width(), layout::title::kLogo.Height());
    const double middle = Middle(letters).x;
    letters.Text("Velmira", {middle, 76}, {.size = 104, .italic = true});
    {
        // The block ends the glaze before the flourish and the subtitle are drawn, so the gradient
        // colours only the title.
        const auto glaze = letters.AsGlaze();
        letters.Wash(Paint::Down(40, 116, {kWhite, kCream, kAmber}));
    }
    PaintFlourish(letters, {middle, 130.5}, 190);
    letters.Text("The Night the Light Went Out", {middle, 156}, {.size = 23});
    Canvas logo = letters.Halo(6, kNight.Faded(0.9));
    logo.Draw(letters);
    return logo;
}

}  // namespace velmira::sample
