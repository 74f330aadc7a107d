#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/geometry.h"
#include "graphics/pixel.h"
#include "services/game_state.h"

namespace velmira {

// The start of a slot file: all that the save and load screen needs. Load throws FormatError for a
// file that is damaged or that this program didn't write.
struct SlotHead {
    std::string subtitle;
    Size thumbnailSize;
    std::vector<Pixel> thumbnail;

    void Load(ByteReader& in);
};

struct SavedSound {
    std::string name;
    bool playing = false;
    bool looping = false;
};

// The contents of one slot file; docs/file-formats.md draws the layout.
struct SlotFile {
    using Names = std::array<std::string, kTableSize>;

    SlotHead head;
    std::array<int, kStoryVariables> variables{};
    std::string scenarioName;
    Names strings;
    Names images;
    Names musicList;
    SavedSound music;
    std::array<SavedSound, kTableSize> effects;
    Names voiceList;
    // As the scenario screen wrote it; only the file holds it scrambled.
    Bytes scenarioState;

    void Save(ByteWriter& out) const;
    void Load(ByteReader& in);
};

}  // namespace velmira
