#pragma once

#include <array>
#include <vector>

namespace velmira {

// A natural cubic spline through evenly spaced points, in three independent channels.
class CSpline {
public:
    static constexpr int kChannels = 3;
    static constexpr int kMaxPoints = 100;

    // Returns the number of points. One too many is ignored.
    int Add(float x, float y, float z);
    // Call after the last Add.
    void Setup();
    // The whole path runs from t = 0 to t = 1. A lone point is a path that stands still.
    float GetValue(int channel, float t) const;

    int Count() const { return static_cast<int>(mChannels[0].size()); }

private:
    // a + b f + c f^2 + d f^3, from its point (f = 0) to the next (f = 1).
    struct Segment {
        float a = 0;
        float b = 0;
        float c = 0;
        float d = 0;
    };

    static void Solve(std::vector<Segment>& s);

    std::array<std::vector<Segment>, kChannels> mChannels;
};

}  // namespace velmira
