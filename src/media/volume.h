#pragma once

namespace velmira {

inline constexpr int kMaxVolume = 255;

// Looks a volume from 0 to 255 up in the volume table, which gives hundredths of a decibel. Even
// the loudest is 6.73 dB down. Other volumes count as the nearer end of the scale.
int AttenuationOf(int volume);

}  // namespace velmira
