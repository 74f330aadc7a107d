#pragma once

#include <string_view>

#include "authoring/pcm.h"

namespace velmira::sample {

enum class Speaker { Nell, Wick };

// Wordless speech that follows the vowels and the punctuation of an English line.
authoring::Pcm Babble(Speaker speaker, std::string_view line);

}  // namespace velmira::sample
