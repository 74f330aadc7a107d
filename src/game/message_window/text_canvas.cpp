/*
 * Draws glyphs onto page images and puts the current page together with the window's frame into
 * one picture. UpdateTextImage changes only the page; UpdateWndImage or UpdateWndImageText must
 * follow to bring it into the picture and raise the version. Each page's inked box ties the steps
 * together, as only that box is blended. Initialize has to succeed before anything is drawn,
 * because the frame is read from mParts throughout.
 */
#include "game/message_window/text_canvas.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/text.h"
#include "base/trace.h"

namespace velmira {
namespace {

constexpr std::string_view kPictureGlyphsName = "FONT.ZGD";
constexpr int kFrameElement = 0;
constexpr int kShadowOffset = 2;
constexpr int kPictureGlyphInset = 1;
// No glyph larger than the screen is drawn.
constexpr int kMaxGlyphSize = kScreenWidth;

// Only font 0 has a name; the others get the system's choice.
FontStyle FontOf(const GlyphStyle& style) {
    // Static, so the name is converted once and not for each glyph.
    static const std::string kStandardFace = ToSjis("ＭＳ ゴシック");
    return {.face = style.font == 0 ? kStandardFace : "",
            .height = style.size,
            .weight = style.bold ? kBoldWeight : kNormalWeight};
}

}  // namespace

bool TextCanvas::Initialize(CSpriteCache& sprites, std::string_view partsName) {
    TRACE_CALL();
    Release();
    mParts = sprites.Read(partsName);
    mPictureGlyphs = sprites.Read(kPictureGlyphsName);
    // The area's edges are inclusive, hence the added 1: the default columns 8 to 645 need 638
    // pixels.
    const auto create = [&](PageImage& page) {
        return page.image.Create(mTextArea.Width() + 1, mTextArea.Height() + 1);
    };
    // Missing picture glyphs are no failure; DrawGlyph then leaves such glyphs blank.
    return mParts && mPicture.Create(kScreenWidth, kScreenHeight) &&
           std::ranges::all_of(mPages, create);
}

void TextCanvas::Release() {
    TRACE_CALL();
    mParts.Reset();
    mPictureGlyphs.Reset();
    mPicture.Release();
    for (PageImage& page : mPages) {
        page.image.Release();
        page.inked = {};
        page.text.clear();
    }
    mCurrent = Page::Story;
}

void TextCanvas::ClearPage() {
    TRACE_CALL();
    Empty(Current());
}

void TextCanvas::ClearPages() {
    TRACE_CALL();
    for (PageImage& page : mPages) Empty(page);
}

void TextCanvas::Empty(PageImage& page) {
    page.image.FillFull(0);
    page.inked = {};
    page.text.clear();
}

void TextCanvas::UpdateTextImage(std::span<const Glyph> glyphs) {
    TRACE_CALL();
    for (const Glyph& glyph : glyphs) {
        // The text takes every character, even one that DrawGlyph leaves out for its size or
        // because it lies off the page.
        Current().text += glyph.character;
        DrawGlyph(glyph);
    }
}

// A glyph is drawn over a piece of the frame, so that its soft edges take the frame's colour, and
// that piece is then taken away again.
void TextCanvas::DrawGlyph(const Glyph& glyph) {
    const int size = glyph.style.size;
    if (size < 1 || size > kMaxGlyphSize) return;

    PageImage& page = Current();
    // The difference is taken in 64 bits and then narrowed, so that adding the size and the shadow
    // below can't overflow.
    const Point at{Saturate<int16_t>(int64_t{glyph.position.x} - mTextArea.left),
                   Saturate<int16_t>(int64_t{glyph.position.y} - mTextArea.top)};
    // Only the square is clipped; the glyph itself is still drawn from its unclipped place. A size
    // of 24 gives a square of 26 with the shadow, and its right and bottom edges are exclusive.
    const Rect square{std::max(at.x, 0), std::max(at.y, 0),
                      std::min(at.x + size + kShadowOffset, page.image.Width()),
                      std::min(at.y + size + kShadowOffset, page.image.Height())};
    if (square.IsEmpty()) return;

    // Ink outside this box would never reach the picture.
    page.inked = Enclosing(page.inked, square);
    CopyFrame(page.image, {square.left, square.top}, square);
    if (!glyph.IsPicture()) {
        DrawCharacter(glyph, at);
    } else if (mPictureGlyphs) {
        // Picture numbers start at 1, the sprite's elements at 0.
        mPictureGlyphs->StretchBltBlend(
            page.image, mPictureGlyphs->SetStretchVertex(
                            glyph.PictureNumber() - 1, at.x + kPictureGlyphInset,
                            at.y + kPictureGlyphInset, size, size, glyph.style.colour));
    }
    // Has to follow the drawing and use the same square as CopyFrame, or bits of the frame would
    // stay on the page and scroll with the text.
    KeepOnlyInk(square);
}

void TextCanvas::DrawCharacter(const Glyph& glyph, Point at) {
    const GlyphStyle& style = glyph.style;
    CDIBImage& image = Current().image;
    image.BeginDrawString(FontOf(style));
    if (style.shadow) {
        image.DrawStringS(at.x, at.y, kShadowOffset, kShadowOffset, style.colour,
                          style.shadowColour, glyph.character);
    } else {
        image.DrawString(at.x, at.y, style.colour, glyph.character);
    }
    image.EndDrawString();
}

void TextCanvas::KeepOnlyInk(const Rect& square) {
    CDIBImage& image = Current().image;
    for (int y = square.top; y < square.bottom; ++y) {
        for (int x = square.left; x < square.right; ++x) {
            const Point under = InFrameSprite({x, y});
            const Pixel frame = mParts->Bounds().Contains(under) ? mParts->At(under.x, under.y) : 0;
            Pixel& pixel = image.At(x, y);
            // A pixel that still has the frame's colour becomes fully transparent. Any other, even
            // one step of red away, becomes opaque, since a soft edge has already been mixed with
            // the frame. Alpha is left out of the comparison.
            pixel = ((pixel ^ frame) & kRgbMask) == 0 ? 0 : pixel | kAlphaMask;
        }
    }
}

void TextCanvas::UpdateWndImage(int scroll) {
    TRACE_CALL();
    mParts->Copy(mPicture, mParts->SetVertex(kFrameElement, 0, 0, kNoTint));
    BlendPage(scroll);
    ++mVersion;
}

void TextCanvas::UpdateWndImageText() {
    TRACE_CALL();
    // Enough only while the rest of the picture is bare frame. After a change of page or a
    // clearing, old text could remain outside this box, so UpdateWndImage is needed then.
    const Rect& box = Current().inked;
    CopyFrame(mPicture, {mTextArea.left + box.left, mTextArea.top + box.top}, box);
    BlendPage(0);
    ++mVersion;
}

Size TextCanvas::FrameSize() const {
    const SpriteElement frame = mParts->Element(kFrameElement);
    return {frame.width, frame.height};
}

void TextCanvas::BlendPage(int scroll) {
    const Rect& box = Current().inked;
    // Also returns for a page without ink, where the height and the scroll are both 0. The text
    // moves up within its own box: with 60 inked rows and a scroll of 20, rows 20 to 59 are drawn
    // from the top of the box.
    if (box.Height() <= scroll) return;
    Current().image.BltBlend(mPicture, mTextArea.left + box.left, mTextArea.top + box.top, box.left,
                             box.top + scroll, box.Width(), box.Height() - scroll, kNoTint);
}

// Copies the piece of the frame that lies under a box of the page.
void TextCanvas::CopyFrame(CDIBImage& target, Point at, const Rect& pageBox) const {
    const Point source = InFrameSprite({pageBox.left, pageBox.top});
    mParts->Copy(target, at.x, at.y, source.x, source.y, pageBox.Width(), pageBox.Height());
}

// Turns a place on the page into one in the sprite's image, by way of the text area's corner and
// the frame element's origin. With the default area, the page's (0, 0) is 8 right of and 8 below
// that origin.
Point TextCanvas::InFrameSprite(Point onPage) const {
    const SpriteElement frame = mParts->Element(kFrameElement);
    return {frame.x + mTextArea.left + onPage.x, frame.y + mTextArea.top + onPage.y};
}

}  // namespace velmira
