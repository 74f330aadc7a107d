#pragma once

#include <cstdint>
#include <vector>

#include "platform/letterbox.h"
#include "platform/sdl/sdl_support.h"

namespace velmira {

// Shows a picture of fixed size in a window of any size. It keeps a copy of the picture, so it can
// repaint the window while the program is busy elsewhere.
class SdlPresenter final : public Surface {
public:
    SdlPresenter(SDL_Window& window, Size pictureSize);

    void Present(PictureView picture, std::span<const Rect> areas) override;
    void Repaint();
    Point ToPicture(Point inWindow) const;

private:
    // Brings the copy up to date within the area, and returns the bounds of what differed.
    Rect TakeChanges(PictureView picture, const Rect& area);
    void Show(std::span<const Rect> areas);

    SDL_Window& mWindow;
    Size mPictureSize;
    std::vector<uint32_t> mPicture;
    // What was shown last; empty when the window has to be painted from scratch.
    Size mWindowSize;
    std::vector<uint32_t> mScaled;
};

}  // namespace velmira
