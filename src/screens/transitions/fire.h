#pragma once

#include <vector>

#include "graphics/image.h"

namespace velmira {

// A field of heat that is lit at random along its bottom row and rises as it cools. The image is
// its picture, which Draw stretches over a rectangle.
class CDIBFire : public CDIBImage {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 150;
    static constexpr int kPaletteSize = 768;

    // From black through red and yellow to white, without alpha.
    static Pixel PaletteColour(int heat);

    virtual bool Initialize();
    void Release() override;

    void SetMove(bool on, bool clear);
    // The tint is added to every pixel; any tint but 0, 0, 0 makes the whole picture opaque.
    void SetDrawParam(int x, int y, int width, int height, Pixel colour, int tintRed, int tintGreen,
                      int tintBlue);
    // The least heat of a newly lit cell.
    void SetBaseHeat(int heat);

    // The fire burns in steps of 10 ms and keeps the rest of the time for the next call.
    void Move(int step);
    void Draw(CDIBImage& target) const;

protected:
    static constexpr int kBestChance = 40;

    // In percent.
    virtual int SeedChance(int column) const;

private:
    void Seed();
    void Rise();
    void Paint();
    Pixel ColourOf(int heat) const;

    bool mRunning = false;
    std::vector<int> mHeat;
    int mBaseHeat = 0;
    int mUnspentTime = 0;
    Quad mQuad;
    std::array<int, 3> mTint{};
};

// A fire that burns highest at one column and dies away towards both ends of a span around it.
class CDIBFireEx : public CDIBFire {
public:
    bool Initialize() override;

    // A span narrower than 2 lights nothing.
    void SetHeatSpan(int centreColumn, int width);

private:
    int SeedChance(int column) const override;

    int mCentreColumn = 0;
    int mHalfSpan = 0;
};

}  // namespace velmira
