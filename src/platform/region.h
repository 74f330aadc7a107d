#pragma once

#include <memory>
#include <vector>

#include "base/geometry.h"

namespace velmira {

// A set of pixels, built from rectangles whose right and bottom edges are exclusive.
class Region {
public:
    Region();
    ~Region();
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    // An empty or inverted rectangle changes nothing.
    void Add(const Rect& rect);
    void Add(const Region& other);
    void Clear();

    bool IsEmpty() const;
    // Rectangles that cover the region without overlap, from top to bottom and left to right.
    std::vector<Rect> Rects() const;

private:
    struct Bands;
    std::unique_ptr<Bands> mpBands;
};

}  // namespace velmira
