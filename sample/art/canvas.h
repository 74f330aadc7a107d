#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <cairo.h>

#include "sample/art/palette.h"
#include "sample/art/shape.h"

namespace velmira::sample {

// A flat colour or a gradient whose colours are evenly spaced.
class Paint {
public:
    Paint(Colour colour);
    static Paint Linear(Spot from, Spot to, const std::vector<Colour>& colours);
    static Paint Down(double top, double bottom, const std::vector<Colour>& colours);
    static Paint Across(double left, double right, const std::vector<Colour>& colours);
    static Paint Radial(Spot centre, double radius, const std::vector<Colour>& colours);

    cairo_pattern_t* pattern() const { return mpPattern.get(); }

private:
    Paint(cairo_pattern_t* pattern, const std::vector<Colour>& colours);

    std::shared_ptr<cairo_pattern_t> mpPattern;
};

enum class Align { Left, Centre, Right };

struct Lettering {
    double size = 20;
    Colour colour = kCream;
    Align align = Align::Centre;
    bool italic = false;
    bool bold = false;
};

// A picture being painted, transparent to begin with.
class Canvas {
public:
    // Undoes a change of origin, clip or blending when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(cairo_t* context, const std::function<void()>& change);
        ~Scope() { cairo_restore(mContext); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        cairo_t* mContext;
    };

    // The size of the screen.
    Canvas();
    Canvas(int width, int height);

    int width() const;
    int height() const;

    Scope At(Spot origin, double scale = 1, double degrees = 0);
    Scope Stretched(double scaleX, double scaleY);
    Scope Inside(const Shape& shape);
    // What is painted brightens what is there.
    Scope AsLight();
    // What is painted lands only on what is there.
    Scope AsGlaze();
    // Paints once as given and once mirrored about x = 0.
    void BothSides(const std::function<void()>& paint);

    void Wash(const Paint& paint);
    void Fill(const Shape& shape, const Paint& paint);
    void Stroke(const Shape& shape, const Paint& paint, double lineWidth);
    void Glow(Spot centre, double radius, Colour colour);
    // `at.y` is the middle of the capital letters.
    void Text(const std::string& text, Spot at, const Lettering& lettering);
    // Several threads may draw one source at a time.
    void Draw(const Canvas& source, Spot at = {}, double opacity = 1);
    // Lays the colour that `shader` gives for each pixel from row `top` down over the picture.
    void Shade(int top, int bottom, const std::function<Colour(int x, int y)>& shader);

    // The nearest pixel of an opaque picture.
    Colour Pick(int x, int y) const;
    Canvas Blurred(int radius) const;
    // The picture's shape, blurred and in one colour.
    Canvas Halo(int radius, Colour colour) const;
    Canvas Resized(int newWidth, int newHeight) const;
    // 0xAARRGGBB, not premultiplied, top row first.
    std::vector<uint32_t> Pixels() const;

private:
    std::span<uint32_t> Premultiplied() const;
    void Trace(const Shape& shape);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mpSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> mpContext;
};

}  // namespace velmira::sample
