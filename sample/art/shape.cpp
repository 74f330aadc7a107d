/*
 * Builds outlines as a list of moves, lines, curves and closings, either from a short text or by
 * chained calls. Ready-made figures go through the same calls, and an ellipse is a rounded box
 * without straight sides. Bend takes its start from the last recorded step, so the order of calls
 * matters and a path has to begin with Move.
 */
#include "sample/art/shape.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace velmira::sample {
namespace {

// How far along the tangents the controls of a quarter circle lie.
constexpr double kArcControl = 0.5523;

Spot Toward(Spot from, Spot to, double part) {
    return {std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)};
}

void RoundCorner(Shape& shape, Spot from, Spot corner, Spot to) {
    // For a radius of 10 the controls lie 5.5 from each end towards the corner.
    shape.Line(from).Curve(Toward(from, corner, kArcControl), Toward(to, corner, kArcControl), to);
}

// The radii may be at most half the sides, or the edges run backwards; a radius of 0 gives sharp
// corners.
Shape RoundedBox(Spot low, Spot high, Spot radius) {
    Shape shape;
    shape.Move({low.x, low.y + radius.y});
    RoundCorner(shape, {low.x, low.y + radius.y}, low, {low.x + radius.x, low.y});
    RoundCorner(shape, {high.x - radius.x, low.y}, {high.x, low.y}, {high.x, low.y + radius.y});
    RoundCorner(shape, {high.x, high.y - radius.y}, high, {high.x - radius.x, high.y});
    RoundCorner(shape, {low.x + radius.x, high.y}, {low.x, high.y}, {low.x, high.y - radius.y});
    return shape.Close();
}

}  // namespace

Shape::Shape(const char* notation) {
    std::istringstream words(notation);
    const auto next = [&] {
        Spot spot;
        if (!(words >> spot.x >> spot.y)) {
            throw std::invalid_argument(std::string("missing coordinate in path: ") + notation);
        }
        return spot;
    };
    // Each command needs its own letter; a second pair of numbers after L would be read as an
    // unknown command.
    for (char command = 0; words >> command;) {
        if (command == 'M') {
            Move(next());
        } else if (command == 'L') {
            Line(next());
        } else if (command == 'Q') {
            // The control is read in a statement of its own because the order in which a call's
            // arguments are evaluated is unspecified.
            const Spot control = next();
            Bend(control, next());
        } else if (command == 'C') {
            const Spot control1 = next();
            const Spot control2 = next();
            Curve(control1, control2, next());
        } else if (command == 'Z') {
            Close();
        } else {
            throw std::invalid_argument(std::string("unknown command in path: ") + notation);
        }
    }
}

Shape Shape::Box(double x, double y, double width, double height, double radius) {
    return RoundedBox({x, y}, {x + width, y + height}, {radius, radius});
}

Shape Shape::Ellipse(double x, double y, double radiusX, double radiusY) {
    return RoundedBox({x - radiusX, y - radiusY}, {x + radiusX, y + radiusY}, {radiusX, radiusY});
}

Shape Shape::Sparkle(double x, double y, double radius) {
    const double waist = radius / 9;
    return Shape()
        .Move({x, y - radius})
        .Bend({x + waist, y - waist}, {x + radius, y})
        .Bend({x + waist, y + waist}, {x, y + radius})
        .Bend({x - waist, y + waist}, {x - radius, y})
        .Bend({x - waist, y - waist}, {x, y - radius})
        .Close();
}

Shape Shape::Star(double x, double y, double radius) {
    constexpr int kCorners = 10;
    Shape shape;
    shape.Move({x, y - radius});
    for (int corner = 1; corner < kCorners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / kCorners;
        // Even corners are tips and odd ones notches; corner 1 of a star of radius 100 lies 29 to
        // the right and 40 up.
        const double reach = corner % 2 == 0 ? radius : radius / 2;
        shape.Line({x + reach * std::sin(angle), y - reach * std::cos(angle)});
    }
    return shape.Close();
}

Shape& Shape::Move(Spot to) {
    mSteps.push_back({Verb::Move, to, {}, {}});
    return *this;
}

Shape& Shape::Line(Spot to) {
    mSteps.push_back({Verb::Line, to, {}, {}});
    return *this;
}

Shape& Shape::Bend(Spot control, Spot to) {
    // A cubic whose controls lie two thirds of the way draws exactly the same curve: from 0, 0 by
    // way of 30, 60 to 60, 0 the controls are 20, 40 and 40, 40.
    return Curve(Toward(mSteps.back().to, control, 2.0 / 3), Toward(to, control, 2.0 / 3), to);
}

Shape& Shape::Curve(Spot control1, Spot control2, Spot to) {
    mSteps.push_back({Verb::Curve, to, control1, control2});
    return *this;
}

Shape& Shape::Close() {
    // No position is stored here, so a Bend right after it would lack its true start; begin the
    // next part with Move.
    mSteps.push_back({Verb::Close, {}, {}, {}});
    return *this;
}

}  // namespace velmira::sample
