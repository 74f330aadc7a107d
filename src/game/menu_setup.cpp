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

// The hit index of each control is its id.
void Place(std::span<ControlSetup> controls, std::initializer_list<Placement> placements) {
    int id = 0;
    for (const auto& [pos, firstPart] : placements) {
        controls[id] = Placed(id, pos, firstPart);
        ++id;
    }
}

void ReadColours(SetupFile& file, int firstItem, SaveLoadSetup::StateColours& colours) {
    int item = firstItem;
    for (auto& [alpha, red, green, blue] : colours) {
        file.Read({{item++, {alpha, red, green, blue}}});
    }
}

std::vector<SetupField> FieldsOf(SaveLoadSetup::Caption& caption) {
    return {caption.pos.x,     caption.pos.y,       caption.shadowOffset.x, caption.shadowOffset.y,
            caption.font.face, caption.font.height, caption.font.weight};
}

void PlaceExtrasControls(std::span<ControlSetup> controls, int modeSwitchPart) {
    using enum ExtrasSetup::Control;
    controls[Back] = Placed(4, {30, 540}, 25);
    controls[ModeSwitch] = Placed(3, {30, 490}, modeSwitchPart);
    for (int i = 0; i < 4; ++i) {
        controls[MusicPrevious + i] = Placed(5 + i, {300 + 50 * i, 75}, 30 + kCtrlStates * i);
    }
    controls[FirstPage] = Placed(0, {650, 130}, 0);
    controls[FirstPage + 1] = Placed(1, {690, 130}, 5);
    controls[FirstPage + 2] = Placed(2, {740, 130}, 10);
    for (int i = 0; i < 7; ++i) {
        controls[FirstGroup + i] = Placed(25 + i, {30, 155 + 45 * i}, 50 + kCtrlStates * i);
    }

    constexpr int kGridCells = 16;
    constexpr Point kBeyondGrid[] = {{500, 270}, {650, 270}, {200, 370}, {350, 370}, {500, 370},
                                     {350, 370}, {200, 470}, {350, 470}, {500, 470}};
    for (int i = 0; i < kGridCells + std::ssize(kBeyondGrid); ++i) {
        ControlSetup& thumbnail = controls[FirstThumbnail + i];
        thumbnail.parts = {3 * i + 2, 3 * i + 3, 3 * i + 4, 0, 1};
        if (i < kGridCells) {
            thumbnail.hitNo = 9 + i;
            thumbnail.pos = {220 + 140 * (i % 4), 180 + 100 * (i / 4)};
        } else {
            thumbnail.pos = kBeyondGrid[i - kGridCells];
        }
    }
}

void SetDefaults(ExtrasSetup::Mode& mode, std::string_view prefix, int modeSwitchPart) {
    mode.base = fmt::format("{}_B", prefix);
    for (int group = 0; group < Gallery::kGroups; ++group) {
        for (int page = 0; page < ExtrasSetup::kMaxPages; ++page) {
            mode.thumbnailSprites[group][page] =
                fmt::format("{}C{:02}P{:02}_P", prefix, group + 1, page + 1);
        }
    }
    PlaceExtrasControls(mode.controls, modeSwitchPart);
}

// The scene gallery (1) has the items of the picture gallery (0) at later numbers.
void ReadMode(SetupFile& file, int index, ExtrasSetup::Mode& mode) {
    const int names = 10 * index;
    file.Read({
        {10 + names, {mode.base}},
        {11 + names, {mode.parts}},
        {12 + names, {mode.hitMap}},
        {1100 + index, {{mode.thumbnailsPerPage, 1, ExtrasSetup::kMaxThumbnails}}},
        {1200 + index, {{mode.groups, 0, Gallery::kGroups}}},
        {1300 + index, {mode.labelPos.x, mode.labelPos.y}},
    });

    const int shift = 100 * index;
    file.ReadControls(mode.controls, {100 + shift, 300 + shift, 500 + shift, 700 + shift});

    int group = 0;
    int page = 0;
    file.Walk(13 + names, 1, {&group, &page}, [&](int) -> std::vector<SetupTarget> {
        if (group < 1 || group > Gallery::kGroups || page < 1 || page > ExtrasSetup::kMaxPages) {
            return {};
        }
        return {&mode.thumbnailSprites[group - 1][page - 1]};
    });
}

SetupField VariableNumber(int& variable) {
    return {variable, 0, kVariables - 1};
}

}  // namespace

TitleSetup::TitleSetup() {
    Place(controls, {{{621, 373}, 1},
                     {{621, 418}, 6},
                     {{621, 463}, 11},
                     {{621, 508}, 16},
                     {{621, 553}, 21},
                     {{630, 445}, 26},
                     {{630, 495}, 31}});
}

