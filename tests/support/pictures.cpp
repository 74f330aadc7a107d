/*
 * Makes pictures for tests, compares them and saves them as PNG files. The makers all go through
 * MakePicture, which asks a function for each pixel, row by row from the top left. A size that
 * CDIBImage refuses and a file that can't be written throw, so a test can't go on without them.
 */
#include "support/pictures.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>

#include "authoring/sprite_writer.h"

namespace velmira {

std::unique_ptr<CDIBImage> MakePicture(int width, int height,
                                       const std::function<Pixel(int x, int y)>& pixelAt) {
    auto picture = std::make_unique<CDIBImage>();
    if (!picture->Create(width, height)) throw std::invalid_argument("no picture has this size");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture->At(x, y) = pixelAt(x, y);
    }
    return picture;
}

std::unique_ptr<CDIBImage> SolidPicture(int width, int height, Pixel colour) {
    return MakePicture(width, height, [=](int, int) { return colour; });
}

std::unique_ptr<CDIBImage> CoordinatePicture(int width, int height) {
    return MakePicture(width, height, CoordinatePixel);
}

std::unique_ptr<CDIBImage> NoisePicture(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    return MakePicture(width, height, [&](int, int) {
        // Each pixel takes two draws, one for its bits and one for its kind: a quarter get alpha
        // 0, a quarter full alpha, and half keep a random one. The fixed order of pixels makes the
        // same seed give the same picture.
        const auto pixel = static_cast<Pixel>(random());
        const auto quarter = random() % 4;
        return quarter == 0 ? pixel & kRgbMask : quarter == 1 ? pixel | kAlphaMask : pixel;
    });
}

testing::AssertionResult SamePixels(const CDIBImage& actual, const CDIBImage& expected,
                                    Pixel mask) {
    // Sizes are compared first because the loops below use the actual picture's size to read both.
    if (actual.Bounds() != expected.Bounds()) {
        return testing::AssertionFailure()
               << fmt::format("the size is {}x{} instead of {}x{}", actual.Width(), actual.Height(),
                              expected.Width(), expected.Height());
    }
    int count = 0;
    Point first;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            // count++ is reached only for a pixel that differs in the masked bits, so it counts
            // them all, while first is set only when the count was still 0.
            if (((actual.At(x, y) ^ expected.At(x, y)) & mask) != 0 && count++ == 0) first = {x, y};
        }
    }
    if (count == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << fmt::format("{} pixels differ; ({}, {}) is {:08X} instead of {:08X}", count, first.x,
                          first.y, actual.At(first.x, first.y), expected.At(first.x, first.y));
}

Rect PaintedBounds(const CDIBImage& image, Pixel background) {
    // Starts inside out so that the first painted pixel sets every side. Right and bottom are
    // exclusive: a single pixel at (3, 5) gives {3, 5, 4, 6}. If nothing is painted, the rectangle
    // stays inside out and an empty one is returned.
    Rect bounds{image.Width(), image.Height(), 0, 0};
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.At(x, y) == background) continue;
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y),
                      std::max(bounds.right, x + 1), y + 1};
        }
    }
    return bounds.IsEmpty() ? Rect{} : bounds;
}

void SavePng(PictureView picture, const Path& path) {
    // Alpha is filled in on a copy, so the caller's picture keeps its own.
    std::vector<Pixel> opaque(picture.pixels.begin(), picture.pixels.end());
    for (Pixel& pixel : opaque) pixel |= kAlphaMask;
    if (!ReplaceFile(path, authoring::WritePng({opaque, picture.size}))) {
        throw std::runtime_error("can't write " + path.string());
    }
}

}  // namespace velmira
