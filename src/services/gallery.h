#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace velmira {

class CFileJoin;

// The pictures and scenes that a title lists for its extras, and which of them have been seen.
class Gallery {
public:
    static constexpr int kGroups = 20;
    static constexpr int kPicturesPerGroup = 100;
    static constexpr int kVariantsPerPicture = 20;
    static constexpr int kScenesPerGroup = 20;

    // The names of one picture's variants.
    using Picture = std::vector<std::string>;

    // False, with an empty list, when the file can't be read. Records beyond the limits are
    // skipped.
    bool ReadCGList(CFileJoin& scenarios);
    bool ReadSceneList(CFileJoin& scenarios);

    // The name may carry an extension. One that isn't listed changes nothing, but an empty one
    // marks the first place that holds no name: the list's free places count as empty names.
    void SetCGFlag(std::string_view name);
    void SetSceneFlag(std::string_view name);

    // Empty, or false, for numbers out of range.
    std::span<const Picture> Pictures(int group) const;
    std::span<const std::string> Scenes(int group) const;
    bool IsPictureSeen(int group, int picture, int variant) const;
    bool IsSceneSeen(int group, int scene) const;

    // Kept whole even where the lists are shorter, so that a list that grows back loses nothing.
    struct Flags {
        std::array<uint8_t, kGroups * kPicturesPerGroup * kVariantsPerPicture> pictures{};
        std::array<uint8_t, kGroups * kScenesPerGroup> scenes{};

        void Save(ByteWriter& out) const;
        void Load(ByteReader& in);
    };

    const Flags& SeenFlags() const { return mSeen; }
    void SetSeenFlags(const Flags& flags) { mSeen = flags; }

private:
    std::optional<int> FindVariant(int group, int picture, std::string_view key) const;

    std::array<std::vector<Picture>, kGroups> mPictures;
    std::array<std::vector<std::string>, kGroups> mScenes;
    Flags mSeen;
};

}  // namespace velmira
