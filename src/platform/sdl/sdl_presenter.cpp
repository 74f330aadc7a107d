/*
 * Compares each presented area with the kept copy of the picture, and sends only the bounds of
 * what differs to the window. Present updates the copy through TakeChanges before it calls Show,
 * which draws from the copy and not from the caller's picture. Repaint brings no new pixels; it
 * makes Show treat the window as new.
 */
#include "platform/sdl/sdl_presenter.h"

#include <algorithm>
#include <utility>

namespace velmira {

SdlPresenter::SdlPresenter(SDL_Window& window, Size pictureSize)
    : mWindow(window),
      mPictureSize(pictureSize),
      mPicture(static_cast<size_t>(pictureSize.width) * pictureSize.height) {}

void SdlPresenter::Present(PictureView picture, std::span<const Rect> areas) {
    std::vector<Rect> changed;
    for (Rect area : areas) {
        area.right = std::min(area.right, mPictureSize.width);
        area.bottom = std::min(area.bottom, mPictureSize.height);
        if (area.IsEmpty()) continue;

        if (const Rect part = TakeChanges(picture, area); !part.IsEmpty()) changed.push_back(part);
    }
    if (!changed.empty()) Show(changed);
}

// Screens report much that they merely redrew, and what looks the same needn't travel.
Rect SdlPresenter::TakeChanges(PictureView picture, const Rect& area) {
    // Starts inside out, so it stays empty if no row differs, and the first row that does sets its
    // bounds. Later rows can only widen it: after a row that differs in columns 10 to 19, one that
    // differs at 15 alone still copies 10 to 19.
    Rect changed{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        const uint32_t* row = &picture.pixels[y * picture.size.width];
        uint32_t* kept = &mPicture[y * mPictureSize.width];
        if (std::equal(row + area.left, row + area.right, kept + area.left)) continue;

        int left = area.left;
        int right = area.right;
        while (left < changed.left && row[left] == kept[left]) ++left;
        while (right > changed.right && row[right - 1] == kept[right - 1]) --right;
        std::copy(row + left, row + right, kept + left);
        changed = {left, std::min(changed.top, y), right, y + 1};
    }
    return changed;
}

void SdlPresenter::Repaint() {
    mWindowSize = {};
    Show({});
}

Point SdlPresenter::ToPicture(Point inWindow) const {
    Size size;
    SDL_GetWindowSize(&mWindow, &size.width, &size.height);
    return Letterbox(mPictureSize, size).ToPicture(inWindow);
}

void SdlPresenter::Show(std::span<const Rect> areas) {
    SDL_Surface* target = SDL_GetWindowSurface(&mWindow);
    // Leaving before mWindowSize is set keeps a repaint from scratch pending.
    if (!target || target->w <= 0 || target->h <= 0) return;
    const Size size{target->w, target->h};
    const bool fromScratch = std::exchange(mWindowSize, size) != size;
    const bool scaled = size != mPictureSize;
    // Zeros leave black wherever the scaled picture doesn't reach. At equal sizes the buffer is
    // emptied, and mPicture is shown directly.
    if (fromScratch) mScaled.assign(scaled ? static_cast<size_t>(size.width) * size.height : 0, 0);

    const Letterbox letterbox(mPictureSize, size);
    const auto prepare = [&](const Rect& area) {
        return scaled ? letterbox.Scale({mPicture, mPictureSize}, area, mScaled, size.width) : area;
    };
    std::vector<SDL_Rect> parts;
    if (fromScratch) {
        prepare({0, 0, mPictureSize.width, mPictureSize.height});
        parts.push_back({0, 0, size.width, size.height});
    } else {
        for (const Rect& area : areas) parts.push_back(ToSdl(prepare(area)));
    }

    const auto source = BorrowPixels({scaled ? mScaled : mPicture, size}, SDL_PIXELFORMAT_XRGB8888);
    // SDL writes the clipped rectangle back, so the loop works on copies and keeps `parts` intact
    // for the update.
    for (SDL_Rect part : parts) SDL_BlitSurface(source.get(), &part, target, &part);
    SDL_UpdateWindowSurfaceRects(&mWindow, parts.data(), static_cast<int>(parts.size()));
}

}  // namespace velmira
