#pragma once

#include <algorithm>

namespace velmira {

inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

// Right and bottom lie just outside the rectangle, unless an operation says that it takes them
// as inclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(Point point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    bool operator==(const Rect&) const = default;
};

// The smallest rectangle around both. The first may be empty.
constexpr Rect Enclosing(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// Empty, and possibly inverted, when the two don't overlap.
constexpr Rect Intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

inline constexpr Rect kScreenRect{0, 0, kScreenWidth, kScreenHeight};

}  // namespace velmira
