#pragma once

#include "authoring/pcm.h"
#include "base/bytes.h"

namespace velmira::authoring {

// Returns an Ogg Vorbis file of exactly the sound's length; the same sound gives the same bytes.
// `quality` runs from -0.1 to 1. Throws std::invalid_argument for a format that Vorbis can't hold.
Bytes WriteOgg(const Pcm& sound, float quality = 0.4f);

}  // namespace velmira::authoring
