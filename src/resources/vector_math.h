#pragma once

#include <array>

namespace velmira {

struct CMatrix;

// A row vector, multiplied from the left, in left-handed space.
struct CVector {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr CVector() = default;
    constexpr CVector(float atX, float atY, float atZ, float atW)
        : x(atX), y(atY), z(atZ), w(atW) {}

    // Ignores w.
    float Length() const;
    // Clears w. A zero vector stays zero.
    CVector& Normalize3();
    CVector& MulMatrix(const CMatrix& matrix);
    // The result's w is 0.
    CVector MulScalar(float factor) const;

    bool operator==(const CVector&) const = default;
};

CVector operator+(const CVector& a, const CVector& b);
CVector operator-(const CVector& a, const CVector& b);
CVector Cross(const CVector& a, const CVector& b);

// Each operation replaces the whole matrix and returns it. Angles are in radians.
struct CMatrix {
    // By row, then column.
    std::array<std::array<float, 4>, 4> m{};

    CMatrix& MulMatrix(const CMatrix& a, const CMatrix& b);
    // The aspect multiplies the y scale.
    CMatrix& CreateProjectionMat(float fieldOfViewY, float far, float near, float aspect);
    CMatrix& CreateViewMat(const CVector& eye, const CVector& at, const CVector& up);
    CMatrix& CreateRotX(float angle);
    CMatrix& CreateRotY(float angle);
    CMatrix& CreateRotZ(float angle);
};

}  // namespace velmira
