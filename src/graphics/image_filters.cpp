#include "base/random.h"
#include "base/trace.h"
#include "graphics/image.h"

namespace velmira {
namespace {

constexpr int kNoiseRange = 96;
constexpr int kFogRadius = 3;

// Of red, green and blue over an area that isn't empty.
Pixel AverageColour(const CDIBImage& image, const Rect& area) {
    int64_t red = 0;
    int64_t green = 0;
    int64_t blue = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const Pixel pixel = image.At(x, y);
            red += RedOf(pixel);
            green += GreenOf(pixel);
            blue += BlueOf(pixel);
        }
    }
    const auto average = [&](int64_t sum) {
        return static_cast<int>(sum / (area.Width() * area.Height()));
    };
    return Argb(0, average(red), average(green), average(blue));
}

Pixel AddNoise(Pixel colour) {
    const auto disturb = [](int channel) {
        return std::clamp(channel + Random() % kNoiseRange - kNoiseRange / 2, 0, 255);
    };
    const int red = disturb(RedOf(colour));
    const int green = disturb(GreenOf(colour));
    const int blue = disturb(BlueOf(colour));
    return Argb(0, red, green, blue);
}

void Recolour(CDIBImage& image, const Rect& area, Pixel colour) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            image.At(x, y) = WithAlpha(colour, AlphaOf(image.At(x, y)));
        }
    }
}

// Works in place, so a pixel sees what the pass has done above it and to its left. False when
// nothing changed.
bool FogOnce(CDIBImage& image) {
    bool changed = false;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Rect around{x - kFogRadius, y - kFogRadius, x + kFogRadius + 1,
                              y + kFogRadius + 1};
            const Pixel average = AverageColour(image, Intersect(around, image.Bounds()));
            const Pixel own = image.At(x, y);
            const Pixel halfway =
                EachChannel([](int a, int b) { return (a + b) / 2; }, average, own);
            image.At(x, y) = WithAlpha(halfway, AlphaOf(own));
            changed |= image.At(x, y) != own;
        }
    }
    return changed;
}

}  // namespace

void CDIBImage::Mozaiku(int blockSize, bool noise, bool centred) {
    TRACE_CALL();
    if (blockSize < 1) return;
    // Centred blocks reach back into their neighbours, and are averaged with what those became.
    const int reachX = centred ? mWidth % blockSize / 2 : 0;
    const int reachY = centred ? mHeight % blockSize / 2 : 0;
    for (int y = 0; y < mHeight; y += blockSize) {
        for (int x = 0; x < mWidth; x += blockSize) {
            const Rect block =
                Intersect({x - reachX, y - reachY, x + blockSize, y + blockSize}, Bounds());
            const Pixel average = AverageColour(*this, block);
            Recolour(*this, block, noise ? AddNoise(average) : average);
        }
    }
}

void CDIBImage::Befog(int passes) {
    TRACE_CALL();
    // The picture comes to rest, so an absurd number of passes needn't be carried out.
    while (passes > 0 && FogOnce(*this)) --passes;
}

}  // namespace velmira
