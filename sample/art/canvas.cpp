/*
 * Paints pictures with Cairo on an in-memory surface of premultiplied 32-bit pixels. Drawing goes
 * through the canvas's one Cairo context, whose origin, clip and blending are changed by scopes,
 * which must end in the reverse order of their creation. Shapes reach Cairo as a path that is
 * traced and then used up at once by a fill, stroke or clip. Shading, blurring, picking and export
 * work on the surface's bytes instead, and Draw lays one canvas's pixels over another.
 */
#include "sample/art/canvas.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

#include "base/geometry.h"

namespace velmira::sample {
namespace {

constexpr const char* kTypeface = "Vollkorn";
constexpr double kCapitalHeight = 0.66;
constexpr int kChannels = 4;

// Averages `count` bytes that lie `stride` apart; the line's end values continue beyond it.
void BlurLine(uint8_t* line, int count, int stride, int radius, std::vector<uint8_t>& copy) {
    // The results overwrite the line while later windows still need its old values, so these are
    // read from a copy.
    copy.resize(count);
    for (int i = 0; i < count; ++i) {
        copy[i] = line[i * stride];
    }
    const auto at = [&](int i) { return copy[std::clamp(i, 0, count - 1)]; };
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        sum += at(i);
    }
    for (int i = 0; i < count; ++i) {
        // Adding the radius, half the divisor, rounds to the nearest value: with radius 1 the
        // bytes 0, 0, 255 become 0, 85, 170.
        line[i * stride] = static_cast<uint8_t>((sum + radius) / (2 * radius + 1));
        sum += at(i + radius + 1) - at(i - radius);
    }
}

}  // namespace

Paint::Paint(Colour colour)
    : Paint(cairo_pattern_create_rgba(colour.red, colour.green, colour.blue, colour.alpha), {}) {}

Paint::Paint(cairo_pattern_t* pattern, const std::vector<Colour>& colours)
    : mpPattern(pattern, cairo_pattern_destroy) {
    double index = 0;
    for (const Colour& colour : colours) {
        // Three colours land at 0, 0.5 and 1. A gradient needs at least two, since the divisor is
        // one less than their number.
        cairo_pattern_add_color_stop_rgba(pattern,
                                          index++ / static_cast<double>(colours.size() - 1),
                                          colour.red, colour.green, colour.blue, colour.alpha);
    }
}

Paint Paint::Linear(Spot from, Spot to, const std::vector<Colour>& colours) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), colours};
}

Paint Paint::Down(double top, double bottom, const std::vector<Colour>& colours) {
    return Linear({0, top}, {0, bottom}, colours);
}

Paint Paint::Across(double left, double right, const std::vector<Colour>& colours) {
    return Linear({left, 0}, {right, 0}, colours);
}

Paint Paint::Radial(Spot centre, double radius, const std::vector<Colour>& colours) {
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius),
            colours};
}

// Saves before changing, so that the destructor's restore brings back what was there. This covers
// the whole drawing state: a source or line width set within the scope goes too. The canvas must
// outlive the scope.
Canvas::Scope::Scope(cairo_t* context, const std::function<void()>& change) : mContext(context) {
    cairo_save(context);
    change();
}

Canvas::Canvas() : Canvas(kScreenWidth, kScreenHeight) {}

