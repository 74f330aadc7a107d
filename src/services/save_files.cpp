// CSaveData: the slot files and the configuration file.

#include <fmt/format.h>

#include <algorithm>

#include "base/diagnostic.h"
#include "base/trace.h"
#include "media/bgm_buffer.h"
#include "media/se_buffer.h"
#include "media/voice_buffer.h"
#include "platform/case_blind_folder.h"
#include "services/save_data.h"
#include "services/slot_file.h"

namespace velmira {
namespace {

constexpr std::string_view kSaveFolderName = "SAVE";
constexpr std::string_view kConfigName = "CONFIG.SAV";
// Well above the largest file that the limits of either format allow.
constexpr uint64_t kMaxSaveFileSize = uint64_t{32} << 20;

// Slot 3 gives GAME03.SAV; a number of three digits is written in full.
std::string SlotName(int slot) {
    return fmt::format("GAME{:02}.SAV", slot);
}

// The seen flags and the options close the configuration file, whatever lies between the read text
// and them.
constexpr size_t kClosingFieldsSize =
    Gallery::kGroups *
        (Gallery::kPicturesPerGroup * Gallery::kVariantsPerPicture + Gallery::kScenesPerGroup) +
    Configuration::kStoredSize;

// The configuration file as read, kept apart from the live state until it has been parsed to the
// end. Its order must match what SaveConfig writes.
struct ConfigFile {
    // Just the variables from kStoryVariables on; those before them belong to the slots.
    std::array<int, kVariables - kStoryVariables> variables;
    ReadTextStore readText;
    Gallery::Flags seen;
    Configuration config;

