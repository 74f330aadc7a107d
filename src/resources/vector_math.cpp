/*
 * Multiplies row vectors by 4x4 matrices and builds the projection, view and rotation matrices to
 * go with them. As the vector stands on the left, translation lives in the fourth row, and a
 * product of a and b applies a first and b second. The matrix product reuses the vector one, row
 * by row.
 */
#include "resources/vector_math.h"

#include <cmath>

namespace velmira {
namespace {

float Dot3(const CVector& a, const CVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Turns in the plane of two axes; the sine stands in the second one's row.
CMatrix Rotation(int first, int second, float angle) {
    // For axes 0 and 1 and a quarter turn, row 0 becomes (0, -1) and row 1 becomes (1, 0), so the
    // vector (1, 0, 0) turns into (0, -1, 0).
    CMatrix rotation;
    for (int i = 0; i < 4; ++i) rotation.m[i][i] = 1;
    rotation.m[first][first] = rotation.m[second][second] = std::cos(angle);
    rotation.m[second][first] = std::sin(angle);
    rotation.m[first][second] = -std::sin(angle);
    return rotation;
}

}  // namespace

float CVector::Length() const {
    return std::sqrt(Dot3(*this, *this));
}

CVector& CVector::Normalize3() {
    const float length = Length();
    return *this = MulScalar(length > 0 ? 1 / length : 0);
}

CVector& CVector::MulMatrix(const CMatrix& matrix) {
    const auto column = [&](int c) {
        return x * matrix.m[0][c] + y * matrix.m[1][c] + z * matrix.m[2][c] + w * matrix.m[3][c];
    };
    // All four columns are computed from the old components before the assignment replaces them.
    return *this = {column(0), column(1), column(2), column(3)};
}

CVector CVector::MulScalar(float factor) const {
    return {x * factor, y * factor, z * factor, 0};
}

CVector operator+(const CVector& a, const CVector& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

CVector operator-(const CVector& a, const CVector& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}

CVector Cross(const CVector& a, const CVector& b) {
    return {a.y * b.z - b.y * a.z, b.x * a.z - a.x * b.z, b.y * a.x - a.y * b.x, 0};
}

CMatrix& CMatrix::MulMatrix(const CMatrix& a, const CMatrix& b) {
    // Built apart from *this, so that a or b may be the matrix that receives the result.
    CMatrix product;
    for (int r = 0; r < 4; ++r) {
        const CVector row = CVector(a.m[r][0], a.m[r][1], a.m[r][2], a.m[r][3]).MulMatrix(b);
        product.m[r] = {row.x, row.y, row.z, row.w};
    }
    return *this = product;
}

// Note that far comes before near; the two must differ. w receives the view-space z, and after the
// division by it depth runs from 0 at near to 1 at far. A field of view of 90 degrees gives a
// scale of 1.
CMatrix& CMatrix::CreateProjectionMat(float fieldOfViewY, float far, float near, float aspect) {
    const float scale = 1 / std::tan(fieldOfViewY * 0.5f);
    m = {{
        {scale, 0, 0, 0},
        {0, scale * aspect, 0, 0},
        {0, 0, far / (far - near), 1},
        {0, 0, -near * far / (far - near), 0},
    }};
    return *this;
}

CMatrix& CMatrix::CreateViewMat(const CVector& eye, const CVector& at, const CVector& up) {
    // z looks from the eye to the target, and up only has to lean away from it, since y is
    // recomputed at right angles. If up is parallel to z, or eye equals at, the cross product is
    // zero and the matrix flattens everything.
    const CVector z = (at - eye).Normalize3();
    const CVector x = Cross(up, z).Normalize3();
    const CVector y = Cross(z, x).Normalize3();
    m = {{
        {x.x, y.x, z.x, 0},
        {x.y, y.y, z.y, 0},
        {x.z, y.z, z.z, 0},
        {-Dot3(x, eye), -Dot3(y, eye), -Dot3(z, eye), 1},
    }};
    return *this;
}

CMatrix& CMatrix::CreateRotX(float angle) {
    return *this = Rotation(1, 2, angle);
}

CMatrix& CMatrix::CreateRotY(float angle) {
    // The axes go round in a cycle, (1, 2), (2, 0), (0, 1), which keeps the sense of turning the
    // same for all three; hence 2 before 0 here.
    return *this = Rotation(2, 0, angle);
}

CMatrix& CMatrix::CreateRotZ(float angle) {
    return *this = Rotation(0, 1, angle);
}

}  // namespace velmira
