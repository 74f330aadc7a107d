#include "services/gallery.h"

#include <algorithm>
#include <optional>

#include "base/numeric.h"
#include "base/text.h"
#include "base/trace.h"
#include "resources/snr_buffer.h"
#include "services/game_state.h"

namespace velmira {
namespace {

// A record of a list file: its leading numbers, then the names that follow them.
struct ListRecord {
    std::vector<int> numbers;
    std::vector<std::string> names;
    size_t paramCount = 0;

    bool IsOf(int section, size_t numberCount) const {
        return numbers.size() == numberCount && numbers[0] == section && numbers[1] == 0;
    }
};

ListRecord ReadRecord(const CSnrBuffer& list) {
    ListRecord record{.paramCount = static_cast<size_t>(list.GetNumParam())};
    SnrParam param = list.GetParam();
    for (; !param.bytes.empty() && !list.IsStringParam(param); param = list.NextParam(param)) {
        record.numbers.push_back(list.GetValueParam(param));
    }
    for (; list.IsStringParam(param); param = list.NextParam(param)) {
        std::string name = list.GetStringParam(param);
        if (name.size() >= kNameSize) break;
        record.names.push_back(std::move(name));
    }
    return record;
}

template <typename Visit>
bool ForEachRecord(CFileJoin& scenarios, std::string_view file, Visit visit) {
    CSnrBuffer list(scenarios);
    if (!list.Read(file)) return false;
    for (; !list.IsFinish(); list.NextCommand()) visit(ReadRecord(list));
    return true;
}

template <typename Groups, typename Item>
void AddToGroup(Groups& groups, int group, size_t capacity, Item item) {
    if (IsIndex(group, groups.size()) && groups[group].size() < capacity) {
        groups[group].push_back(std::move(item));
    }
}

std::optional<int> IndexOf(std::span<const std::string> names, std::string_view key) {
    const auto found = std::ranges::find_if(
        names, [&](const std::string& name) { return EqualsIgnoreCase(name, key); });
    if (found == names.end()) return std::nullopt;
    return found - names.begin();
}

int PictureFlagIndex(int group, int picture, int variant) {
    return (group * Gallery::kPicturesPerGroup + picture) * Gallery::kVariantsPerPicture + variant;
}

int SceneFlagIndex(int group, int scene) {
    return group * Gallery::kScenesPerGroup + scene;
}

}  // namespace

bool Gallery::ReadCGList(CFileJoin& scenarios) {
    TRACE_CALL();
    constexpr size_t kNumbers = 4;
    mPictures = {};
    return ForEachRecord(scenarios, "CGLIST", [&](ListRecord record) {
        if (!record.IsOf(snr::kPictureListSection, kNumbers) ||
            record.paramCount > kNumbers + kVariantsPerPicture)
            return;
        const int variantCount = record.numbers[2];
        if (!IsIndex(variantCount, record.names.size() + 1)) return;
        record.names.resize(variantCount);
        AddToGroup(mPictures, record.numbers[3], kPicturesPerGroup, std::move(record.names));
    });
}

bool Gallery::ReadSceneList(CFileJoin& scenarios) {
    TRACE_CALL();
    constexpr size_t kNumbers = 3;
    mScenes = {};
    return ForEachRecord(scenarios, "SCENELIST", [&](ListRecord record) {
        if (!record.IsOf(snr::kSceneListSection, kNumbers) || record.paramCount != kNumbers + 1 ||
            record.names.empty())
            return;
        AddToGroup(mScenes, record.numbers[2], kScenesPerGroup, std::move(record.names.front()));
    });
}

void Gallery::SetCGFlag(std::string_view name) {
    for (int group = 0; group < kGroups; ++group) {
        for (int picture = 0; picture < std::ssize(mPictures[group]); ++picture) {
            if (const auto variant = IndexOf(mPictures[group][picture], WithoutExtension(name))) {
                mSeen.pictures[PictureFlagIndex(group, picture, *variant)] = 1;
                return;
            }
        }
    }
}

void Gallery::SetSceneFlag(std::string_view name) {
    for (int group = 0; group < kGroups; ++group) {
        // An empty name ends its group.
        const std::vector<std::string>& scenes = mScenes[group];
        if (const auto scene =
                IndexOf({scenes.begin(), std::ranges::find(scenes, "")}, WithoutExtension(name))) {
            mSeen.scenes[SceneFlagIndex(group, *scene)] = 1;
            return;
        }
    }
}

std::span<const Gallery::Picture> Gallery::Pictures(int group) const {
    if (!IsIndex(group, kGroups)) return {};
    return mPictures[group];
}

std::span<const std::string> Gallery::Scenes(int group) const {
    if (!IsIndex(group, kGroups)) return {};
    return mScenes[group];
}

bool Gallery::IsPictureSeen(int group, int picture, int variant) const {
    return IsIndex(group, kGroups) && IsIndex(picture, kPicturesPerGroup) &&
           IsIndex(variant, kVariantsPerPicture) &&
           mSeen.pictures[PictureFlagIndex(group, picture, variant)];
}

bool Gallery::IsSceneSeen(int group, int scene) const {
    return IsIndex(group, kGroups) && IsIndex(scene, kScenesPerGroup) &&
           mSeen.scenes[SceneFlagIndex(group, scene)];
}

void Gallery::Flags::Save(ByteWriter& out) const {
    out.Append(pictures);
    out.Append(scenes);
}

void Gallery::Flags::Load(ByteReader& in) {
    std::ranges::copy(in.Take(pictures.size()), pictures.begin());
    std::ranges::copy(in.Take(scenes.size()), scenes.begin());
}

}  // namespace velmira
