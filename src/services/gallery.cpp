#include "services/gallery.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "base/numeric.h"
#include "base/text.h"
#include "base/trace.h"
#include "resources/snr_buffer.h"
#include "services/game_state.h"

namespace velmira {
namespace {

// A record of a list file: each parameter's text, or its value when it isn't a string.
struct ListRecord {
    std::vector<std::variant<int, std::string>> params;

    // Whether the first `count` parameters are values, the first two of them the section and 0.
    bool IsOf(int section, size_t count) const {
        const auto isValue = [](const auto& param) { return std::holds_alternative<int>(param); };
        return params.size() >= count &&
               std::ranges::all_of(std::span(params).first(count), isValue) &&
               Value(0) == section && Value(1) == 0;
    }

    int Value(size_t index) const { return std::get<int>(params[index]); }

    // The text of each of `count` parameters from `first` on, as far as the record holds them; a
    // value gives an empty name. Nothing when a name is too long for its field.
    std::optional<std::vector<std::string>> Names(size_t first, int count) const {
        std::vector<std::string> names;
        for (size_t i = first; i < params.size() && std::ssize(names) < count; ++i) {
            const auto* name = std::get_if<std::string>(&params[i]);
            if (name && name->size() >= kNameSize) return std::nullopt;
            names.push_back(name ? *name : std::string());
        }
        return names;
    }

    // Nothing unless the parameter is a text shorter than kNameSize.
    std::optional<std::string> Name(size_t index) const {
        const auto* name =
            index < params.size() ? std::get_if<std::string>(&params[index]) : nullptr;
        if (!name || name->size() >= kNameSize) return std::nullopt;
        return *name;
    }
};

ListRecord ReadRecord(const CSnrBuffer& list) {
    ListRecord record;
    for (SnrParam param = list.GetParam(); !param.bytes.empty(); param = list.NextParam(param)) {
        if (list.IsStringParam(param)) {
            record.params.emplace_back(list.GetStringParam(param));
        } else {
            record.params.emplace_back(list.GetValueParam(param));
        }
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
    return ForEachRecord(scenarios, "CGLIST", [&](const ListRecord& record) {
        // Whatever follows the names doesn't matter, and a record too short for its names still
        // counts, so that the pictures after it keep their places.
        if (!record.IsOf(snr::kPictureListSection, kNumbers) ||
            record.params.size() > kNumbers + kVariantsPerPicture)
            return;
        if (auto names = record.Names(kNumbers, record.Value(2))) {
            AddToGroup(mPictures, record.Value(3), kPicturesPerGroup, std::move(*names));
        }
    });
}

bool Gallery::ReadSceneList(CFileJoin& scenarios) {
    TRACE_CALL();
    constexpr size_t kNumbers = 3;
    mScenes = {};
    return ForEachRecord(scenarios, "SCENELIST", [&](const ListRecord& record) {
        if (!record.IsOf(snr::kSceneListSection, kNumbers) || record.params.size() != kNumbers + 1)
            return;
        if (auto name = record.Name(kNumbers)) {
            AddToGroup(mScenes, record.Value(2), kScenesPerGroup, std::move(*name));
        }
    });
}

void Gallery::SetCGFlag(std::string_view name) {
    const std::string_view key = WithoutExtension(name);
    for (int group = 0; group < kGroups; ++group) {
        for (int picture = 0; picture < kPicturesPerGroup; ++picture) {
            if (const auto variant = FindVariant(group, picture, key)) {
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

// The places that the list leaves free hold empty names, which an empty key finds too.
std::optional<int> Gallery::FindVariant(int group, int picture, std::string_view key) const {
    std::span<const std::string> names;
    if (picture < std::ssize(mPictures[group])) names = mPictures[group][picture];
    if (const auto variant = IndexOf(names, key)) return variant;
    if (key.empty() && names.size() < kVariantsPerPicture) return static_cast<int>(names.size());
    return std::nullopt;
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
