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
    // The run covers first to first + count - 1. ShowScreen draws one of these numbers, so a
    // record never lands outside its run.
    int first;
    int count;
    // Read by MakeParams, which makes one parameter for each letter.
    std::string_view pattern;
};

struct Screen {
    SetupSection section;
    // Reached from the story rather than from the title menu.
    bool inStory;
    // The hit index of the button that opens it.
    std::optional<int> button;
    // Seeds names a run by its place in this list, so inserting one changes which run an existing
    // recipe picks.
    std::vector<Items> items;
};

constexpr std::string_view kHit = "n";
constexpr std::string_view kPlace = "nn";
constexpr std::string_view kParts = "nnnnnnnnnn";
// The first number is the row and the other five are jump targets. The letter m mostly gives 0 to
// 3, so the row tends to stay small.
constexpr std::string_view kJumps = "mnnnnn";

// A screen's other items, and those of its first `count` controls.
std::vector<Items> WithControls(std::vector<Items> items, const ControlItems& controls, int count) {
    // Each table holds one item per control, counted from its own base, so all four runs share one
    // count and differ in their first item and pattern.
    for (const auto& [first, pattern] : {std::pair{controls.hitNo, kHit},
                                         {controls.pos, kPlace},
                                         {controls.parts, kParts},
                                         {controls.jumps, kJumps}}) {
        items.push_back({first, count, pattern});
    }
    return items;
}

// HomePage serves as the count here, so the control tables get records for controls 0 to HomePage
// - 1.
std::vector<Items> TitleItems() {
    using Item = TitleSetup::Item;
    // A run written as last - first + 1 includes both of the items that it names. An item added
    // between them joins the run and takes its pattern too.
    return WithControls({{Item::Pictures, 1, "PPPPPP"},
                         {Item::Parts, 1, "P"},
                         {Item::HitMap, 1, "H"},
                         {Item::Music, 1, "S"},
                         {Item::Movie, 1, "M"},
                         {Item::Logo, 1, "nnnnt"},
                         {Item::MovieFades, Item::IdleTime - Item::MovieFades + 1, "ttt"}},
                        TitleSetup::kControlItems, TitleSetup::HomePage);
}

std::vector<Items> ConfirmItems() {
    using Item = ConfirmSetup::Item;
    return WithControls({{Item::FirstBase, kQuestions, "P"}, {Item::Parts, 1, "P"}},
                        ConfirmSetup::kControlItems, ConfirmSetup::ButtonCount);
}

std::vector<Items> OptionItems() {
    using Item = OptionSetup::Item;
    return WithControls({{Item::Base, 1, "P"},
                         {Item::Parts, 1, "P"},
                         {Item::HitMap, 1, "H"},
                         {Item::TestEffect, 1, "S"},
                         {Item::TestVoice, 1, "S"},
                         {Item::FirstSlider, OptionSetup::kSliders, "fnn"},
                         {Item::CancelFade, 1, "t"}},
                        OptionSetup::kControlItems, OptionSetup::ControlCount);
}

std::vector<Items> MessageWindowItems() {
    using Item = MesWndSetup::Item;
    // Three of these runs are given by their first and last item, so each relies on all the
    // numbers between them taking the same pattern.
    return WithControls({{Item::Parts, 1, "P"},
                         {Item::HitMap, 1, "H"},
                         {Item::NamePlates, 1, "P"},
                         {Item::OpenTime, Item::QuitFades - Item::OpenTime + 1, "ttt"},
                         {Item::TextArea, 1, "nnnn"},
                         {Item::LineGap, Item::CharacterSize - Item::LineGap + 1, "n"},
                         {Item::Position, Item::WaitCursor - Item::Position + 1, "nnn"}},
                        MesWndSetup::kControlItems, MesWndSetup::ButtonCount);
}

std::vector<Items> SaveLoadItems() {
    using Item = SaveLoadSetup::Item;
    // The colour run has no + 1, unlike the fades above it: ShadowColours is the first of
    // kCtrlStates items, so ShadowColours + kCtrlStates is already one past the end.
    return WithControls(
        {{Item::SaveBase, 1, "P"},
         {Item::LoadBase, 1, "P"},
         {Item::Parts, 1, "P"},
         {Item::HitMap, 1, "H"},
         {Item::BackFade, Item::LoadFades - Item::BackFade + 1, "tt"},
         {Item::PagesAndSlots, 1, "nn"},
         {Item::TextColours, Item::ShadowColours + kCtrlStates - Item::TextColours, "cccc"},
         {Item::Number, 1, "nnnnTnn"},
         {Item::Subtitle, 1, "nnnnTnn"},
         {Item::Thumbnail, 1, "nnnn"},
         {Item::Time, 1, "nnnnTnn"}},
        SaveLoadSetup::kControlItems, SaveLoadSetup::ButtonCount);
}

