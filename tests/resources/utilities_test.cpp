/*
 * Checks small helpers against known results: MD5 digests and the scrambling keyed by them, the
 * block copy's choice of path, matrix and vector arithmetic, and the spline. The tests share no
 * state, and the expected values are published digests, vectors worked out by hand and points on a
 * curve.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <numeric>

#include "base/build_settings.h"
#include "base/bytes.h"
#include "resources/md5.h"
#include "resources/processor.h"
#include "resources/spline.h"
#include "resources/vector_math.h"

namespace velmira {
namespace {

TEST(Md5, GivesThePublishedDigests) {
    CMD5 md5;
    EXPECT_EQ(md5.getMD5Digest(), nullptr);
    md5.setPlainText("");
    EXPECT_STREQ(md5.getMD5Digest(), "d41d8cd98f00b204e9800998ecf8427e");
    md5.setPlainText("abc");
    EXPECT_STREQ(md5.getMD5Digest(), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5, EachBlockIsScrambledWithItsOwnKey) {
    if (kTitleText != "Velmira") GTEST_SKIP() << "the keys below are the default title text's";
    // Scrambling zeros lays the key bytes bare, and 33 bytes reach one byte into the second
    // 32-byte block. A second pass restores the zeros.
    Bytes bytes(33);
    Scramble(bytes);
    // From md5sum: all of "Velmira0", then the start of "Velmira1".
    EXPECT_EQ(AsText(bytes), "60b12d44574dbbb1dbdc8e643a7b40f75");
    Scramble(bytes);
    EXPECT_EQ(bytes, Bytes(33));
}

TEST(BlockCopy, TakesTheWidestPathThatFitsAndCopiesExactly) {
    // The path depends on size and alignment: 130 bytes at offset 0 stream, while 128 at offset 8
    // are merely wide. Without the processor's features, which the empty braces stand for, it is
    // plain.
    const struct {
        size_t offset;
        size_t size;
        CopyPath path;
    } cases[] = {
        {0, 0, CopyPath::Plain},       {0, 63, CopyPath::Plain}, {0, 127, CopyPath::Wide},
        {0, 130, CopyPath::Streaming}, {8, 128, CopyPath::Wide}, {1, 301, CopyPath::Plain},
    };
    alignas(16) std::array<uint8_t, 320> source;
    std::iota(source.begin(), source.end(), 1);
    for (const auto& [offset, size, path] : cases) {
        alignas(16) std::array<uint8_t, 320> target{}, expected{};
        std::copy_n(source.begin(), size, expected.begin() + offset);
        EXPECT_EQ(ChooseCopyPath(&target[offset], source.data(), size, {true, true}), path) << size;
        EXPECT_EQ(ChooseCopyPath(&target[offset], source.data(), size, {}), CopyPath::Plain);
        FastMemCopy(&target[offset], source.data(), size);
        // The whole array is compared, so a byte written before or after the block shows up too.
        EXPECT_EQ(target, expected) << size;
    }
}

TEST(VectorMath, MatricesTurnViewAndProject) {
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    const CMatrix view = CMatrix().CreateViewMat({0, 0, -1000, 0}, {}, {0, 1, 0, 0});
    const CMatrix projection = CMatrix().CreateProjectionMat(kQuarter, 3, 1, 2);
    // The projection scales depth by 3 / (3 - 1) = 1.5 and takes off 1.5: 3 stays 3, and 1003 from
    // the view becomes 1503. The resulting w is the depth that went in.
    const std::pair<CMatrix, CVector> cases[] = {
        {CMatrix().CreateRotX(kQuarter), {1, 3, -2, 1}},
        {CMatrix().CreateRotY(kQuarter), {-3, 2, 1, 1}},
        {CMatrix().CreateRotZ(kQuarter), {2, -1, 3, 1}},
        {view, {1, 2, 1003, 1}},
        {projection, {1, 4, 3, 3}},
        {CMatrix().MulMatrix(view, projection), {1, 4, 1503, 1003}},
    };
    for (const auto& [matrix, expected] : cases) {
        const CVector error = CVector(1, 2, 3, 1).MulMatrix(matrix) - expected;
        EXPECT_NEAR(error.Length(), 0, 1e-3);
        EXPECT_NEAR(error.w, 0, 1e-3);
    }
    EXPECT_EQ(CVector().Normalize3(), CVector());
}

TEST(Spline, PassesSmoothlyThroughItsPoints) {
    CSpline spline;
    spline.Add(0, 10, 5);
    spline.Setup();
    EXPECT_EQ(spline.GetValue(2, 0.5f), 5);

    spline.Add(1, 20, 5);
    spline.Add(0, 30, 5);
    spline.Setup();
    EXPECT_FLOAT_EQ(spline.GetValue(0, 0.25f), 0.6875f);  // 1.5 f - 0.5 f^3
    EXPECT_FLOAT_EQ(spline.GetValue(0, 0.5f), 1);
    EXPECT_FLOAT_EQ(spline.GetValue(1, 0.75f), 25);
    // Half a path before the start is one whole segment of two, so y runs on in a straight line
    // from 10 to 0. Past the end it stays at the last point.
    EXPECT_FLOAT_EQ(spline.GetValue(1, -0.5f), 0);
    EXPECT_EQ(spline.GetValue(1, 2), 30);

    // A point beyond the hundredth is left out, and leaves the path as it was.
    CSpline full;
    for (int point = 0; point < CSpline::kMaxPoints; ++point) full.Add(point, 0, 0);
    EXPECT_EQ(full.Add(-1, -1, -1), CSpline::kMaxPoints);
    full.Setup();
    EXPECT_EQ(full.GetValue(0, 1), CSpline::kMaxPoints - 1);
    EXPECT_FLOAT_EQ(full.GetValue(0, 0.5f), 49.5f);
}

}  // namespace
}  // namespace velmira
