/*
 * Checks the drawing of textured quads against a slow, plain model. The model collects the left
 * and right end of every row from the four edges, steps across each row in 16.16 and passes
 * texture position and light to a rule for the pixel. Random quads compare whole pictures drawn
 * both ways, and further tests fix single cases by hand: texture steps, bilinear rounding,
 * unscaled quads and the stored form. The mesh tests check that cells sharing an edge do not blend
 * a pixel twice.
 */
#include <map>
#include <random>

#include "base/bytes.h"
#include "graphics/mesh_painter.h"
#include "resources/processor.h"
#include "support/pictures.h"

namespace velmira {
namespace {

// Expects a picture drawn from a coordinate picture, where blue holds the source column. A pixel
// of 0 was never drawn and becomes -1, which tells it apart from column 0.
std::vector<int> SourceColumns(const CDIBImage& target, int y) {
    std::vector<int> columns;
    for (const Pixel pixel : target.Row(y)) columns.push_back(pixel == 0 ? -1 : BlueOf(pixel));
    return columns;
}

// A slow model of the quad walk: whole edges, no clipping until the last moment, 64-bit numbers.
// It calls visit(x, y, u, v, light) with u and v in 16.16.
template <typename Visit>
void ModelWalk(const Quad& quad, const Rect& clip, int beyond, Visit visit) {
    using Values = std::array<int64_t, 4>;
    // For each row the values at its leftmost and rightmost point: x, u, v and light.
    std::map<int, std::pair<Values, Values>> rows;
    const auto record = [&](int y, const Values& at) {
        // The first point of a row becomes both its ends. The strict comparisons keep the earlier
        // point when two have the same x.
        auto& [left, right] = rows.try_emplace(y, at, at).first->second;
        if (at[0] < left[0]) left = at;
        if (at[0] > right[0]) right = at;
    };
    const auto valuesAt = [&](size_t i) {
        return Values{quad.corners[i].x, quad.texture[i].u, quad.texture[i].v,
                      255 - std::clamp<int>(quad.corners[i].z, 0, 255)};
    };
    const auto step = [](int64_t from, int64_t to, int64_t steps, int64_t done) {
        // The division comes before the multiplication on purpose, as the rounding of one step
        // then adds up as it does when a step is added repeatedly. From 0 to 9 in 10 steps a step
        // is 58982, just under 0.9.
        return from * 65536 + (to - from) * 65536 / steps * done;
    };
    for (size_t edge = 0; edge < 4; ++edge) {
        size_t a = edge, b = (edge + 1) % 4;
        // Edges are walked downwards whatever the order of the corners, so that rounding does not
        // depend on the direction of the outline.
        if (quad.corners[a].y > quad.corners[b].y) std::swap(a, b);
        const int top = quad.corners[a].y, bottom = quad.corners[b].y;
        for (int y = std::max(top, clip.top); y <= std::min(bottom, clip.bottom - 1); ++y) {
            Values at = valuesAt(a);
            // A level edge has no rows to step through and would divide by zero. It keeps its
            // start values, and its other end is recorded separately below.
            for (size_t k = 0; k < 4 && top < bottom; ++k) {
                at[k] = step(at[k], valuesAt(b)[k], bottom - top, y - top) >> 16;
            }
            record(y, at);
            if (top == bottom) record(y, valuesAt(b));
        }
    }
    for (const auto& [y, ends] : rows) {
        const auto& [left, right] = ends;
        for (int x = clip.left; x < clip.right; ++x) {
            if (x < left[0] || x > right[0]) continue;
            const auto at = [&, &l = left, &r = right](size_t k, int extra) {
                // The divisor counts pixels, both ends included, and so is never 0. With an extra
                // of 1 the texture runs to the far side of its last texel: 0 to 9 over 10 pixels
                // steps by 1 rather than 0.9.
                return step(l[k], r[k] + extra, r[0] - l[0] + 1, x - l[0]);
            };
            visit(x, y, at(1, beyond), at(2, beyond), static_cast<int>(at(3, 0) >> 16));
        }
    }
}

Pixel ModelTexel(const CDIBImage& source, int64_t u, int64_t v, bool bilinear) {
    const auto x = static_cast<int>(u >> 16), y = static_cast<int>(v >> 16);
    // The last column and row have no neighbour to mix with, so they fall back to the nearest
    // texel, as do positions outside the source, which are clamped to its edge.
    if (!bilinear || x < 0 || y < 0 || x >= source.Width() - 1 || y >= source.Height() - 1) {
        return source.At(std::clamp(x, 0, source.Width() - 1),
                         std::clamp(y, 0, source.Height() - 1));
    }
    const auto fx = static_cast<int>(u >> 8 & 255), fy = static_cast<int>(v >> 8 & 255);
    return EachChannel(
        [&](int a, int b, int c, int d) {
            // The weights add up to 255 * 255 = 65025 but are divided by 65536, so even a plain
            // white area comes out at 253.
            return (a * (255 - fx) * (255 - fy) + b * fx * (255 - fy) + c * (255 - fx) * fy +
                    d * fx * fy) /
                   65536;
        },
        source.At(x, y), source.At(x + 1, y), source.At(x, y + 1), source.At(x + 1, y + 1));
}

TEST(Quads, MatchTheModelForAnyCornersAndTexturePoints) {
    const auto source = NoisePicture(23, 17, 1);
    std::mt19937 random(5);
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        const auto around = [&](int size) {
            const int extremes[] = {-32768, 32767, static_cast<int16_t>(random())};
            // In every third round about a third of the values are extremes of 16 bits or any
            // 16-bit number. The others lie from 4 before the picture to a few pixels past it.
            if (round % 3 == 0 && random() % 3 == 0) return extremes[random() % 3];
            return static_cast<int>(random() % static_cast<unsigned>(size + 8)) - 4;
        };
        // Now and then the target is wider than the walker's texel buffer.
        const Size size = round % 50 == 0 ? Size{2500, 3} : Size{41, 29};
        Quad quad{.colour = static_cast<Pixel>(random())};
        for (Corner& corner : quad.corners) {
            corner = {around(size.width), around(size.height), around(255)};
        }
        for (TexturePoint& point : quad.texture) point = {around(23), around(17)};
        // Sets the light at this corner to 155, so that the shadow draw has a shade to apply.
        quad.corners[kTopLeft].z = 100;
        const bool bilinear = round % 2 == 0;

        // Draws the quad for real and by the model on two equal noise pictures, then compares all
        // pixels, so paint outside the quad is found too. The rule gets the pixel below, the texel
        // and the light. Draws that pass 0 for the first argument sample the nearest texel only.
        const auto expect = [&](int beyond, auto draw, auto rule) {
            const auto actual = NoisePicture(size.width, size.height, 2);
            const auto expected = NoisePicture(size.width, size.height, 2);
            draw(*actual);
            ModelWalk(quad, expected->Bounds(), beyond,
                      [&](int x, int y, int64_t u, int64_t v, int light) {
                          const Pixel texel = ModelTexel(*source, u, v, bilinear && beyond == 1);
                          expected->At(x, y) = rule(expected->At(x, y), texel, light);
                      });
            return SamePixels(*actual, *expected);
        };
        ASSERT_TRUE(expect(
            1, [&](CDIBImage& target) { source->StretchBltCopy(target, quad, bilinear); },
            [](Pixel, Pixel texel, int) { return texel; }));
        ASSERT_TRUE(expect(
            1, [&](CDIBImage& target) { source->StretchBltBlendShadow(target, quad, bilinear); },
            [&](Pixel below, Pixel texel, int light) {
                // Light dims the colour of the tint but not its alpha: 200 at light 155 becomes
                // 121.
                const Pixel dark = EachChannel([=](int c) { return c * light >> 8; }, quad.colour);
                // No form is forced in this test, so the model asks for the one the drawing code
                // uses on this machine.
                return PixelBlend(below, texel, WithAlpha(dark, AlphaOf(quad.colour)),
                                  ProcessorArithmetic());
            }));
        // This draw ends its texture at the last texel itself, not one beyond it, hence the 0.
        ASSERT_TRUE(expect(
            0, [&](CDIBImage& target) { source->StretchBltAddBlend(target, quad); },
            [&](Pixel below, Pixel texel, int) {
                return PixelAddBlend(below, texel, quad.colour);
            }));
        ASSERT_TRUE(expect(
            1, [&](CDIBImage& target) { target.StretchFillBox(quad); },
            [&](Pixel, Pixel, int) { return quad.colour; }));
    }
}

TEST(Quads, StepThroughTheirTextureLikeThis) {
    const auto source = CoordinatePicture(10, 2);
    const auto columns = [&](int x, int width, int u, int textureWidth, bool add) {
        const auto target = SolidPicture(10, 2, 0);
        Quad quad = CDIBImage::SetVertex(x, 0, 0, 0, width, 2, kNoTint);
        quad.SetTexture(u, 0, textureWidth, 2);
        add ? source->StretchBltAddBlend(*target, quad) : source->StretchBltCopy(*target, quad);
        return SourceColumns(*target, 1);
    };
    // With steps of just under 0.9 the first texel appears twice and the last one is never
    // reached.
    EXPECT_EQ(columns(0, 10, 0, 10, true), (std::vector{0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Clipping skips 13 steps of 0.5, so the first visible pixel reads 6.5, which is column 6.
    EXPECT_EQ(columns(-13, 20, 0, 10, false), (std::vector{6, 7, 7, 8, 8, 9, 9, -1, -1, -1}));
    // Mirrored: from texel 9 to texel 0, in steps of -0.8.
    EXPECT_EQ(columns(0, 10, 9, -8, false), (std::vector{9, 8, 7, 6, 5, 5, 4, 3, 2, 1}));
}

TEST(Quads, BilinearSamplingIsSlightlyDarkExceptInTheLastColumnAndRow) {
    const auto source = SolidPicture(4, 4, 0xFFFFFFFF);
    const auto target = SolidPicture(8, 8, 0);
    source->StretchBltCopy(*target, source->SetStretchVertex(0, 0, 8, 8, kNoTint), true);
    // Texels are mixed here, with the loss that makes 255 into 253. Column 7 reads position 3.5,
    // in the last source column, and takes the texel as it is.
    EXPECT_EQ(target->At(2, 2), 0xFDFDFDFD);
    EXPECT_EQ(target->At(7, 2), 0xFFFFFFFF);
}

TEST(Quads, UnscaledOnesAreDrawnAsBlocks) {
    // In the shifted form blocks blend in pairs, so noise would show a difference if the quad took
    // another path. The block also reaches past the right edge of the target, which puts clipping
    // under test.
    const ForcedMMX processor(true);
    const auto source = NoisePicture(60, 30, 1);
    Quad quad = CDIBImage::SetVertex(10, 10, 3, 2, 50, 20, 0xC0FF8040);
    const auto actual = NoisePicture(55, 40, 2);
    const auto expected = NoisePicture(55, 40, 2);

    source->StretchBltFast(*actual, quad, true);
    source->BltFast(*expected, 10, 10, 3, 2, 50, 20, 0xC0FF8040);
    EXPECT_TRUE(SamePixels(*actual, *expected));

    source->StretchBltBlendShadow(*actual, quad, true);
    source->BltBlend(*expected, 10, 10, 3, 2, 50, 20, 0xC0FF8040);
    EXPECT_TRUE(SamePixels(*actual, *expected));

    // Only this corner is changed, yet the whole block takes its light: 255 - 127 = 128 turns the
    // tint's FF, 80 and 40 into 7F, 40 and 20 and leaves its alpha alone.
    quad.corners[kTopLeft].z = 127;
    source->StretchBltBlendShadow(*actual, quad);
    source->BltBlend(*expected, 10, 10, 3, 2, 50, 20, 0xC07F4020);
    EXPECT_TRUE(SamePixels(*actual, *expected));
}

TEST(Quads, AreStoredAsCornersThenTexturePointsThenColour) {
    // The far corners are inclusive: x -2 with width 10 ends at 7, and y 3 with height 20 ends at
    // 22. The negative x shows that coordinates are stored signed.
    const Quad quad = CDIBImage::SetVertex(-2, 3, 4, 5, 10, 20, 0x11223344);
    ByteWriter out;
    quad.Save(out);
    EXPECT_EQ(out.Data(), (Bytes{254, 255, 3,  0,   0,   0,  7, 0, 3,  0, 0,    0,    7,    0,   22,
                                 0,   0,   0,  254, 255, 22, 0, 0, 0,  4, 0,    5,    0,    13,  0,
                                 5,   0,   13, 0,   24,  0,  4, 0, 24, 0, 0x44, 0x33, 0x22, 0x11}));
    Quad loaded;
    ByteReader in(out.Data());
    loaded.Load(in);
    EXPECT_EQ(loaded, quad);
}

TEST(MeshPainter, BlendsEachPixelOnceAndLeavesTheFarEdgesToTheNeighbours) {
    using enum MeshPainter::BottomRow;
    const ForcedMMX processor(false);
    const auto source = SolidPicture(30, 30, 0x80FFFFFF);
    // The cell covers columns 2 to 7, and column 7 is always left to the neighbour. The bottom row
    // follows the argument when the cell is scaled; with a texture of 6 the cell is unscaled and
    // loses that row even for Drawn. The cell at 6 is cut off by the target before its bottom row.
    const struct {
        int y, textureSize;
        MeshPainter::BottomRow bottomRow;
        Rect painted;
    } cases[] = {
        {2, 3, Drawn, {2, 2, 7, 8}},    {2, 3, LeftOut, {2, 2, 7, 7}},
        {6, 3, LeftOut, {2, 6, 7, 10}}, {-5, 3, LeftOut, {2, 0, 7, 1}},
        {2, 6, Drawn, {2, 2, 7, 7}},
    };
    for (const auto& each : cases) {
        const auto target = SolidPicture(10, 10, 0);
        Quad cell = CDIBImage::SetVertex(2, each.y, 0, 0, 6, 6, kNoTint);
        cell.SetTexture(0, 0, each.textureSize, each.textureSize);
        MeshPainter painter;
        painter.Clear(*target);
        painter.Blend(*source, *target, cell, each.bottomRow);
        EXPECT_EQ(PaintedBounds(*target), each.painted);
        // Unscaled cells skip the check for blending once, which holds for scaled ones only.
        if (cell.IsUnscaled()) continue;

        // The same cell again, without Clear, must change nothing: white at alpha 128 over 0 gave
        // 0x80 in each channel, and that stays.
        painter.Blend(*source, *target, cell, each.bottomRow);
        EXPECT_EQ(target->At(2, each.painted.top), 0x80808080);
        // Clear forgets which pixels were blended but keeps the picture, so the next call blends
        // over the first result: (128 * 127 + 255 * 128) / 255 = 191, or 0xBF, and alpha 128 + 128
        // stops at 255.
        painter.Clear(*target);
        painter.Blend(*source, *target, cell, each.bottomRow);
        EXPECT_EQ(target->At(2, each.painted.top), 0xFFBFBFBF);
    }
}

}  // namespace
}  // namespace velmira