    void Load(ByteReader& in) {
        for (int& variable : variables) variable = in.I32();
        readText.Load(in);
        // Checked before the subtraction below, which is unsigned and would wrap round to a huge
        // count.
        Require(in.Remaining() >= kClosingFieldsSize, "the data ends early");
        in.Skip(in.Remaining() - kClosingFieldsSize);
        seen.Load(in);
        config.Load(in);
    }
};

// Reads a file and lets Contents::Load take what it needs from it. Bytes left over are no error,
// which is what allows SlotHead to be parsed from a complete slot file. A FormatError becomes a
// log entry and an empty result; other exceptions pass through.
template <typename Contents>
std::optional<Contents> Parse(const Path& path) {
    const std::optional<Bytes> bytes = ReadWholeFile(path, kMaxSaveFileSize);
    if (!bytes) return std::nullopt;
    try {
        std::optional<Contents> contents(std::in_place);
        ByteReader in(*bytes);
        contents->Load(in);
        return contents;
    } catch (const FormatError& error) {
        AddExecLog(error.what());
        return std::nullopt;
    }
}

// The head must have a thumbnail: SlotHead::Load has then made sure that the pixel count equals
// width times height, so the copy fits the new image. Without one the size is unchecked, and the
// callers skip this.
[[nodiscard]] bool CopyThumbnail(const SlotHead& head, CDIBImage& image) {
    if (!image.Create(head.thumbnailSize.width, head.thumbnailSize.height)) return false;
    std::ranges::copy(head.thumbnail, image.Pixels().begin());
    return true;
}

}  // namespace

bool CSaveData::CreateDirectoryA(const Path& folder) {
    std::error_code error;
    // The return value is false also for a folder that already exists, so the error code decides.
    std::filesystem::create_directories(folder, error);
    return !error;
}

Path CSaveData::SaveFilePath(std::string_view name) const {
    return ResolveName(ResolveName(mInstallFolder, kSaveFolderName), name);
}

bool CSaveData::WriteSaveFile(std::string_view name, ByteView bytes) const {
    const Path path = SaveFilePath(name);
    // The folder is made first, since on a first save there may be none to write into.
    if (CreateDirectoryA(path.parent_path()) && ReplaceFile(path, bytes)) return true;
    PrintDiagnostic(fmt::format("cannot write {}", path.string()));
    return false;
}

bool CSaveData::SaveGame(int slot) {
    TRACE_CALL();
    ByteWriter out;
    CaptureSlot().Save(out);
    return WriteSaveFile(SlotName(slot), out.Data());
}

// Gathers the live state into a slot without changing it. Images and sounds go in by name, because
// handles mean nothing in a later run. Needs Attach, or value() throws.
SlotFile CSaveData::CaptureSlot() const {
    const auto& [sprites, music, effects, voice] = mServices.value();
    const std::span<const Pixel> thumbnail = mThumbnail.Pixels();
    SlotFile slot{
        .head = {mState.subtitle,
                 {mThumbnail.Width(), mThumbnail.Height()},
                 {thumbnail.begin(), thumbnail.end()}},
        .scenarioName = mScenarioName,
        .strings = mState.strings,
        .musicList = mState.musicList,
        .music = {music.GetName(), music.IsPlaying(), music.IsLooping()},
        .voiceList = mState.voiceList,
        .scenarioState = mState.scenarioState,
    };
    // The variables after the story's are shared by all slots and go into the configuration file
    // instead.
    std::copy_n(mState.variables.begin(), kStoryVariables, slot.variables.begin());
    for (int i = 0; i < kTableSize; ++i) {
        if (const SpriteHandle& image = mState.images[i]) slot.images[i] = image->Name();
        // A handle of 0 marks an unused place, which keeps an empty name in the slot.
        if (const int handle = mState.effects[i]; handle > 0) {
            slot.effects[i] = {std::string(effects.GetName(handle)), effects.IsPlay(handle),
                               effects.IsLooping(handle)};
        }
    }
    return slot;
}

bool CSaveData::LoadGame(int slot) {
    TRACE_CALL();
    const std::optional<SlotFile> file = Parse<SlotFile>(SaveFilePath(SlotName(slot)));
    // The file is parsed completely before live state is touched, and the sound is changed last,
    // once RestoreSlot can no longer refuse.
    if (!file || !RestoreSlot(*file)) return false;
    RestoreSound(*file);
    return true;
}

bool CSaveData::RestoreSlot(const SlotFile& slot) {
    // First, because it is the one step that reports failure. A slot without a thumbnail leaves
    // the present one in place.
    if (!slot.head.thumbnail.empty() && !CopyThumbnail(slot.head, mThumbnail)) return false;
    mState.subtitle = slot.head.subtitle;
    // Fills the story's part at the front; the shared variables behind it keep their present
    // values.
    std::ranges::copy(slot.variables, mState.variables.begin());
    mScenarioName = slot.scenarioName;
    mState.strings = slot.strings;
    mState.musicList = slot.musicList;
    mState.voiceList = slot.voiceList;
    mState.scenarioState = slot.scenarioState;

    mState.images = {};
    for (int i = 0; i < kTableSize; ++i) {
        if (!slot.images[i].empty()) {
            // A sprite that can't be read doesn't fail the load.
            mState.images[i] = mServices.value().sprites.Read(slot.images[i]);
        }
    }
    return true;
}

void CSaveData::RestoreSound(const SlotFile& slot) {
    const auto& [sprites, music, effects, voice] = mServices.value();
    music.Stop(0);
    // Music that was stopped when the slot was saved is read but not started.
    if (!slot.music.name.empty() && music.Read(slot.music.name) && slot.music.playing) {
        music.Play(0, slot.music.looping);
    }

    // The handle is needed to stop and free the sound, so it is zeroed last. All old effects go
    // before new ones are read.
    for (int& handle : mState.effects) {
        effects.Stop(handle, 0);
        effects.Free(handle);
        handle = 0;
    }
    for (int i = 0; i < kTableSize; ++i) {
        const SavedSound& saved = slot.effects[i];
        if (saved.name.empty()) continue;
        // The effect gets a new handle but keeps its place in the table, which is what the state
        // refers to.
        mState.effects[i] = effects.Read(saved.name);
        if (saved.playing) effects.Play(mState.effects[i], 0, saved.looping);
    }
    // A voice is silenced and not resumed, as the slot holds just the list of voice names.
    voice.Stop(0);
}

std::optional<SlotSummary> CSaveData::GetSubTitle(int slot) const {
    TRACE_CALL();
    const Path path = SaveFilePath(SlotName(slot));
    // Parses the head alone, so damage further on in the file goes unnoticed until LoadGame.
    const std::optional<SlotHead> head = Parse<SlotHead>(path);
    CFile file;
    // The file is opened again for its time stamp, which the slot itself doesn't hold.
    if (!head || !file.Open(path)) return std::nullopt;

    SlotSummary summary{.subtitle = head->subtitle, .savedAt = ToLocalTime(file.LastWriteTime())};
    if (!head->thumbnail.empty()) {
        summary.thumbnail = std::make_unique<CDIBImage>();
        if (!CopyThumbnail(*head, *summary.thumbnail)) return std::nullopt;
    }
    return summary;
}

bool CSaveData::SaveConfig() const {
    TRACE_CALL();
    ByteWriter out;
    // Variables, read text, seen flags and options must be written in this order, the one
    // ConfigFile::Load expects.
    for (const int variable : std::span(mState.variables).subspan(kStoryVariables)) {
        out.I32(variable);
    }
    mReadText.Save(out);
    mGallery.SeenFlags().Save(out);
    mConfig.Save(out);
    // Every load point comes here, and skipping text that was read before shouldn't wait for the
    // disk.
    const std::optional<Bytes> stored = ReadWholeFile(SaveFilePath(kConfigName), kMaxSaveFileSize);
    // Identical contents count as saved. A stored file that is missing or can't be read falls
    // through to the write.
    if (stored && std::ranges::equal(*stored, out.Data())) return true;
    return WriteSaveFile(kConfigName, out.Data());
}

bool CSaveData::LoadConfig() {
    TRACE_CALL();
    std::optional<ConfigFile> file = Parse<ConfigFile>(SaveFilePath(kConfigName));
    if (!file) return false;
    // The file's first variable belongs at index kStoryVariables, matching the subspan in
    // SaveConfig.
    std::ranges::copy(file->variables, mState.variables.begin() + kStoryVariables);
    mReadText = std::move(file->readText);
    mGallery.SetSeenFlags(file->seen);
    mConfig = file->config;
    return true;
}

// Otherwise the next save would write over whatever progress could still be rescued from it.
void CSaveData::SetAsideDamagedConfig() const {
    const Path path = SaveFilePath(kConfigName);
    const Path aside = path.string() + ".damaged";
    std::error_code error;
    // Having no file is normal on a first start, so it is passed over without a message.
    if (!std::filesystem::is_regular_file(path, error)) return;
    // This call sets the error code anew, so the message below depends on the renaming alone.
    std::filesystem::rename(path, aside, error);
    PrintDiagnostic(fmt::format("cannot read {}{}", path.string(),
                                error ? "" : "; kept it as " + aside.string()));
}

}  // namespace velmira
