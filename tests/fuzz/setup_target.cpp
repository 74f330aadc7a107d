// Setup files, shown by the screens that they describe.

#include "fuzz/small_title.h"
#include "fuzz/target.h"
#include "game/message_window/mes_wnd_setup.h"
#include "game/title_screen.h"
#include "scenario/glyph_cell.h"

namespace velmira::fuzz {
namespace {

using authoring::Script;

// A run of item numbers that take the same settings.
struct Items {
    int first;
    int count;
    std::string_view pattern;
};

struct Screen {
    SetupSection section;
    // Reached from the story rather than from the title menu.
    bool inStory;
    // The hit index of the button that opens it.
    std::optional<int> button;
    std::vector<Items> items;
};

constexpr std::string_view kHit = "n";
constexpr std::string_view kPlace = "nn";
constexpr std::string_view kParts = "nnnnnnnnnn";
constexpr std::string_view kJumps = "mnnnnn";

// clang-format off
const std::vector<Items> kSaveLoadItems = {
    {0, 3, "P"}, {3, 1, "H"}, {10, 26, kHit}, {50, 26, kPlace}, {100, 26, kParts}, {150, 26, kJumps},
    {200, 4, "tt"}, {210, 1, "nn"}, {220, 15, "cccc"}, {240, 2, "nnnnTnn"}, {243, 1, "nnnnTnn"},
    {242, 1, "nnnn"}};

const Screen kScreens[] = {
    {SetupSection::Title, false, {},
     {{0, 1, "PPPPPP"}, {1, 1, "P"}, {2, 1, "H"}, {3, 1, "S"}, {4, 1, "M"}, {10, 5, kHit},
      {20, 5, kPlace}, {30, 5, kParts}, {40, 5, kJumps}, {50, 1, "nnnnt"}, {60, 7, "ttt"}}},
    {SetupSection::Confirm, false, CDIBTitleScreen::End,
     {{0, 6, "P"}, {10, 2, kHit}, {20, 2, kPlace}, {30, 2, kParts}, {40, 2, kJumps}}},
    {SetupSection::Option, false, CDIBTitleScreen::Options,
     {{0, 2, "P"}, {2, 1, "H"}, {3, 2, "S"}, {10, 19, kHit}, {50, 19, kPlace}, {90, 19, kParts},
      {130, 19, kJumps}, {170, 5, "fnn"}, {210, 1, "t"}}},
    {SetupSection::MessageWindow, true, {},
     {{0, 1, "P"}, {1, 1, "H"}, {2, 1, "P"}, {10, 12, kHit}, {30, 12, kPlace}, {50, 12, kParts},
      {70, 12, kJumps}, {90, 9, "ttt"}, {110, 1, "nnnn"}, {111, 3, "n"}, {114, 4, "nnn"}}},
    {SetupSection::SaveLoad, false, CDIBTitleScreen::Load, kSaveLoadItems},
    {SetupSection::SaveLoad, true, MesWndSetup::Save, kSaveLoadItems},
    {SetupSection::Extras, false, CDIBTitleScreen::Extras,
     {{0, 1, "P"}, {1, 1, "nS"}, {10, 2, "P"}, {12, 1, "H"}, {13, 1, "mmP"}, {20, 2, "P"},
      {23, 1, "mmP"}, {100, 60, kHit}, {200, 60, kHit}, {300, 60, kPlace}, {500, 60, kParts},
      {700, 60, kJumps}, {1000, 3, "tt"}, {1100, 2, "n"}, {1200, 2, "n"}, {1300, 2, "nn"},
      {1400, 1, "Fnnn"}, {1500, 1, "f"}}},
};
// clang-format on

Bytes WriteStory() {
    Script script;
    script.LoadPoint(0).Add(Command::SUBTITLE, "第一章").OpenWindow();
    script.Add(Command::MESRUN, -1, Mark::BacklogOn, "One page", OutCode::PageBreak, "The next");
    script.CloseWindow().OpenWindow();
    for (int i = 0; i < 3; ++i) script.Say("「こんにちは、世界。」 Hello, world.", i, "TEST");
    return Rest(script).Compile();
}

// Each step is a record of one screen's file, and what is left of it one deed of the player's.
void ShowScreen(ByteView input) {
    Recipe recipe(input);
    const Screen& screen = recipe.manner.Pick(kScreens);
    Script records;
    for (Step& step : recipe.steps) {
        const Items& items = step.Pick(screen.items);
        const int item = items.first + step.Below(items.count);
        const authoring::Params settings = MakeParams(step.OneIn(32) ? "*nT" : items.pattern, step);
        records.Setup(static_cast<int>(screen.section), item, settings);
    }

    static const Bytes kStory = WriteStory();
    SmallTitle& title = SmallTitle::Fresh();
    title.PutScript("START", kStory);
    title.PutSetup(screen.section, records);
    if (screen.inStory) {
        title.StartStory(recipe.manner);
        title.RunFrames(6);
    } else {
        title.StartAtTitle(recipe.manner);
        title.Hurry(2);
    }
    if (screen.button) title.ClickControl(*screen.button);
    for (Step& step : recipe.steps) title.Act(step);
}

// Every kind of record of every screen.
std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (uint8_t screen = 0; screen < std::size(kScreens); ++screen) {
        for (const uint8_t half : {0, 1}) {
            std::vector<Bytes> steps{{screen, 0}};
            for (uint8_t items = half; items < kScreens[screen].items.size(); items += 2)
                steps.push_back({items});
            seeds.push_back(WriteRecipe(steps, seeds.size()));
        }
    }
    return seeds;
}

const Target kSetup("setup", Target::Input::Recipe, ShowScreen, Seeds);

}  // namespace
}  // namespace velmira::fuzz
