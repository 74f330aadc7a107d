#pragma once

#include <SDL.h>

#include <memory>

#include "platform/surface.h"

namespace velmira {

// Where the pointer counts as being once it has left a window.
inline constexpr Point kOutsideWindow{-1, -1};

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

// A surface that borrows the picture's pixels. Null on failure.
inline SdlPointer<SDL_Surface> BorrowPixels(PictureView picture, SDL_PixelFormatEnum format) {
    const auto [width, height] = picture.size;
    return SdlPointer<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(picture.pixels.data()), width, height, SDL_BITSPERPIXEL(format),
        width * static_cast<int>(sizeof(uint32_t)), format));
}

inline SDL_Rect ToSdl(const Rect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

}  // namespace velmira
