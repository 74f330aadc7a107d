#pragma once

#include <span>

#include "base/bytes.h"
#include "platform/cursor_file.h"

namespace velmira::authoring {

// A .cur file with 32 bits for each pixel. The image is at most 256 pixels each way.
Bytes WriteCursor(const CursorImage& image);

// An .ani file that shows the .cur files in turn.
Bytes WriteAnimatedCursor(std::span<const Bytes> frames);

}  // namespace velmira::authoring
