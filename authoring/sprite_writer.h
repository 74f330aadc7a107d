#pragma once

#include <span>

#include "base/bytes.h"
#include "graphics/sprite.h"
#include "graphics/sprite_format.h"

namespace velmira::authoring {

// The bytes of a sprite file; every coding keeps all four channels exactly. Without elements the
// file gets one that covers the picture. Throws std::invalid_argument for what the format can't
// hold.
Bytes WriteSprite(PictureView picture, SpriteCoding coding = SpriteCoding::Png,
                  std::span<const SpriteElement> elements = {});

// A plain PNG file with an alpha channel.
Bytes WritePng(PictureView picture);

}  // namespace velmira::authoring
