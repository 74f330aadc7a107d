/*
 * Checks pictures as pixel buffers, the dirty regions they collect, two filters, and a back buffer
 * that presents changed areas. Most tests start from a small picture whose pixels are known, run
 * an operation and compare the result with values worked out separately. The back buffer tests
 * pass whole frames through one helper, because a change there is presented in more than one
 * frame.
 */
#include <climits>

#include "base/random.h"
#include "graphics/back_buffer.h"
#include "support/pictures.h"

namespace velmira {
namespace {

using Rects = std::vector<Rect>;

TEST(Image, CreateReplacesThePictureOrFailsLeavingNone) {
    CDIBImage image;
    ASSERT_TRUE(image.Create(5, 3));
    image.FillFull(0x12345678);
    ASSERT_TRUE(image.Create(2, 4));
    EXPECT_TRUE(SamePixels(image, *SolidPicture(2, 4, 0)));

    // Besides zero and negative sizes this covers products that overflow: 65535 by 65535 is
    // 4294836225 pixels, more than a signed 32-bit int holds. A failure must also drop the 2 by 4
    // picture made above, hence the byte size of 0.
    for (const Size size : {Size{0, 5}, {5, -1}, {-5, -5}, {65535, 65535}, {INT_MAX, INT_MAX}}) {
        EXPECT_FALSE(image.Create(size.width, size.height));
        EXPECT_EQ(image.ByteSize(), 0);
    }

    // The image is still empty here, so drawing into it and out of it must both do nothing. The
    // other picture is all zeros, so any visible pixel would show in its bounds.
    const auto other = SolidPicture(4, 4, 0);
    const Quad quad = other->SetStretchVertex(0, 0, 3, 3, kNoTint);
    other->StretchBltCopy(image, quad);
    image.StretchBltFast(*other, quad);
    image.Copy(*other);
    EXPECT_EQ(PaintedBounds(*other), Rect{});
}

TEST(Image, BlocksAreClippedToTheTargetAndToTheSource) {
    const auto source = CoordinatePicture(10, 10);
    // In the fourth case the block starts 3 columns and 1 row before the source, so painting
    // begins at 5,3 instead of 2,2 but still ends at 7,7. The last case has sums that overflow an
    // int and must paint nothing.
    const struct {
        Point at, from;
        Size size;
        Rect painted;
    } cases[] = {
        {{-4, -4}, {0, 0}, {10, 10}, {0, 0, 6, 6}},
        {{17, 15}, {1, 2}, {5, 8}, {17, 15, 20, 20}},
        {{2, 2}, {7, 8}, {10, 10}, {2, 2, 5, 4}},
        {{2, 2}, {-3, -1}, {5, 5}, {5, 3, 7, 7}},
        {{0, 0}, {0, 0}, {INT_MAX, INT_MAX}, {0, 0, 10, 10}},
        {{20, 0}, {0, 0}, {10, 10}, {}},
        {{0, 0}, {0, 0}, {-5, 5}, {}},
        {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {}},
    };
    for (const auto& [at, from, size, painted] : cases) {
        const auto target = SolidPicture(20, 20, 0);
        source->Copy(*target, at.x, at.y, from.x, from.y, size.width, size.height);
        const auto expected = MakePicture(20, 20, [&, a = at, f = from, p = painted](int x, int y) {
            return p.Contains({x, y}) ? CoordinatePixel(x - a.x + f.x, y - a.y + f.y) : 0;
        });
        EXPECT_TRUE(SamePixels(*target, *expected));
    }

    // A whole copy into an image of the same width keeps to its rows too.
    const auto target = SolidPicture(10, 10, 0);
    target->ClipToRows(3, 5);
    source->Copy(*target);
    EXPECT_EQ(PaintedBounds(*target), (Rect{0, 3, 10, 5}));
}

TEST(Image, FillsSetValuesWithoutBlending) {
    const auto image = SolidPicture(5, 3, 0);
    image->FillBox(1, -9, -9, 5, 5);
    // The left edge plus the width overflows an int here, and must not wrap round into the
    // picture.
    image->FillBox(1, INT_MAX, 0, INT_MAX, 3);
    image->FillBox(0x10203040, 3, -1, 9, 3);
    EXPECT_EQ(PaintedBounds(*image), (Rect{3, 0, 5, 2}));

    image->FillAlpha(0x7F);
    EXPECT_EQ(image->At(4, 1), 0x7F203040);
    EXPECT_EQ(image->At(4, 2), 0x7F000000);

    image->FillFull(0x01020304);
    EXPECT_TRUE(SamePixels(*image, *SolidPicture(5, 3, 0x01020304)));
}

TEST(Image, CollectsADirtyRegionOnceItHasOne) {
    const auto image = SolidPicture(800, 600, 0);
    image->FullRGN();
    EXPECT_EQ(image->GetRegionData(), nullptr);

    image->CreateRGN();
    image->AddRGN(Rect{0, 0, 10, 10});
    // Left is greater than right, so this adds nothing to the list expected below.
    image->AddRGN(Rect{50, 50, 40, 60});
    Region other;
    other.Add({5, 5, 20, 10});
    image->MergeRGN(other);
    // The quad's corners are inclusive, -5 to 4 and 20 to 29, so the region gets {-5, 20, 5, 30}.
    // It is not clipped to the picture.
    image->AddRGN(CDIBImage::SetVertex(-5, 20, 0, 0, 10, 10, kNoTint));
    EXPECT_EQ(image->UpdateRegionData(), (Rects{{0, 0, 10, 5}, {0, 5, 20, 10}, {-5, 20, 5, 30}}));

    image->ClearRGN();
    EXPECT_TRUE(image->GetRGN()->IsEmpty());
    image->FullRGN();
    // Changing the region leaves the list of rectangles as it was; only the update rebuilds it.
    EXPECT_EQ(image->GetRegionData()->size(), 3);
    EXPECT_EQ(image->UpdateRegionData(), Rects{kScreenRect});
}

std::unique_ptr<CDIBImage> BlueSlope() {
    return MakePicture(10, 10, [](int x, int y) { return Argb(x + y, 0, 0, x * x + 7 * y); });
}

std::vector<int> Blues(const CDIBImage& image, int y) {
    std::vector<int> blues;
    for (const Pixel pixel : image.Row(y)) blues.push_back(BlueOf(pixel));
    return blues;
}

TEST(Filters, CentredMosaicBlocksOverlapAndKeepAlpha) {
    const auto image = BlueSlope();
    image->Mozaiku(0, true, true);
    image->Mozaiku(1, false, true);
    EXPECT_TRUE(SamePixels(*image, *BlueSlope()));

    // Blocks span one pixel more than their size and are averaged in place, so a block reads what
    // its neighbour wrote. The first covers columns and rows 0 to 3: 3.5 + 10.5 = 14. The next
    // covers columns 3 to 7, where column 3 already holds 14: (14 + 26.5 + 35.5 + 46.5 + 59.5) / 5
    // gives 36.
    image->Mozaiku(4, false, true);
    EXPECT_EQ(Blues(*image, 0), (std::vector{14, 14, 14, 36, 36, 36, 36, 67, 67, 67}));
    EXPECT_EQ(Blues(*image, 9), (std::vector{56, 56, 56, 77, 77, 77, 77, 103, 103, 103}));
    EXPECT_TRUE(SamePixels(*image, *BlueSlope(), kAlphaMask));
}

TEST(Filters, MosaicNoiseIsDrawnForRedGreenAndBlueInTurn) {
    const auto image = SolidPicture(3, 3, Argb(9, 100, 5, 250));
    SeedRandom(1);  // gives -7, -13 and +46
    // One block covers the whole picture, so all pixels get the same noise: 100 - 7 = 93, 5 - 13
    // is held at 0 and 250 + 46 at 255.
    image->Mozaiku(INT_MAX, true, true);
    EXPECT_TRUE(SamePixels(*image, *SolidPicture(3, 3, Argb(9, 93, 0, 255))));
}

TEST(Filters, FogWorksInPlaceAndEndsWhenNothingChangesAnyMore) {
    const auto image = BlueSlope();
    image->Befog(2);
    EXPECT_EQ(Blues(*image, 0), (std::vector{13, 14, 18, 22, 29, 37, 47, 54, 62, 70}));
    EXPECT_EQ(Blues(*image, 9), (std::vector{57, 59, 62, 65, 72, 79, 88, 94, 101, 108}));

    // Returns in reasonable time only if the filter stops once the picture has settled. The mask
    // limits the comparison to alpha, which fog must not touch.
    image->Befog(INT_MAX);
    EXPECT_TRUE(SamePixels(*image, *BlueSlope(), kAlphaMask));
}

// Acts as the surface of its own back buffer, so that Draw hands the presented areas straight back
// to the test.
class BackBuffer : public testing::Test, private Surface {
protected:
    void SetUp() override { ASSERT_TRUE(mBuffer.Initialize()); }

