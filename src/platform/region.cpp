/*
 * Keeps a set of pixels as a pixman region, which holds boxes that don't overlap. Each addition is
 * merged into those boxes at once, so adding the same area twice leaves the set as it was, and
 * reading the set out is a plain copy.
 */
#include "platform/region.h"

#include <pixman.h>

#include <span>

namespace velmira {

struct Region::Bands : pixman_region32_t {
    Bands() { pixman_region32_init(this); }
    ~Bands() { pixman_region32_fini(this); }
    Bands(const Bands&) = delete;
    Bands& operator=(const Bands&) = delete;
};

Region::Region() : mpBands(std::make_unique<Bands>()) {}

Region::~Region() = default;

void Region::Add(const Rect& rect) {
    if (rect.IsEmpty()) return;
    // Subtracted as unsigned because the distance may not fit an int: from -2000000000 to
    // 2000000000 is 4000000000.
    const auto extent = [](int from, int to) {
        return static_cast<unsigned>(to) - static_cast<unsigned>(from);
    };
    pixman_region32_union_rect(mpBands.get(), mpBands.get(), rect.left, rect.top,
                               extent(rect.left, rect.right), extent(rect.top, rect.bottom));
}

void Region::Add(const Region& other) {
    pixman_region32_union(mpBands.get(), mpBands.get(), other.mpBands.get());
}

void Region::Clear() {
    pixman_region32_clear(mpBands.get());
}

bool Region::IsEmpty() const {
    return !pixman_region32_not_empty(mpBands.get());
}

std::vector<Rect> Region::Rects() const {
    int count = 0;
    // The boxes still belong to the region, so the caller gets copies.
    const pixman_box32_t* boxes = pixman_region32_rectangles(mpBands.get(), &count);
    std::vector<Rect> rects;
    for (const pixman_box32_t& box : std::span(boxes, static_cast<size_t>(count))) {
        rects.push_back({box.x1, box.y1, box.x2, box.y2});
    }
    return rects;
}

}  // namespace velmira
