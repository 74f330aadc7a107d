#pragma once

#include <span>

#include "graphics/quad.h"
#include "graphics/sprite_cache.h"

namespace velmira {

class CDIBCamera;
class CDIBImage;

// The whole state of a layer. A value-initialised block holds the defaults.
struct LayerProperties {
    bool changed = false;  // the page must be redrawn
    SpriteHandle image;
    int x = 0;
    int y = 0;
    int z = 0;
    int w = 0;  // 0 is the image's own width
    int h = 0;  // 0 is the image's own height
    Pixel colour = kNoTint;
    bool blend = true;
    bool anti = false;
    int action = 0;  // counted from 1; 0 is none
    bool camera = true;
    bool billboard = false;
    float xyRate = 1.0f;  // how far the camera's sideways and vertical movement shifts the layer
    float wRate = 1.0f;   // how far the camera's zoom applies
};

// A picture and where and how it is to appear. A layer hands this to its action, or without one
// draws it as it stands: `request.Draw(request.Rectangle())`.
struct ActionDrawRequest {
    CDIBImage& target;
    int x = 0;
    int y = 0;
    int z = 0;
    const CDIBImage& image;
    int w = 0;
    int h = 0;
    Pixel colour = kNoTint;
    bool blend = false;
    bool anti = false;
    const CDIBCamera* camera = nullptr;

    // The whole image stretched to w by h at (x, y, z), in the request's colour.
    Quad Rectangle() const;
    // Moves quads to where the camera sees them, if there is one.
    void Project(std::span<Quad> quads) const;
    // Blends, copies or tints a quad of the image into the target. Draw projects it first.
    void Blit(const Quad& quad) const;
    void Draw(Quad quad) const;
};

}  // namespace velmira
