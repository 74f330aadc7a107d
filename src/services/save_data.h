#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "graphics/image.h"
#include "platform/files.h"
#include "services/configuration.h"
#include "services/gallery.h"
#include "services/game_state.h"
#include "services/read_text_store.h"

namespace velmira {

class CBGMBuffer;
class CDIBSprite;
class CFileJoin;
class CSEBuffer;
class CVoiceBuffer;
struct SlotFile;

inline constexpr int kQuickSaveSlot = 0;
inline constexpr Size kThumbnailSize{160, 120};

// How a save's thumbnail is made.
namespace thumbnail {
struct Tinted {
    Pixel colour = kNoTint;
};
struct Mosaic {
    int blockSize = 0;
};
struct Blurred {
    int passes = 0;
};
struct Plain {
    Pixel colour = 0;
};
struct Sprite {
    std::string name;
};
// A kind that names none of the above: the thumbnail stays black.
struct Blank {};
}  // namespace thumbnail

using ThumbnailStyle = std::variant<thumbnail::Tinted, thumbnail::Mosaic, thumbnail::Blurred,
                                    thumbnail::Plain, thumbnail::Sprite, thumbnail::Blank>;

// What the save and load screen shows of a slot.
struct SlotSummary {
    std::string subtitle;
    // Null when the slot has none.
    std::unique_ptr<CDIBImage> thumbnail;
    LocalTime savedAt;
};

// Everything that survives a screen change or the end of the program, and the files in the save
// folder that hold it. A file is written whole or not at all, and checked whole before it is used.
class CSaveData {
public:
    CSaveData(Path installFolder, CFileJoin& scenarios);

    // Reads the gallery's lists and the configuration file.
    bool Initialize();
    void Release();

    // The services whose state goes into a slot. They are made after the save data, from its
    // configuration, and must be attached before thumbnails or slots are used.
    void Attach(CSpriteCache& sprites, CBGMBuffer& music, CSEBuffer& effects, CVoiceBuffer& voice);

    Configuration& Config() { return mConfig; }
    GameState& State() { return mState; }
    const Gallery& GetGallery() const { return mGallery; }

    void SetSnrFName(std::string_view name) { mScenarioName = name; }
    const std::string& GetSnrFName() const { return mScenarioName; }

    // Whether a message of the current scenario file has been read.
    bool CheckKidokuFlag(int message);
    void SetKidokuFlag(int message);
    void SetCGFlag(std::string_view name);
    void SetSceneFlag(std::string_view name);

    void SetThumbnailStyle(ThumbnailStyle style) { mThumbnailStyle = std::move(style); }
    // Makes the thumbnail for the next save. False when its sprite can't be read.
    bool CreateSaveSum(const CDIBImage& screen);
    const CDIBImage& Thumbnail() const { return mThumbnail; }

    // Told of each sprite whose name a layer has saved. Slots store names only, so nothing follows.
    void OnSaveLayerImage(const CDIBSprite&) {}

    [[nodiscard]] bool SaveGame(int slot);
    // Also restarts the music and the effects. On failure nothing has changed.
    [[nodiscard]] bool LoadGame(int slot);
    // Nothing for a slot that is empty or not ours.
    std::optional<SlotSummary> GetSubTitle(int slot) const;

    // A failure is also reported on standard error.
    bool SaveConfig() const;
    [[nodiscard]] bool LoadConfig();

private:
    struct Services {
        CSpriteCache& sprites;
        CBGMBuffer& music;
        CSEBuffer& effects;
        CVoiceBuffer& voice;
    };

    [[nodiscard]] static bool CreateDirectoryA(const Path& folder);
    Path SaveFilePath(std::string_view name) const;
    bool WriteSaveFile(std::string_view name, ByteView bytes) const;
    void SetAsideDamagedConfig() const;
    [[nodiscard]] bool DrawThumbnail(const CDIBImage& screen);
    SlotFile CaptureSlot() const;
    // False when the thumbnail can't be made, with nothing else changed.
    [[nodiscard]] bool RestoreSlot(const SlotFile& slot);
    void RestoreSound(const SlotFile& slot);

    Path mInstallFolder;
    CFileJoin& mScenarios;
    std::optional<Services> mServices;

    Configuration mConfig;
    GameState mState;
    std::string mScenarioName;
    ReadTextStore mReadText;
    Gallery mGallery;
    ThumbnailStyle mThumbnailStyle;
    CDIBImage mThumbnail;
};

}  // namespace velmira
