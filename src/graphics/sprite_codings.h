#pragma once

#include "base/bytes.h"
#include "graphics/image.h"

// Each decodes a sprite file's picture data into an image that is still all zero, and leaves the
// reader where that data ends. Damaged data throws FormatError.
namespace velmira {

void DecodeNone(CDIBImage& image, ByteReader& in, size_t dataSize);
void DecodeSGD(CDIBImage& image, ByteReader& in);
// A picture without an alpha channel gets alpha 0. One of another size than the image is cropped,
// or leaves the rest of the image as it is.
void DecodePNG(CDIBImage& image, ByteReader& in);

}  // namespace velmira