void TitleSetup::Read(CFileJoin& scenarios) {
    SetupFile file(scenarios, "TITLE", SetupSection::Title);
    auto& [first, second, menu] = pictures;
    file.Read({
        {0, {first.name, first.rule, second.name, second.rule, menu.name, menu.rule}},
        {1, {parts}},
        {2, {hitMap}},
        {3, {music}},
        {4, {movie}},
        {50, {logoPos.x, logoPos.y, logoGrowth.width, logoGrowth.height, logoZoomTime}},
        {60, {movieFades.out, movieFades.in}},
        {61, {startFades.out, startFades.in}},
        {62, {loadFade}},
        {63, {extrasFade}},
        {64, {optionsFade}},
        {65, {askFade, quitFade, stayFade}},
        {66, {idleTime}},
    });
    // The two web buttons have no items.
    file.ReadControls(std::span(controls).first(5), {10, 20, 30, 40});
}

ConfirmSetup::ConfirmSetup() {
    Place(controls, {{{240, 280}, 1}, {{420, 280}, 6}});
}

void ConfirmSetup::Read(CFileJoin& scenarios) {
    SetupFile file(scenarios, "CONF", SetupSection::Confirm);
    for (int item = 0; item < std::ssize(bases); ++item) file.Read({{item, {bases[item]}}});
    file.Read({{5, {parts}}});
    file.ReadControls(controls, {10, 20, 30, 40});
}

OptionSetup::OptionSetup() {
    // clang-format off
    Place(controls, {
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

void OptionSetup::Read(CFileJoin& scenarios) {
    SetupFile file(scenarios, "OPTION", SetupSection::Option);
    file.Read({
        {0, {base}},
        {1, {parts}},
        {2, {hitMap}},
        {3, {testEffect}},
        {4, {testVoice}},
        {210, {cancelFade}},
    });
    file.ReadControls(controls, {10, 50, 90, 130});
    int item = 170;
    for (Slider& slider : sliders) {
        file.Read({{item++, {slider.vertical, slider.startMargin, slider.endMargin}}});
    }
}

Pixel SaveLoadSetup::Colour::Packed() const {
    Pixel packed = 0;
    for (int channel : {alpha, red, green, blue}) {
        packed = (packed << 8) + static_cast<Pixel>(channel);
    }
    return packed;
}

SaveLoadSetup::SaveLoadSetup() {
    Place(controls, {{{319, 5}, 10},
                     {{313, 54}, 15},
                     {{348, 54}, 20},
                     {{383, 54}, 25},
                     {{416, 54}, 30},
                     {{449, 54}, 35}});
    constexpr int kRows = 10;
    for (int slot = 0; slot < kMaxSlotsPerPage; ++slot) {
        const int id = 1 + kMaxPages + slot;
        controls[id] = Placed(id, {slot < kRows ? 18 : 414, 99 + 46 * (slot % kRows)}, 40);
    }

    // clang-format off
    textColours = {{{255, 0, 0, 0}, {255, 255, 0, 0}, {255, 255, 255, 255},
                   {128, 0, 0, 0}, {128, 255, 0, 0}}};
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

void SaveLoadSetup::Read(CFileJoin& scenarios) {
    SetupFile file(scenarios, "SAVELOAD", SetupSection::SaveLoad);
    file.Read({
        {0, {saveBase}},
        {1, {loadBase}},
        {2, {parts}},
        {3, {hitMap}},
        {200, {backFade}},
        {201, {refusedFade}},
        {202, {savedFade}},
        {203, {loadFades.out, loadFades.in}},
        {210, {{pages, 1, kMaxPages}, {slotsPerPage, 1, kMaxSlotsPerPage}}},
        {240, FieldsOf(number)},
        {241, FieldsOf(subtitle)},
        {242, {thumbnailPos.x, thumbnailPos.y, thumbnailSize.width, thumbnailSize.height}},
        {243, FieldsOf(time)},
    });
    file.ReadControls(controls, {10, 50, 100, 150});
    ReadColours(file, 220, textColours);
    ReadColours(file, 225, thumbnailTints);
    ReadColours(file, 230, shadowColours);
}

ExtrasSetup::ExtrasSetup() {
    SetDefaults(pictures, "CG", 15);
    SetDefaults(scenes, "SCENE", 20);
}

bool ExtrasSetup::Read(CFileJoin& scenarios) {
    SetupFile file(scenarios, "OMAKE", SetupSection::Extras);
    file.Read({
        {0, {musicLabels}},
        {1000, {backFade}},
        {1001, {viewerFade}},
        {1002, {replayFades.out, replayFades.in}},
        {1400,
         {viewerScenario, VariableNumber(countVariable), VariableNumber(groupVariable),
          VariableNumber(entryVariable)}},
        {1500, {unlockAll}},
    });
    ReadMode(file, 0, pictures);
    ReadMode(file, 1, scenes);

    int title = 0;
    file.Walk(1, 1, {&title}, [&](int) -> std::vector<SetupTarget> {
        if (!IsIndex(title, musicTitles.size())) return {};
        return {&musicTitles[title]};
    });
    return file.Exists();
}

}  // namespace velmira
