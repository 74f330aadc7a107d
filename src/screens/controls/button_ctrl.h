#pragma once

#include <string_view>

#include "graphics/image.h"
#include "screens/controls/state_ctrl.h"

namespace velmira {

// A push button. With a caption it draws from a private copy of its five pictures, into which the
// owner can write text and blend images.
class CDIBButtonCtrl final : public StateCtrl {
public:
    using StateCtrl::StateCtrl;
    ~CDIBButtonCtrl() override;

    [[nodiscard]] bool Initialize(const ControlRecord& record) override;
    void Release() override;
    void Save(ByteWriter& out) const override;
    void Load(ByteReader& in) override;

    CtrlType GetCtrlType() const override { return CtrlType::Button; }
    void UpdateVertex() override;
    void Blt(CDIBImage& target) override;

    // Replaces the caption with a clean one.
    [[nodiscard]] bool InitCaption();
    // Wipes out what SetCaption drew.
    void ResCaption();
    // Both draw into one state's picture, relative to its top-left corner.
    void SetCaption(const FontStyle& font, CtrlState state, Point pos, Pixel colour,
                    std::string_view text, bool antialias);
    void SetCaption(CtrlState state, const CDIBImage& image, const Quad& quad);

private:
    CDIBSprite* Source() const;
    Point CaptionCell(CtrlState state) const;

    ButtonRecord mButton;
    // Always given up by Discard, or small captions would pile up in the cache's entries.
    SpriteHandle mCaption;
};

}  // namespace velmira