    Rects FinishFrame() {
        // Cleared first so that a frame which presents nothing cannot pass off the areas of the
        // last one. The region list is compared before Move, which goes on to the next frame.
        mPresented.clear();
        mBuffer.Draw(*this);
        EXPECT_EQ(mBuffer.UpdateRegionData(), mPresented);
        mBuffer.Move();
        return mPresented;
    }

    CDIBBackBuffer mBuffer;

private:
    void Present(PictureView /*picture*/, std::span<const Rect> areas) override {
        // The span does not own its rectangles, so they are copied.
        mPresented.assign(areas.begin(), areas.end());
    }

    Rects mPresented;
};

TEST_F(BackBuffer, PresentsAChangeInItsFrameAndInTheNext) {
    mBuffer.AddRGN(CDIBImage::SetVertex(10, 20, 0, 0, 21, 21, kNoTint));
    EXPECT_EQ(FinishFrame(), (Rects{{10, 20, 31, 41}}));
    // The back buffer takes right and bottom as inclusive, unlike AddRGN of a picture: this is one
    // pixel and comes out as {100, 100, 101, 101}.
    mBuffer.AddRGN(Rect{100, 100, 100, 100});
    EXPECT_EQ(FinishFrame(), (Rects{{10, 20, 31, 41}, {100, 100, 101, 101}}));
    EXPECT_EQ(FinishFrame(), (Rects{{100, 100, 101, 101}}));
    EXPECT_EQ(FinishFrame(), Rects{});

    EXPECT_EQ(mBuffer.AddRGN(Rect{-5, -5, 900, 700}), (Rect{0, 0, 799, 599}));
    EXPECT_EQ(FinishFrame(), Rects{kScreenRect});
}

TEST_F(BackBuffer, AlphaFlipClearsAlphaOutsideTheDirtyAreasToo) {
    // No area is marked dirty in this test, so the corner pixel can lose its alpha only through a
    // pass over the whole picture.
    mBuffer.Image().FillFull(0xFF123456);
    FinishFrame();
    EXPECT_EQ(mBuffer.Image().At(799, 599), 0xFF123456);
    mBuffer.SetAlphaFlip(true);
    FinishFrame();
    EXPECT_EQ(mBuffer.Image().At(799, 599), 0x00123456);
}

}  // namespace
}  // namespace velmira
