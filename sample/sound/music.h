#pragma once

#include <span>

#include "authoring/pcm.h"

namespace velmira::sample {

struct Piece {
    const char* name;
    const char* title;
    authoring::Pcm (*perform)();
};

// The background music; every piece loops.
std::span<const Piece> Pieces();

authoring::Pcm OpeningMusic(double seconds);
authoring::Pcm EndingMusic(double seconds);

}  // namespace velmira::sample