Canvas::Canvas(int width, int height)
    : mpSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                cairo_surface_destroy),
      mpContext(cairo_create(mpSurface.get()), cairo_destroy) {
    cairo_set_line_cap(mpContext.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(mpContext.get(), CAIRO_LINE_JOIN_ROUND);
}

int Canvas::width() const {
    return cairo_image_surface_get_width(mpSurface.get());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(mpSurface.get());
}

Canvas::Scope Canvas::At(Spot origin, double scale, double degrees) {
    return {mpContext.get(), [&] {
                // Cairo applies the last of these to a point first. With origin (100, 50), scale 2
                // and 90 degrees, the point (10, 0) turns to (0, 10), grows to (0, 20) and lands
                // on (100, 70).
                cairo_translate(mpContext.get(), origin.x, origin.y);
                cairo_scale(mpContext.get(), scale, scale);
                cairo_rotate(mpContext.get(), degrees * std::numbers::pi / 180);
            }};
}

Canvas::Scope Canvas::Stretched(double scaleX, double scaleY) {
    return {mpContext.get(), [&] { cairo_scale(mpContext.get(), scaleX, scaleY); }};
}

Canvas::Scope Canvas::Inside(const Shape& shape) {
    return {mpContext.get(), [&] {
                Trace(shape);
                cairo_clip(mpContext.get());
            }};
}

Canvas::Scope Canvas::AsLight() {
    return {mpContext.get(), [&] { cairo_set_operator(mpContext.get(), CAIRO_OPERATOR_SCREEN); }};
}

Canvas::Scope Canvas::AsGlaze() {
    return {mpContext.get(), [&] { cairo_set_operator(mpContext.get(), CAIRO_OPERATOR_ATOP); }};
}

// The mirror axis is x = 0 of the origin in force. `paint` runs twice, so it must leave nothing
// behind that would change its second run.
void Canvas::BothSides(const std::function<void()>& paint) {
    paint();
    const Scope mirrored = Stretched(-1, 1);
    paint();
}

void Canvas::Wash(const Paint& paint) {
    cairo_set_source(mpContext.get(), paint.pattern());
    cairo_paint(mpContext.get());
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    Trace(shape);
    cairo_set_source(mpContext.get(), paint.pattern());
    cairo_fill(mpContext.get());
}

void Canvas::Stroke(const Shape& shape, const Paint& paint, double lineWidth) {
    Trace(shape);
    cairo_set_source(mpContext.get(), paint.pattern());
    cairo_set_line_width(mpContext.get(), lineWidth);
    cairo_stroke(mpContext.get());
}

// The six stops lie a fifth of the radius apart and fade to nothing at the rim, so the circle
// shows no edge.
void Canvas::Glow(Spot centre, double radius, Colour colour) {
    const Scope light = AsLight();
    Fill(Shape::Circle(centre.x, centre.y, radius),
         Paint::Radial(centre, radius,
                       {colour, colour.Faded(0.55), colour.Faded(0.27), colour.Faded(0.11),
                        colour.Faded(0.03), colour.Faded(0)}));
}

void Canvas::Text(const std::string& text, Spot at, const Lettering& lettering) {
    // All canvases share Cairo's font cache.
    static std::mutex fonts;
    const std::lock_guard lock(fonts);
    cairo_t* context = mpContext.get();
    cairo_select_font_face(context, kTypeface,
                           lettering.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           lettering.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context, lettering.size);

    // Unhinted outlines come out the same whatever the desktop's font settings are.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);

    cairo_text_extents_t extents;
    cairo_text_extents(context, text.c_str(), &extents);
    const double shift = lettering.align == Align::Left     ? 0
                         : lettering.align == Align::Centre ? extents.x_advance / 2
                                                            : extents.x_advance;
    // Cairo wants the baseline, which is half a capital's height below the middle: at size 20 and
    // y 100 that is 106.6, rounded to 107.
    cairo_move_to(context, at.x - shift, std::round(at.y + lettering.size * kCapitalHeight / 2));
    cairo_text_path(context, text.c_str());
    cairo_set_source(context, Paint(lettering.colour).pattern());
    cairo_fill(context);
}

void Canvas::Draw(const Canvas& source, Spot at, double opacity) {
    // Cairo keeps state in a source surface, so each drawing looks at the pixels through its own.
    cairo_surface_t* view = cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(source.mpSurface.get()), CAIRO_FORMAT_ARGB32, source.width(),
        source.height(), source.width() * kChannels);
    cairo_set_source_surface(mpContext.get(), view, at.x, at.y);
    cairo_paint_with_alpha(mpContext.get(), opacity);
    // Replacing the source makes the context let go of the view, which points into pixels that the
    // other canvas owns and may free.
    cairo_set_source_rgb(mpContext.get(), 0, 0, 0);
    cairo_surface_destroy(view);
}

