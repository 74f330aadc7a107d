#include "services/configuration.h"

#include <algorithm>

namespace velmira {
namespace {

int ReadLevel(ByteReader& in) {
    return std::clamp(in.I32(), 0, Configuration::kMaxLevel);
}

}  // namespace

void Configuration::Save(ByteWriter& out) const {
    out.Bool(fullScreen);
    out.Zeros(3);
    out.I32(static_cast<int>(skipMode));
    out.I32(textSpeed);
    out.I32(autoSpeed);
    out.Bool(musicOn);
    out.Bool(effectsOn);
    out.Bool(voicesOn);
    out.Zeros(1);
    out.I32(musicVolume);
    out.I32(effectVolume);
    out.I32(voiceVolume);
}

void Configuration::Load(ByteReader& in) {
    fullScreen = in.Bool();
    in.Skip(3);
    skipMode = in.I32() == static_cast<int>(SkipMode::All) ? SkipMode::All : SkipMode::ReadOnly;
    textSpeed = ReadLevel(in);
    autoSpeed = ReadLevel(in);
    musicOn = in.Bool();
    effectsOn = in.Bool();
    voicesOn = in.Bool();
    in.Skip(1);
    musicVolume = ReadLevel(in);
    effectVolume = ReadLevel(in);
    voiceVolume = ReadLevel(in);
}

}  // namespace velmira
