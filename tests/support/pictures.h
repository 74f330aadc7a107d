#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "graphics/image.h"
#include "platform/files.h"

namespace velmira {

std::unique_ptr<CDIBImage> MakePicture(int width, int height,
                                       const std::function<Pixel(int x, int y)>& pixelAt);
std::unique_ptr<CDIBImage> SolidPicture(int width, int height, Pixel colour);
// Opaque, and each pixel tells where it is: it holds CoordinatePixel(x, y).
std::unique_ptr<CDIBImage> CoordinatePicture(int width, int height);
constexpr Pixel CoordinatePixel(int x, int y) {
    return kAlphaMask | static_cast<Pixel>(y) << 12 | static_cast<Pixel>(x);
}
// Random colours; a quarter of the pixels is transparent and a quarter opaque. Leaves the engine's
// random generator alone.
std::unique_ptr<CDIBImage> NoisePicture(int width, int height, unsigned seed);

// Compares the channels in `mask`; a failure counts the differences and shows the first.
testing::AssertionResult SamePixels(const CDIBImage& actual, const CDIBImage& expected,
                                    Pixel mask = kAlphaMask | kRgbMask);
// Encloses the pixels that differ from `background`; all zero when there are none.
Rect PaintedBounds(const CDIBImage& image, Pixel background = 0);

// For looking at a picture as the window would show it, that is without its alpha.
void SavePng(PictureView picture, const Path& path);

}  // namespace velmira
