#pragma once

#include "graphics/image.h"

namespace velmira {

class CDIBSprite;

// Turns one picture into a strip of worn film frames, one below the other, and shows a random one
// after each Move.
class CDIBFilm : public CDIBImage {
public:
    // Element 0 of the overlay is laid over each frame in black, and one of the scratch sprite's
    // first three elements at a random place. Either may be null; both must outlive MakeAnmCell.
    bool Initialize(int width, int height, int cells, const CDIBSprite* overlay,
                    const CDIBSprite* scratches);
    void Release() override;

    void MakeAnmCell(const CDIBImage& source);

    void SetMove(bool on);
    // Takes effect in the next Move.
    void SetDrawParam(int x, int y, int width, int height, Pixel colour);
    void Move();
    void Draw(CDIBImage& target) const;

private:
    bool mRunning = false;
    int mCells = 0;
    const CDIBSprite* mOverlay = nullptr;
    const CDIBSprite* mScratches = nullptr;
    Point mDrawOrigin;
    Size mDrawSize;
    Pixel mColour = 0;
    std::optional<Quad> mShown;
};

}  // namespace velmira
