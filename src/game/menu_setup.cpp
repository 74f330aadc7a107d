/*
 * Gives each menu its layout and names in two steps. A constructor fills in the default places,
 * sprite elements and names, then Read passes the fields to a SetupFile, each under an item
 * number. Control arrays are indexed by control id, so their order must match the ids. The
 * static_asserts stop the build when a run of items, one for each control, slider or question,
 * would reach the item numbers that come after it.
 */
#include "game/menu_setup.h"

#include <fmt/format.h>

#include "base/numeric.h"
#include "base/text.h"
#include "services/game_state.h"

namespace velmira {
namespace {

// A control's default place and its first sprite element.
struct Placement {
    Point pos;
    int firstPart;
};

ControlSetup Placed(int hitNo, Point pos, int firstPart) {
    return {.hitNo = hitNo, .pos = pos, .parts = PartsFrom(firstPart)};
}

// One placement for each control; the hit index of each is its id.
template <size_t N>
void Place(std::span<ControlSetup, N> controls, const Placement (&placements)[N]) {
    // Both arguments share N, so a list with a placement too few or too many doesn't compile.
    for (int id = 0; id < static_cast<int>(N); ++id) {
        controls[id] = Placed(id, placements[id].pos, placements[id].firstPart);
    }
}

void ReadColours(SetupFile& file, int firstItem, SaveLoadSetup::StateColours& colours) {
    // State s is read from item firstItem + s, so the order of the states in the array matters.
    int item = firstItem;
    for (auto& [alpha, red, green, blue] : colours) {
        file.Read({{item++, {alpha, red, green, blue}}});
    }
}

std::vector<SetupField> FieldsOf(SaveLoadSetup::Caption& caption) {
    // The order here is the order of the values within the item. The fields refer to the caption
    // itself, which must outlive them.
    return {caption.pos.x,     caption.pos.y,       caption.shadowOffset.x, caption.shadowOffset.y,
            caption.font.face, caption.font.height, caption.font.weight};
}

void PlaceExtrasControls(std::span<ControlSetup> controls, int modeSwitchPart) {
    using enum ExtrasSetup::Control;
    controls[Back] = Placed(4, {30, 540}, 25);
    controls[ModeSwitch] = Placed(3, {30, 490}, modeSwitchPart);
    constexpr int kMusicButtons = ExtrasSetup::MusicNext - ExtrasSetup::MusicPrevious + 1;
    for (int i = 0; i < kMusicButtons; ++i) {
        // Button 2 gets hit number 7, x = 300 + 100 = 400 and elements from 30 + 2 * kCtrlStates.
        controls[MusicPrevious + i] = Placed(5 + i, {300 + 50 * i, 75}, 30 + kCtrlStates * i);
    }
    controls[FirstPage] = Placed(0, {650, 130}, 0);
    controls[FirstPage + 1] = Placed(1, {690, 130}, 5);
    controls[FirstPage + 2] = Placed(2, {740, 130}, 10);
    for (int i = 0; i < ExtrasSetup::kDefaultGroups; ++i) {
        // Group 3 gets hit number 28 and y = 155 + 135 = 290. Groups past the default count get no
        // place here.
        controls[FirstGroup + i] = Placed(25 + i, {30, 155 + 45 * i}, 50 + kCtrlStates * i);
    }

    constexpr int kGridCells = ExtrasSetup::kDefaultThumbnailsPerPage;
    constexpr int kGridColumns = 4;
    constexpr Point kBeyondGrid[] = {{500, 270}, {650, 270}, {200, 370}, {350, 370}, {500, 370},
                                     {350, 370}, {200, 470}, {350, 470}, {500, 470}};
    for (int i = 0; i < kGridCells + std::ssize(kBeyondGrid); ++i) {
        ControlSetup& thumbnail = controls[FirstThumbnail + i];
        // Three elements of its own and two that all thumbnails share: thumbnail 0 has 2, 3, 4 and
        // thumbnail 1 has 5, 6, 7, each followed by 0 and 1.
        thumbnail.parts = {3 * i + 2, 3 * i + 3, 3 * i + 4, 0, 1};
        if (i < kGridCells) {
            thumbnail.hitNo = 9 + i;
            // Fills row by row: thumbnail 5 is in column 1 of row 1, at {360, 280}.
            thumbnail.pos = {220 + 140 * (i % kGridColumns), 180 + 100 * (i / kGridColumns)};
        } else {
            // Only the place and the elements are set; hitNo keeps its initial value.
            thumbnail.pos = kBeyondGrid[i - kGridCells];
        }
    }
}

void SetDefaults(ExtrasSetup::Mode& mode, std::string_view prefix, int modeSwitchPart) {
    mode.base = fmt::format("{}_B", prefix);
    for (int group = 0; group < Gallery::kGroups; ++group) {
        for (int page = 0; page < ExtrasSetup::kMaxPages; ++page) {
            // Names count from 1 and indexes from 0: for the prefix CG, group 0 and page 1 give
            // CGC01P02_P.
            mode.thumbnailSprites[group][page] =
                fmt::format("{}C{:02}P{:02}_P", prefix, group + 1, page + 1);
        }
    }
    PlaceExtrasControls(mode.controls, modeSwitchPart);
}

void ReadMode(SetupFile& file, int index, ExtrasSetup::Mode& mode) {
    const ExtrasSetup::ModeItems items = ExtrasSetup::ItemsOf(index);
    // The thumbnails of a page have a lower limit of 1 because the gallery divides by their
    // number. Groups may be 0 and go up to kGroups, the number that have sprite names.
    file.Read({
        {items.base, {mode.base}},
        {items.parts, {mode.parts}},
        {items.hitMap, {mode.hitMap}},
        {items.thumbnailsPerPage, {{mode.thumbnailsPerPage, 1, ExtrasSetup::kMaxThumbnails}}},
        {items.groups, {{mode.groups, 0, Gallery::kGroups}}},
        {items.labelPos, {mode.labelPos.x, mode.labelPos.y}},
    });
    file.ReadControls(mode.controls, items.controls);

    int group = 0;
    int page = 0;
    // Each entry is keyed by group and page, which Walk puts into the two variables before the
    // lambda names the string to fill. Group 2 and page 1 lead to thumbnailSprites[1][0].
    file.Walk(items.thumbnailSprites, 1, {&group, &page}, [&](int) -> std::vector<SetupTarget> {
        // Both keys count from 1, so 0 must be refused as well: it would become index -1.
        if (group < 1 || group > Gallery::kGroups || page < 1 || page > ExtrasSetup::kMaxPages) {
            return {};
        }
        return {&mode.thumbnailSprites[group - 1][page - 1]};
    });
}

SetupField VariableNumber(int& variable) {
    // The gallery passes these numbers to SetVariable, so they must lie within the kVariables
    // variables.
    return {variable, 0, kVariables - 1};
}

}  // namespace

TitleSetup::TitleSetup() {
    Place(std::span(controls), {{{621, 373}, 1},
                                {{621, 418}, 6},
                                {{621, 463}, 11},
                                {{621, 508}, 16},
                                {{621, 553}, 21},
                                {{630, 445}, 26},
                                {{630, 495}, 31}});
}

// Each run of control items stops short of the next, and the last of the items that follow.
static_assert(TitleSetup::kControlItems.Fit(TitleSetup::HomePage, TitleSetup::Item::Logo));

void TitleSetup::Read(CFileJoin& scenarios) {
    SetupFile file(scenarios, "TITLE", SetupSection::Title);
    auto& [first, second, menu] = pictures;
    file.Read({
        {Item::Pictures, {first.name, first.rule, second.name, second.rule, menu.name, menu.rule}},
        {Item::Parts, {parts}},
        {Item::HitMap, {hitMap}},
        {Item::Music, {music}},
        {Item::Movie, {movie}},
        {Item::Logo, {logoPos.x, logoPos.y, logoGrowth.width, logoGrowth.height, logoZoomTime}},
        {Item::MovieFades, {movieFades.out, movieFades.in}},
        {Item::StartFades, {startFades.out, startFades.in}},
        {Item::LoadFade, {loadFade}},
        {Item::ExtrasFade, {extrasFade}},
        {Item::OptionsFade, {optionsFade}},
        {Item::EndFades, {askFade, quitFade, stayFade}},
        {Item::IdleTime, {idleTime}},
    });
    // Controls from HomePage on aren't read here, and keep the places that the constructor gave
    // them.
    file.ReadControls(std::span(controls).first(HomePage), kControlItems);
}

ConfirmSetup::ConfirmSetup() {
    Place(std::span(controls), {{{240, 280}, 1}, {{420, 280}, 6}});
}

static_assert(ConfirmSetup::kControlItems.Fit(ConfirmSetup::ButtonCount));
static_assert(ConfirmSetup::Item::FirstBase + kQuestions <= ConfirmSetup::Item::Parts);

void ConfirmSetup::Read(CFileJoin& scenarios) {
    SetupFile file(scenarios, "CONF", SetupSection::Confirm);
    for (int question = 0; question < kQuestions; ++question) {
        // The item's offset is the question's number, which is also the index that CDIBConfScreen
        // looks up in bases.
        file.Read({{Item::FirstBase + question, {bases[question]}}});
    }
    file.Read({{Item::Parts, {parts}}});
    file.ReadControls(controls, kControlItems);
}

OptionSetup::OptionSetup() {
    // clang-format off
    Place(std::span(controls), {
        {{54, 182}, 1}, {{205, 182}, 6},
        {{54, 305}, 11}, {{205, 305}, 16},
        {{54, 431}, 46}, {{54, 528}, 46},
        {{535, 145}, 31}, {{609, 145}, 36}, {{468, 187}, 46},
        {{535, 268}, 31}, {{609, 268}, 36}, {{683, 268}, 41}, {{468, 308}, 46},
        {{535, 391}, 31}, {{609, 391}, 36}, {{683, 391}, 41}, {{468, 431}, 46},
        {{457, 512}, 21}, {{637, 512}, 26},
    });
    // clang-format on
    for (const Slider& slider : sliders) controls[slider.id].secondParts = PartsFrom(51);
}

static_assert(OptionSetup::kControlItems.Fit(OptionSetup::ControlCount,
                                             OptionSetup::Item::FirstSlider));
// The sliders' items lie between those of the controls and CancelFade, so another slider needs
// room there.
static_assert(OptionSetup::Item::FirstSlider + OptionSetup::kSliders <=
              OptionSetup::Item::CancelFade);

void OptionSetup::Read(CFileJoin& scenarios) {
    SetupFile file(scenarios, "OPTION", SetupSection::Option);
    file.Read({
        {Item::Base, {base}},
        {Item::Parts, {parts}},
        {Item::HitMap, {hitMap}},
        {Item::TestEffect, {testEffect}},
        {Item::TestVoice, {testVoice}},
        {Item::CancelFade, {cancelFade}},
    });
    file.ReadControls(controls, kControlItems);
    int item = Item::FirstSlider;
    // Items follow the order of the sliders array, not the control ids: sliders[1] is read from
    // FirstSlider + 1.
    for (Slider& slider : sliders) {
        file.Read({{item++, {slider.vertical, slider.startMargin, slider.endMargin}}});
    }
}

Pixel SaveLoadSetup::Colour::Packed() const {
    Pixel packed = 0;
    // Alpha ends up on top: {128, 255, 0, 0} grows from 0x80 to 0x80FF, 0x80FF00 and then
    // 0x80FF0000. Channels must be 0 to 255, as a larger one would carry into its neighbour.
    for (int channel : {alpha, red, green, blue}) {
        packed = (packed << 8) + static_cast<Pixel>(channel);
    }
    return packed;
}

SaveLoadSetup::SaveLoadSetup() {
    // Passing FirstSlot as a template argument keeps the length in the type, which Place needs to
    // match it against the list.
    Place(std::span(controls).first<FirstSlot>(), {{{319, 5}, 10},
                                                   {{313, 54}, 15},
                                                   {{348, 54}, 20},
                                                   {{383, 54}, 25},
                                                   {{416, 54}, 30},
                                                   {{449, 54}, 35}});
    constexpr int kRows = 10;
    for (int slot = 0; slot < kMaxSlotsPerPage; ++slot) {
        const int id = FirstSlot + slot;
        // Ten slots to a column: slot 13 is at x = 414 and y = 99 + 46 * 3 = 237. All begin at
        // element 40.
        controls[id] = Placed(id, {slot < kRows ? 18 : 414, 99 + 46 * (slot % kRows)}, 40);
    }

    // clang-format off
    textColours = {{{255, 0, 0, 0}, {255, 255, 0, 0}, {255, 255, 255, 255},
                   {128, 0, 0, 0}, {128, 255, 0, 0}}};
    // One row for each state, as alpha, red, green and blue. The last two rows have alpha 128 in
    // all three lists.
    thumbnailTints = {{{255, 128, 128, 128}, {255, 255, 128, 128}, {255, 255, 255, 255},
                       {128, 128, 128, 128}, {128, 128, 0, 0}}};
    shadowColours = {{{255, 0, 0, 0}, {255, 0, 0, 0}, {255, 0, 0, 0},
                     {128, 0, 0, 0}, {128, 0, 0, 0}}};
    // clang-format on

    const std::string face = ToSjis("ＭＳ ゴシック");
    number = {.pos = {5, 12}, .font = {face, 20, 20}};
    subtitle = {.pos = {60, 12}, .font = {face, 20, 20}};
    time = {.pos = {0, 0}, .font = {face, 14, 500}};
}

static_assert(SaveLoadSetup::kControlItems.Fit(SaveLoadSetup::ButtonCount,
                                               SaveLoadSetup::Item::BackFade));

void SaveLoadSetup::Read(CFileJoin& scenarios) {
    SetupFile file(scenarios, "SAVELOAD", SetupSection::SaveLoad);
    file.Read({
        {Item::SaveBase, {saveBase}},
        {Item::LoadBase, {loadBase}},
        {Item::Parts, {parts}},
        {Item::HitMap, {hitMap}},
        {Item::BackFade, {backFade}},
        {Item::RefusedFade, {refusedFade}},
        {Item::SavedFade, {savedFade}},
        {Item::LoadFades, {loadFades.out, loadFades.in}},
        {Item::PagesAndSlots, {{pages, 1, kMaxPages}, {slotsPerPage, 1, kMaxSlotsPerPage}}},
        {Item::Number, FieldsOf(number)},
        {Item::Subtitle, FieldsOf(subtitle)},
        {Item::Thumbnail,
         {thumbnailPos.x, thumbnailPos.y, thumbnailSize.width, thumbnailSize.height}},
        {Item::Time, FieldsOf(time)},
    });
    file.ReadControls(controls, kControlItems);
    ReadColours(file, Item::TextColours, textColours);
    ReadColours(file, Item::ThumbnailTints, thumbnailTints);
    ReadColours(file, Item::ShadowColours, shadowColours);
}

ExtrasSetup::ExtrasSetup() {
    // The modes start out alike but for the prefix of their names and the element where the mode
    // switch begins.
    SetDefaults(pictures, "CG", 15);
    SetDefaults(scenes, "SCENE", 20);
}

// Each run of the scene gallery's control items lies between two of the picture gallery's.
constexpr int kSceneControlShift =
    ExtrasSetup::ItemsOf(1).controls.hitNo - ExtrasSetup::ItemsOf(0).controls.hitNo;
// The two runs start kSceneControlShift items apart, so the first must be no longer than that; the
// sum given to Fit is where the second run ends.
static_assert(ExtrasSetup::ControlCount <= kSceneControlShift &&
              ExtrasSetup::ItemsOf(0).controls.Fit(kSceneControlShift + ExtrasSetup::ControlCount,
                                                   ExtrasSetup::Item::BackFade));

bool ExtrasSetup::Read(CFileJoin& scenarios) {
    SetupFile file(scenarios, "OMAKE", SetupSection::Extras);
    file.Read({
        {Item::MusicLabels, {musicLabels}},
        {Item::BackFade, {backFade}},
        {Item::ViewerFade, {viewerFade}},
        {Item::ReplayFades, {replayFades.out, replayFades.in}},
        {Item::Viewer,
         {viewerScenario, VariableNumber(countVariable), VariableNumber(groupVariable),
          VariableNumber(entryVariable)}},
        {Item::UnlockAll, {unlockAll}},
    });
    ReadMode(file, 0, pictures);
    ReadMode(file, 1, scenes);

    int title = 0;
    // Titles are keyed from 0. One left empty cuts the gallery's list short, as the player stops
    // at the first empty name.
    file.Walk(Item::MusicTitles, 1, {&title}, [&](int) -> std::vector<SetupTarget> {
        if (!IsIndex(title, musicTitles.size())) return {};
        return {&musicTitles[title]};
    });
    // Tells the caller when OMAKE doesn't exist; the other Read methods return nothing.
    return file.Exists();
}

}  // namespace velmira
