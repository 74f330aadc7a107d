/*
 * Fits a smooth curve through up to 100 points and reads it at a fraction of its length. Add
 * stores a point as the constant term of a new segment in each channel, and Setup then solves
 * every channel separately for the other three terms. Until Setup has run those terms are 0, and
 * GetValue would jump from point to point.
 */
#include "resources/spline.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace velmira {

int CSpline::Add(float x, float y, float z) {
    if (Count() < kMaxPoints) {
        mChannels[0].push_back({.a = x});
        mChannels[1].push_back({.a = y});
        mChannels[2].push_back({.a = z});
    }
    return Count();
}

void CSpline::Setup() {
    for (std::vector<Segment>& segments : mChannels) Solve(segments);
}

// The curvatures c solve a tridiagonal system with 4 on the diagonal and 1 beside it; both ends
// keep c = 0.
void CSpline::Solve(std::vector<Segment>& s) {
    const int last = static_cast<int>(s.size()) - 1;
    std::array<float, kMaxPoints> pivots{};
    for (int i = 1; i < last; ++i) {
        const float bend = 3 * (s[i - 1].a - 2 * s[i].a + s[i + 1].a);
        // pivots[0] and s[0].c are both 0, so the first row needs no special case and gets the
        // pivot 1/4.
        pivots[i] = 1 / (4 - pivots[i - 1]);
        s[i].c = (bend - s[i - 1].c) * pivots[i];
    }
    for (int i = last - 1; i > 0; --i) s[i].c -= pivots[i] * s[i + 1].c;
    for (int i = 0; i < last; ++i) {
        s[i].d = (s[i + 1].c - s[i].c) / 3;
        s[i].b = s[i + 1].a - s[i].a - s[i].c - s[i].d;
    }
}

float CSpline::GetValue(int channel, float t) const {
    const std::vector<Segment>& segments = mChannels.at(channel);
    if (segments.empty()) return 0;
    const int last = Count() - 1;
    // The last point has no segment after it, so only its a is meaningful.
    if (t >= 1 || last == 0) return segments.back().a;

    const float x = t * static_cast<float>(last);
    // With 5 points, t = 0.625 gives x = 2.5, so index 2 and f = 0.5. The clamp makes a negative t
    // extend the first segment instead of indexing before it.
    const int index = std::clamp(Truncate(std::floor(x)), 0, last - 1);
    const float f = x - static_cast<float>(index);
    const Segment& s = segments[index];
    return s.a + f * (s.b + f * (s.c + f * s.d));
}

}  // namespace velmira