std::vector<Items> ExtrasItems() {
    using Item = ExtrasSetup::Item;
    std::vector<Items> items{{Item::MusicLabels, 1, "P"},
                             {Item::MusicTitles, 1, "nS"},
                             {Item::BackFade, Item::ReplayFades - Item::BackFade + 1, "tt"},
                             {Item::Viewer, 1, "Fnnn"},
                             {Item::UnlockAll, 1, "f"}};
    // The two modes keep the same kinds of record under different item numbers. Each adds seven
    // runs of its own and four for its controls, so the list ends with 5 + 2 * 11 = 27.
    for (const int mode : {0, 1}) {
        const ExtrasSetup::ModeItems own = ExtrasSetup::ItemsOf(mode);
        items.insert(items.end(), {{own.base, 1, "P"},
                                   {own.parts, 1, "P"},
                                   {own.hitMap, 1, "H"},
                                   {own.thumbnailSprites, 1, "mmP"},
                                   {own.thumbnailsPerPage, 1, "n"},
                                   {own.groups, 1, "n"},
                                   {own.labelPos, 1, "nn"}});
        // WithControls takes the list by value and returns it longer, so the result has to be
        // assigned back or the runs gathered so far would be lost.
        items = WithControls(std::move(items), own.controls, ExtrasSetup::ControlCount);
    }
    return items;
}

// Seeds writes a row's index into its recipes, so the order matters to recipes that exist already.
// The save screen has two rows because it opens both from the title menu and from the message
// window. A row without a button is on show as soon as its start is done.
const Screen kScreens[] = {
    {SetupSection::Title, false, {}, TitleItems()},
    {SetupSection::Confirm, false, CDIBTitleScreen::End, ConfirmItems()},
    {SetupSection::Option, false, CDIBTitleScreen::Options, OptionItems()},
    {SetupSection::MessageWindow, true, {}, MessageWindowItems()},
    {SetupSection::SaveLoad, false, CDIBTitleScreen::Load, SaveLoadItems()},
    {SetupSection::SaveLoad, true, MesWndSetup::Save, SaveLoadItems()},
    {SetupSection::Extras, false, CDIBTitleScreen::Extras, ExtrasItems()},
};

// The story has a subtitle, two pages, a closed and reopened window and three spoken lines, so the
// message window has something to work on. It ends in Rest, so the script is still waiting while
// the player's deeds are carried out.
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
    // The screen is the first thing drawn from the manner; StartStory or StartAtTitle draws the
    // settings from it afterwards. A draw put in between would give existing recipes another
    // meaning.
    Recipe recipe(input);
    const Screen& screen = recipe.manner.Pick(kScreens);
    Script records;
    for (Step& step : recipe.steps) {
        const Items& items = step.Pick(screen.items);
        const int item = items.first + step.Below(items.count);
        // One record in 32 ignores its pattern and takes pairs of a number and a text instead. The
        // part before the star is empty, so such a record may have no parameters at all.
        const authoring::Params settings = MakeParams(step.OneIn(32) ? "*nT" : items.pattern, step);
        records.Setup(static_cast<int>(screen.section), item, settings);
    }

    // The story does not depend on the input, so it is compiled once for the whole process.
    static const Bytes kStory = WriteStory();
    SmallTitle& title = SmallTitle::Fresh();
    title.PutScript("START", kStory);
    // This has to come after Fresh, which rewrites all the setup files, and before the start,
    // which reads them.
    title.PutSetup(screen.section, records);
    if (screen.inStory) {
        title.StartStory(recipe.manner);
        title.RunFrames(6);
    } else {
        title.StartAtTitle(recipe.manner);
        title.Hurry(2);
    }
    // The title and the message window have no button and are used where they stand.
    if (screen.button) title.ClickControl(*screen.button);
    for (Step& step : recipe.steps) title.Act(step);
}

// Every kind of record of every screen.
std::vector<Bytes> Seeds() {
    std::vector<Bytes> seeds;
    for (uint8_t screen = 0; screen < std::size(kScreens); ++screen) {
        // The runs are dealt out alternately to two seeds. Of the six runs of the confirmation,
        // the first seed gets 0, 2 and 4 and the second 1, 3 and 5. Seven screens make fourteen
        // seeds.
        for (const uint8_t half : {0, 1}) {
            std::vector<Bytes> steps{{screen, 0}};
            for (uint8_t items = half; items < kScreens[screen].items.size(); items += 2)
                steps.push_back({items});
            // The number of seeds so far goes along as the second argument, so it differs from one
            // recipe to the next.
            seeds.push_back(WriteRecipe(steps, seeds.size()));
        }
    }
    return seeds;
}

const Target kSetup("setup", Target::Input::Recipe, ShowScreen, Seeds);

}  // namespace
}  // namespace velmira::fuzz
