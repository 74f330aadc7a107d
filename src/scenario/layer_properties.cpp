/*
 * Builds a request's upright quad, moves it through the camera if there is one, and stretches the
 * image over it.
 */
#include "scenario/layer_properties.h"

#include "scenario/camera.h"

namespace velmira {

Quad ActionDrawRequest::Rectangle() const {
    // The far corners are the last pixels covered: x 10 and w 100 give 10 to 109.
    Quad quad{.corners = UprightCorners(x, y, x - 1.0 + w, y - 1.0 + h, z), .colour = colour};
    quad.SetTexture(0, 0, image.Width(), image.Height());
    return quad;
}

void ActionDrawRequest::Project(std::span<Quad> quads) const {
    if (camera) camera->Transform(quads);
}

void ActionDrawRequest::Blit(const Quad& quad) const {
    // Blending goes first, so a tinted request that also blends never reaches StretchBltFast.
    if (blend) {
        image.StretchBltBlend(target, quad, anti);
    } else if (colour == kNoTint) {
        image.StretchBltCopy(target, quad);
    } else {
        image.StretchBltFast(target, quad);
    }
}

void ActionDrawRequest::Draw(Quad quad) const {
    Project({&quad, 1});
    Blit(quad);
}

}  // namespace velmira