void Canvas::Shade(int top, int bottom, const std::function<Colour(int x, int y)>& shader) {
    // The layer holds just the rows from `top` to `bottom`, while the shader gets the picture's
    // own coordinates. Drawing it at the end applies the blending and clip in force.
    Canvas layer(width(), bottom - top);
    auto pixel = layer.Premultiplied().begin();
    const int columns = width();
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Colour c = shader(x, y);
            *pixel++ = ToByte(c.alpha) << 24 | ToByte(c.red * c.alpha) << 16 |
                       ToByte(c.green * c.alpha) << 8 | ToByte(c.blue * c.alpha);
        }
    }
    Draw(layer, {0, static_cast<double>(top)});
}

Colour Canvas::Pick(int x, int y) const {
    const int index = std::clamp(y, 0, height() - 1) * width() + std::clamp(x, 0, width() - 1);
    return Rgb(Premultiplied()[index] & 0xFFFFFF);
}

Canvas Canvas::Blurred(int radius) const {
    const int columns = width();
    const int rows = height();
    Canvas result(columns, rows);
    result.Draw(*this);
    uint8_t* bytes = cairo_image_surface_get_data(result.mpSurface.get());
    std::vector<uint8_t> copy;
    // Two box blurs are close enough to a bell curve.
    for (int pass = 0; pass < 2; ++pass) {
        // Each channel is blurred by itself. As the colours are premultiplied, fully transparent
        // pixels bring in no colour of their own.
        for (int y = 0; y < rows; ++y) {
            for (int channel = 0; channel < kChannels; ++channel) {
                BlurLine(bytes + y * columns * kChannels + channel, columns, kChannels, radius,
                         copy);
            }
        }
        // Each byte of the first row heads a column, which covers the four channels without a loop
        // over them. After both passes a pixel has spread up to twice the radius each way.
        for (int offset = 0; offset < columns * kChannels; ++offset) {
            BlurLine(bytes + offset, rows, columns * kChannels, radius, copy);
        }
    }
    return result;
}

Canvas Canvas::Halo(int radius, Colour colour) const {
    Canvas halo = Blurred(radius);
    // IN keeps the blurred alpha and replaces the colour. OVER is put back afterwards so that the
    // returned canvas paints as usual.
    cairo_set_operator(halo.mpContext.get(), CAIRO_OPERATOR_IN);
    halo.Wash(colour);
    cairo_set_operator(halo.mpContext.get(), CAIRO_OPERATOR_OVER);
    return halo;
}

Canvas Canvas::Resized(int newWidth, int newHeight) const {
    Canvas result(newWidth, newHeight);
    {
        const Scope scaled = result.Stretched(static_cast<double>(newWidth) / width(),
                                              static_cast<double>(newHeight) / height());
        result.Draw(*this);
    }
    return result;
}

std::vector<uint32_t> Canvas::Pixels() const {
    const std::span<uint32_t> source = Premultiplied();
    std::vector<uint32_t> pixels(source.begin(), source.end());
    for (uint32_t& pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        // With no alpha there is nothing to divide by, and at full alpha the stored colour is
        // already the plain one.
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        const auto channel = [&](int shift) {
            // Divides the alpha out, rounding to nearest: 64 stored under alpha 128 gives (16320 +
            // 64) / 128 = 128. The cap keeps a channel stored above its alpha from spilling into
            // the neighbouring bits.
            return std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
        };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    return pixels;
}

// A view of the surface's own bytes: writing through it changes the picture, and it lasts no
// longer than the surface. Four-byte pixels leave no padding at the row ends.
std::span<uint32_t> Canvas::Premultiplied() const {
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(mpSurface.get())),
            static_cast<size_t>(width()) * height()};
}

// Adds to the context's path without clearing it, so the caller must use the path up before the
// next shape. Points are placed by the origin and scale in force now.
void Canvas::Trace(const Shape& shape) {
    cairo_t* context = mpContext.get();
    for (const auto& [verb, to, control1, control2] : shape.steps()) {
        switch (verb) {
            case Shape::Verb::Move: cairo_move_to(context, to.x, to.y); break;
            case Shape::Verb::Line: cairo_line_to(context, to.x, to.y); break;
            case Shape::Verb::Curve:
                cairo_curve_to(context, control1.x, control1.y, control2.x, control2.y, to.x, to.y);
                break;
            case Shape::Verb::Close: cairo_close_path(context); break;
        }
    }
}

}  // namespace velmira::sample
