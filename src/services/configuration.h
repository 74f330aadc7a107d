#pragma once

#include "base/bytes.h"

namespace velmira {

enum class SkipMode { All = 0, ReadOnly = 1 };

// The player's options. Speeds and volumes run from 0 to kMaxLevel.
struct Configuration {
    static constexpr int kMaxLevel = 255;
    static constexpr int kDefaultLevel = 128;
    // The bytes that Save writes.
    static constexpr size_t kStoredSize = 32;

    bool fullScreen = false;
    SkipMode skipMode = SkipMode::ReadOnly;
    int textSpeed = kDefaultLevel;
    int autoSpeed = kDefaultLevel;
    bool musicOn = true;
    bool effectsOn = true;
    bool voicesOn = true;
    int musicVolume = kDefaultLevel;
    int effectVolume = kDefaultLevel;
    int voiceVolume = kDefaultLevel;

    void Save(ByteWriter& out) const;
    // Brings every value into range.
    void Load(ByteReader& in);

    bool operator==(const Configuration&) const = default;
};

}  // namespace velmira
