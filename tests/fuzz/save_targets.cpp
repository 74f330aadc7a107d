// Saves that the real program wrote, damaged and then loaded by it.

#include "fuzz/small_title.h"
#include "fuzz/target.h"
#include "game/message_window/mes_wnd_setup.h"
#include "game/title_screen.h"
#include "screens/host.h"
#include "services/save_data.h"
#include "services/slot_file.h"

namespace velmira::fuzz {
namespace {

using authoring::Script;
using enum Command;

// PlayAndSave saves to kQuickSaveSlot and then reads this file, so both mean the same slot.
constexpr char kSlotName[] = "SAVE/GAME00.SAV";
constexpr char kListedSlotName[] = "SAVE/GAME01.SAV";
constexpr char kConfigName[] = "SAVE/CONFIG.SAV";

// The kind and settings of each action. A story has only one, since they are slow to draw.
const authoring::Params kActions[] = {
    {0, 0, 900, 3, 1},           {0, 1, 900, 1, 1, 1, 2, 3, 40, 50, 60, 70, 80, 90},
    {0, 2, 100, 200, 900, 7, 2}, {0, 3, 900, 5, 10, 20, "SMALL"},
    {0, 4, 200, 40, 30, 1},
};

// The slot is kept parsed rather than as bytes, so that LoadSlot can change its scenario state and
// write a file around it. The config stays as bytes, since it is damaged directly.
struct SavedGame {
    Bytes story;
    SlotFile slot;
    Bytes config;
};

// Sets up layers, images, sounds and variables ahead of the load point, which PlayAndSave waits
// for before it saves. The stories differ just in the action.
Bytes WriteStory(const authoring::Params& action) {
    Script script;
    script.Add(ACTMAKE, action).Add(ACTPLAY, 0).Add(LYIMAGE, 0, "SHEET").Add(LYACTION, 0, 0);
    script.Add(LYPOS, 0, 5, 6, 7).Add(LYSIZE, 0, 90, 70).Add(LYCAMSTATE, 0, 1, 1, 90, 80);
    script.Add(CAMMOVE, 1, 60, 1, 2, 3, 100, 4, 5, 6, 90, 7, 8, 9, 80);
    script.Add(IMREAD, 1, "SMALL").Add(BGMLIST, 1, "M01").Add(VOICELIST, 1, "TEST");
    script.Add(BGMPLAY, 1, 0, 1, 0).Add(SEREAD, 1, "TEST").Add(SEPLAY, 1, 0, 0, 1);
    script.Add(SUBTITLE, "第一章").Set(1, 7).Set(kStoryVariables, 7).Add(SETCGFLAG, "SHEET");
    script.Add(MESVPLAY, 9, "").Add(ATIMES, 50).LoadPoint(0);
    script.Add(OVERLAP, 0, 0)
        .Add(AWAIT, 0, 2, 2, 2, 2, 2)
        .OpenWindow()
        .Say("Hello, 世界")
        .Add(ACTSTOP, 0);
    return Rest(script).Compile();
}

SavedGame PlayAndSave(const authoring::Params& action) {
    SavedGame game{WriteStory(action)};
    SmallTitle& title = SmallTitle::Fresh();
    title.PutScript("START", game.story);
    // An empty step makes the first choice every time, so the story always starts in the same
    // manner.
    Step manner;
    title.StartStory(manner);
    const auto passedLoadPoint = [&] {
        return !title.host().SaveData().State().scenarioState.empty();
    };
    Expect(title.RunUntil(passedLoadPoint) && title.Errors().empty() &&
               title.host().SaveData().SaveGame(kQuickSaveSlot),
           "the story can be saved");

    const Bytes slot = ReadWholeFile(title.installFolder() / kSlotName).value();
    ByteReader in(slot);
    game.slot.Load(in);
    // The size and the number of pixels have to agree, 2 * 2 = 4. So small a picture leaves little
    // for the outer damage to be wasted on.
    game.slot.head.thumbnailSize = {2, 2};
    game.slot.head.thumbnail.assign(4, kAlphaMask);
    game.config = ReadWholeFile(title.installFolder() / kConfigName).value();
    return game;
}

// The stories are played once, when the first input asks for them, and then shared by all inputs,
// which damage copies. The order is that of kActions, so a first byte of 7 picks 7 % 5 = 2, the
// third action.
const std::vector<SavedGame>& SavedGames() {
    static const std::vector<SavedGame> kGames = [] {
        std::vector<SavedGame> games;
        for (const authoring::Params& action : kActions) games.push_back(PlayAndSave(action));
        return games;
    }();
    return kGames;
}

// Most steps damage the scenario state before it is scrambled, and the others the file around it.
void LoadSlot(ByteView input) {
    Recipe recipe(input);
    const SavedGame& game = recipe.manner.Pick(SavedGames());
    SlotFile slot = game.slot;
    std::vector<Step> outer;
    for (Step& step : recipe.steps) {
        if (step.OneIn(8)) {
            // The copy has already spent the byte that sent it here, so its damage begins with the
            // next one.
            outer.push_back(step);
        } else {
            Damage(slot.scenarioState, step);
        }
    }
    // Written after the inner damage and before the outer, so that the outer steps hit the
    // finished bytes.
    ByteWriter out;
    slot.Save(out);
    Bytes file = out.Finish();
    for (Step& step : outer) Damage(file, step);

    SmallTitle& title = SmallTitle::Fresh();
    title.PutScript("START", game.story);
    title.Put(kSlotName, file);
    title.Put(kListedSlotName, file);
    title.StartFromQuickSave(recipe.manner);
    title.RunFrames(3);
    // Every frame of the way back to the title would be the same for each refused save.
    if (!title.Errors().empty()) return;
    title.Hurry(6);
    // An input that damaged nothing but the scenario state ends without this click.
    if (!outer.empty()) title.ClickControl(MesWndSetup::Load);
}

// A recipe of one byte has no steps and loads the save undamaged. In the other, 0 sends a step to
// the scenario state and 7, the last of eight choices, sends one to the file.
std::vector<Bytes> SlotSeeds() {
    std::vector<Bytes> seeds;
    for (uint8_t game = 0; game < std::size(kActions); ++game) {
        seeds.push_back({game});
        seeds.push_back(WriteRecipe({{game}, {0}, {7}}, game));
    }
    return seeds;
}

const Target kSlot("slot", Target::Input::Recipe, LoadSlot, SlotSeeds);

// The options, the extras and the story each use a share of the file.
void LoadConfig(ByteView input) {
    Recipe recipe(input);
    const SavedGame& game = SavedGames().front();
    Bytes file = game.config;
    for (Step& step : recipe.steps) Damage(file, step);

    SmallTitle& title = SmallTitle::Fresh();
    title.PutScript("START", game.story);
    title.PutSetup(SetupSection::Extras,
                   Script().Setup(static_cast<int>(SetupSection::Extras), 1500, 0));
    title.Put(kConfigName, file);
    constexpr int kButtons[] = {CDIBTitleScreen::Options, CDIBTitleScreen::Extras,
                                CDIBTitleScreen::Start};
    // This has to take the first byte of the manner, where ConfigSeeds puts the button. The start
    // and the later act read what follows.
    const int button = recipe.manner.Pick(kButtons);
    title.StartAtTitle(recipe.manner);
    title.Hurry(2);
    title.ClickControl(button);
    title.Hurry(button == CDIBTitleScreen::Start ? 16 : 0);
    title.Act(recipe.manner);
    if (!title.IsRunning()) return;
    CSaveData& saveData = title.host().SaveData();
    // Hostile values that got through the first load must come out in a form that the next one
    // accepts, or the run aborts.
    Expect(saveData.SaveConfig() && saveData.LoadConfig(),
           "what was loaded can be saved and loaded again");
}

// The button also seeds the generator, so the same seeds come out each time. The two empty
// beginnings become steps of random damage.
std::vector<Bytes> ConfigSeeds() {
    std::vector<Bytes> seeds;
    for (const uint8_t button : {0, 1, 2}) {
        seeds.push_back({button});
        seeds.push_back(WriteRecipe({{button, 0}, {}, {}}, button));
    }
    return seeds;
}

const Target kConfig("config", Target::Input::Recipe, LoadConfig, ConfigSeeds);

}  // namespace
}  // namespace velmira::fuzz
