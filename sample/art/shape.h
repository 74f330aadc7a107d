#pragma once

#include <vector>

namespace velmira::sample {

struct Spot {
    double x = 0;
    double y = 0;
};

// An outline of straight lines and cubic curves.
class Shape {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        Spot to;
        Spot control1;
        Spot control2;
    };

    Shape() = default;
    // Reads the absolute commands M, L, Q, C and Z of SVG's path notation, separated by spaces.
    Shape(const char* notation);

    static Shape Box(double x, double y, double width, double height, double radius = 0);
    static Shape Ellipse(double x, double y, double radiusX, double radiusY);
    static Shape Circle(double x, double y, double radius) { return Ellipse(x, y, radius, radius); }
    static Shape Segment(Spot from, Spot to) { return Shape().Move(from).Line(to); }
    static Shape Sparkle(double x, double y, double radius);
    static Shape Star(double x, double y, double radius);

    Shape& Move(Spot to);
    Shape& Line(Spot to);
    Shape& Bend(Spot control, Spot to);
    Shape& Curve(Spot control1, Spot control2, Spot to);
    Shape& Close();

    const std::vector<Step>& steps() const { return mSteps; }

private:
    std::vector<Step> mSteps;
};

}  // namespace velmira::sample
