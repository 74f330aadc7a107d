#pragma once

#include "graphics/image.h"
#include "platform/movie_decoder.h"

namespace velmira {

// Keeps a movie's newest frame until the game asks for it.
class FrameHolder : public MovieRenderer {
public:
    bool CheckMediaType(Size size) const override;
    void DoRenderSample(MovieFrame& frame) override;

    bool HasNewFrame() const { return mNewFrame; }

protected:
    // Copies nothing when no frame has come since the last copy, or the sizes differ.
    void CopyNewFrame(CDIBImage& target);

private:
    MovieFrame mHeld;
    bool mNewFrame = false;
};

// Shows a movie at its own size in the pixels of a sprite.
class CGrabRenderer final : public FrameHolder {
public:
    explicit CGrabRenderer(CDIBImage& owner) : mOwner(owner) {}

    Size SetMediaType(Size size) override;
    void CopyFrame();

private:
    CDIBImage& mOwner;
};

// Shows a movie stretched to the size of the screen in a picture of its own.
class CGrabD3DRenderer final : public FrameHolder {
public:
    Size SetMediaType(Size size) override;
    void CopyFrame();
    void Blt(CDIBImage& image) const;

    PictureView Picture() const { return mPicture.View(); }

private:
    CDIBImage mPicture;
};

}  // namespace velmira
