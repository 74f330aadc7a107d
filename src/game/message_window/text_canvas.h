#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "graphics/sprite_cache.h"
#include "scenario/glyph_cell.h"

namespace velmira {

// The picture of the message window's frame with a page of text on it. Each page is kept in an
// image of its own that holds nothing but the glyphs, so that it can scroll over the frame, and so
// that the page being written survives a look at the backlog.
class TextCanvas {
public:
    enum class Page { Story, Backlog };

    // The text area is the layout's, which a loaded game may move; it must outlive the canvas.
    explicit TextCanvas(const Rect& textArea) : mTextArea(textArea) {}

    // The frame is element 0 of the named sprite.
    [[nodiscard]] bool Initialize(CSpriteCache& sprites, std::string_view partsName);
    void Release();

    // These three change the current page only; UpdateWndImage brings it into the picture.
    void Select(Page page) { mCurrent = page; }
    void ClearPage();
    void UpdateTextImage(std::span<const Glyph> glyphs);
    // Empties the other page as well.
    void ClearPages();

    // Starts again from the bare frame, with the page moved up by `scroll` rows.
    void UpdateWndImage(int scroll = 0);
    // Touches only what lies under the page's text.
    void UpdateWndImageText();

    int PageHeight() const { return mPages.front().image.Height(); }
    // The characters of the current page.
    const std::string& Text() const { return mPages[static_cast<size_t>(mCurrent)].text; }
    const CDIBImage& Picture() const { return mPicture; }
    // Changes whenever the picture does.
    unsigned Version() const { return mVersion; }
    Size FrameSize() const;
    const CDIBSprite& Parts() const { return *mParts; }

private:
    struct PageImage {
        CDIBImage image;
        Rect inked;  // Encloses the squares of all its glyphs.
        std::string text;
    };

    PageImage& Current() { return mPages[static_cast<size_t>(mCurrent)]; }
    static void Empty(PageImage& page);
    void DrawGlyph(const Glyph& glyph);
    void DrawCharacter(const Glyph& glyph, Point at);
    void CopyFrame(CDIBImage& target, Point at, const Rect& pageBox) const;
    void KeepOnlyInk(const Rect& square);
    void BlendPage(int scroll);
    Point InFrameSprite(Point onPage) const;

    const Rect& mTextArea;
    SpriteHandle mParts;
    SpriteHandle mPictureGlyphs;  // Optional.
    CDIBImage mPicture;
    unsigned mVersion = 0;
    std::array<PageImage, 2> mPages;
    Page mCurrent = Page::Story;
};

}  // namespace velmira
