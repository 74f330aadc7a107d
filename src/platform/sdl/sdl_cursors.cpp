#include "platform/sdl/sdl_cursors.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/cursor_file.h"
#include "platform/sdl/sdl_display.h"

namespace velmira {
namespace {

// By SystemCursor. The arrow stands in for the shapes that SDL lacks: help, icon and up arrow;
// the plain size cursor shows as the four-way arrow.
constexpr std::array<SDL_SystemCursor, kSystemCursorCount> kShapes = {
    SDL_SYSTEM_CURSOR_ARROW,   SDL_SYSTEM_CURSOR_WAIT,      SDL_SYSTEM_CURSOR_WAITARROW,
    SDL_SYSTEM_CURSOR_ARROW,   SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_HAND,
    SDL_SYSTEM_CURSOR_IBEAM,   SDL_SYSTEM_CURSOR_ARROW,     SDL_SYSTEM_CURSOR_NO,
    SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL,   SDL_SYSTEM_CURSOR_SIZENESW,
    SDL_SYSTEM_CURSOR_SIZENS,  SDL_SYSTEM_CURSOR_SIZENWSE,  SDL_SYSTEM_CURSOR_SIZEWE,
    SDL_SYSTEM_CURSOR_ARROW,
};

// X11 expects a cursor's colours to be multiplied by their alpha, and SDL hands them over as they
// are. Soft edges would glow, and transparent pixels would show whatever colour they hold.
void PremultiplyForX11(SDL_Surface& picture) {
    if (!SdlDisplay::IsX11()) return;
    const uint32_t format = picture.format->format;
    SDL_PremultiplyAlpha(picture.w, picture.h, format, picture.pixels, picture.pitch, format,
                         picture.pixels, picture.pitch);
}

// Null on failure. Changes the image's pixels.
SdlPointer<SDL_Cursor> MakeCursor(CursorImage& image) {
    const auto surface = BorrowPixels({image.pixels, image.size}, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    PremultiplyForX11(*surface);
    return SdlPointer<SDL_Cursor>(
        SDL_CreateColorCursor(surface.get(), image.hotSpot.x, image.hotSpot.y));
}

}  // namespace

CursorId SdlCursors::Load(SystemCursor cursor) {
    const int index = static_cast<int>(cursor);
    const CursorId id{1 + index};
    if (mCursors.contains(id)) return id;
    Animation still;
    still.frames.emplace_back(SDL_CreateSystemCursor(kShapes.at(index)));
    return Keep(id, std::move(still));
}

CursorId SdlCursors::LoadFile(const Path& file) {
    std::optional<CursorAnimation> decoded = DecodeCursor(ReadWholeFile(file).value_or(Bytes{}));
    if (!decoded) return CursorId::None;
    Animation animation{{}, decoded->timeline};
    for (CursorImage& frame : decoded->frames) animation.frames.push_back(MakeCursor(frame));
    return Keep(CursorId{++mLastId}, std::move(animation));
}

CursorId SdlCursors::Keep(CursorId id, Animation cursor) {
    const auto made = [](const SdlPointer<SDL_Cursor>& frame) { return frame != nullptr; };
    if (!std::ranges::all_of(cursor.frames, made)) return CursorId::None;
    mCursors.insert_or_assign(id, std::move(cursor));
    return id;
}

void SdlCursors::Free(CursorId cursor) {
    if (cursor <= CursorId{kSystemCursorCount}) return;
    if (cursor == mShown) {
        mShownIsFreed = true;
    } else {
        mCursors.erase(cursor);
    }
}

void SdlCursors::Show(CursorId cursor) {
    const auto found = mCursors.find(cursor);
    if (found == mCursors.end() || cursor == mShown) return;
    mpShown = &found->second;
    mShownSince = mClock.Now();
    ShowFrame(mpShown->timeline.At(0).frame);
    if (std::exchange(mShownIsFreed, false)) mCursors.erase(mShown);
    mShown = cursor;
}

std::optional<uint32_t> SdlCursors::Animate() {
    if (!mpShown || mpShown->timeline.IsStill()) return std::nullopt;
    const auto [frame, nextStepIn] = mpShown->timeline.At(mClock.Now() - mShownSince);
    if (frame != mShownFrame) ShowFrame(frame);
    return nextStepIn;
}

void SdlCursors::ShowFrame(size_t frame) {
    SDL_SetCursor(mpShown->frames[frame].get());
    mShownFrame = frame;
}

}  // namespace velmira
