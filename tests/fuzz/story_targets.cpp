// Scenarios and message text, played on the real scenario screen.

#include <algorithm>

#include "base/text.h"
#include "fuzz/small_title.h"
#include "fuzz/target.h"
#include "game/message_window/mes_wnd_setup.h"
#include "scenario/glyph_cell.h"
#include "scenario/overlap_params.h"

namespace velmira::fuzz {
namespace {

using authoring::Params;
using authoring::Script;
using enum Command;

// One way of writing a command. AddCommand puts the kind first, if there is one, and then one
// parameter for each letter: "tm" with a kind becomes the kind, a duration and a mode.
struct Form {
    Command command;
    std::string_view pattern;
    // Goes before the pattern's parameters.
    std::optional<int> kind{};
};

// clang-format off
constexpr Form kForms[] = {
    {LPT, "n"}, {LPT, "0"}, {LS, "F"}, {JP, "j"}, {ONJP, "mj*j"}, {MOV, "vn"}, {IF, "n=nj"},
    {IF, "nmnn=nj"}, {ATIMES, "t"}, {AWAIT, "fvvvvv"}, {RANDOM, "vnn"}, {CMPSTR, "TTj"}, {END, ""},

    {IMREAD, "iP"}, {IMFREE, "i"}, {LYIMAGE, "lP"}, {LYIMAGE, "li"}, {LYPOS, "lnnn"},
    {LYSIZE, "lnn"}, {LYCOLOR, "lcccc"}, {LYBLEND, "lf"}, {LYANTI, "lf"}, {LYACTION, "la"},
    {LYCAMSTATE, "l1fnn"}, {LYCAMSTATE, "lffnn"}, {CAMMOVE, "ftnnnn*nnnn"}, {CURSOR, "iC"},
    {CURSOR, "ii"}, {MOVIE, "MSf"}, {MOVIEPAUSE, "Mf"}, {MOVIERATE, "Mn"}, {MOVIELOOP, "Mn"},

    {OVERLAP, "t", kOverlapKind<BltTransition>}, {OVERLAP, "t", kOverlapKind<FadeTransition>},
    {OVERLAP, "tmP", kOverlapKind<AlphaTransition>},
    {OVERLAP, "tmPn", kOverlapKind<AlphaTransition>},
    {OVERLAP, "tmP", kOverlapKind<WipeTransition>}, {OVERLAP, "tm", kOverlapKind<RotateTransition>},
    {OVERLAP, "tPnnm", kOverlapKind<LensFlareTransition>},
    {OVERLAP, "tm", kOverlapKind<TwistTransition>},
    {OVERLAP, "tmnnn", kOverlapKind<BoundTransition>},
    {OVERLAP, "tm", kOverlapKind<KacchinTransition>},
    {OVERLAP, "tm", kOverlapKind<GlassTransition>}, {OVERLAP, "t", kOverlapKind<FireTransition>},
    {OVERLAP, "t", kOverlapKind<WaterTransition>}, {OVERLAP, "", kOverlapKind<FilmTransition>},
    {OVERLAP, "tm", kOverlapKind<RotDoorTransition>}, {OVERLAP, "tm", kOverlapKind<BlurTransition>},
    {OVERLAP, "n"},

    {ACTMAKE, "a0tnm"}, {ACTMAKE, "a1tffnnn*nnn"}, {ACTMAKE, "a2tttnm"}, {ACTMAKE, "a3tnnnP"},
    {ACTMAKE, "a4"}, {ACTMAKE, "a4nnnf"}, {ACTFREE, "a"}, {ACTPLAY, "a*a"}, {ACTSTOP, "a*a"},
    {SCREENACT, "a"},

    {BGMLIST, "iS"}, {BGMPLAY, "Sfft"}, {BGMPLAY, "ifft"}, {BGMSTOP, "ft"}, {BGMWAIT, "f"},
    {VOICELIST, "iS"}, {VOICEPLAY, "Sf"}, {VOICEPLAY, "inf"}, {VOICESTOP, ""}, {VOICEWAIT, ""},
    {SEPLAY, "Stf"}, {SEPLAY, "itff"}, {SESTOP, "itf"}, {SEWAIT, "ii"}, {SEREAD, "iS"},
    {SEFREE, "i"},

    {MSG, "nnST"}, {MWO, ""}, {MWC, ""}, {MESRUN, "n*Tn"}, {MESRUN, "nT3*mT"}, {MESNAME, "n"},
    {MESVPLAY, "nS"}, {MESVSTOP, ""}, {MESFTSIZE, "n"}, {MESFTCOLOR, "fccc"}, {MESFTBLOD, "f"},
    {MESFTSHADOW, "f"}, {MESTXKINSOKU, "f"}, {MESTXDOWN, "f"}, {SETMESSKIP, "f"},
    {MESTXAREA, "nnnn"}, {BLOGSAVEBEGIN, ""}, {BLOGSAVEEND, ""}, {FACE, "*n"},

    {SELITEM, "iPnnnnnHnnnfnnnnn"}, {SELECT, "vP1i"}, {SELECT, "vP3iii"}, {SELMAKE, "ifnnnnnnn"},
    {SELRUN, "v1PH"}, {SELRUN, "v3PH"},

    {CHKSCEXEC, "v"}, {SUBTITLE, "T"}, {SETCGFLAG, "T"}, {SETSCENEFLAG, "T"}, {SAVESAM, "ccc", 0},
    {SAVESAM, "n", 10}, {SAVESAM, "n", 20}, {SAVESAM, "ccc", 30}, {SAVESAM, "P", 40},
};
// clang-format on

// Every command and every kind of transition has a form of its own.
constexpr bool HasForm(Command command, std::optional<int> kind = {}) {
    // Without a kind, any row of the command will do. With one, a row that has no kind does not
    // match, so the plain OVERLAP row cannot stand in for a missing transition.
    return std::ranges::any_of(kForms, [&](const Form& form) {
        return form.command == command && (!kind || form.kind == kind);
    });
}

// Checked by the compiler, so a command added to kCommands without a row in kForms stops the
// build.
static_assert(std::ranges::all_of(kCommands, [](Command command) { return HasForm(command); }));

// A kind without its form stops the build here, and the compiler names its record.
consteval bool EveryTransitionHasAForm() {
    ForEachKind([]<typename Record>() {
        static_assert(HasForm(OVERLAP, kOverlapKind<Record>),
                      "a kind of transition needs its form in kForms");
    });
    // The result is always true; it exists so that the static_assert below has something to
    // evaluate, which makes the compiler go through the kinds.
    return true;
}
static_assert(EveryTransitionHasAForm());

// Gives the three layers that steps work on something to show, each through an action of its own.
void DressBackPage(Script& script) {
    // Layers, actions and camera use the numbers 0 to 2, the same that MakeIndex usually draws.
    for (int layer = 0; layer < 3; ++layer) {
        script.Add(LYIMAGE, layer, "SHEET").Add(LYACTION, layer, layer);
    }
    script.Add(LYCAMSTATE, 2, 1, 0, 100, 100);
}

Script Prologue() {
    // The layers and the choice items are set up before the load point, and the window is open by
    // then, so the input's commands start from a screen on which they can do something.
    Script script;
    DressBackPage(script);
    // Items 0 to 2 are filled in so that SELECT and SELRUN, given a usual index, find items to
    // offer.
    for (int item = 0; item < 3; ++item) {
        script.Add(SELITEM, item, "SHEET", 1, 2, 3, 4, 5, "GAME_C.BMP", item, 10, 10, 1, 0, 1, 2, 0,
                   1);
        script.Add(SELMAKE, item, 1, 10, 10, 1, 2, 3, 4, 5);
    }
    return script.OpenWindow().Add(MESRUN, -1, Mark::BacklogOn).LoadPoint(0);
}

void AddCommand(Script& script, Step& step) {
    // The row is drawn first, which is what lets a seed name it with a step's first byte.
    const Form& form = step.Pick(kForms);
    Params params = MakeParams(form.pattern, step);
    // Has to follow MakeParams, which knows only the pattern.
    if (form.kind) params.insert(params.begin(), *form.kind);
    script.Add(form.command, params);

    // Making an action does not play it. The patterns of ACTMAKE begin with the action's number
    // and have no kind, so the first parameter is the action to play.
    if (form.command == ACTMAKE) script.Add(ACTPLAY, params.front());
    // Puts something on the layers again, so that a later transition has a picture to change to.
    if (form.command == OVERLAP) DressBackPage(script);
}

// Each step is a command, and what is left of it one deed of the player's.
void PlayScenario(ByteView input) {
    Recipe recipe(input);
    Script script = Prologue();
    size_t placed = 0;
    for (size_t at = 0; at < recipe.steps.size(); ++at) {
        // Three labels at most go between the commands, before steps 0, 4 and 8, and the others
        // follow after the last command. Five steps give "first" at 0, "second" at 4 and both
        // remaining labels at the end. All four are therefore placed however short the recipe is,
        // and no jump lacks its target.
        if (at % 4 == 0 && placed + 1 < std::size(kLabels)) script.Label(kLabels[placed++]);
        AddCommand(script, recipe.steps[at]);
    }
    while (placed < std::size(kLabels)) script.Label(kLabels[placed++]);
    Bytes file = Rest(script.Add(LPT, 0)).Compile();
    // The damage is done to the compiled file, so the reader also meets bytes that the script
    // writer would not produce.
    if (recipe.manner.OneIn(8)) Damage(file, recipe.manner);

    SmallTitle& title = SmallTitle::Fresh();
    title.PutScript("START", file);
    title.StartStory(recipe.manner);
    title.RunFrames(4);
    // The same steps again: the bytes that AddCommand did not use now choose the deeds.
    for (Step& step : recipe.steps) title.Act(step);
    title.Hurry(3);

    // Half of the runs go on to save, stop and load, which sends the state left by the input's
    // commands through a save file.
    if (!recipe.manner.OneIn(2)) return;
    title.ClickControl(MesWndSetup::QuickSave);
    // The engine may have closed the program already. Fresh is not called here, because it would
    // delete the save.
    if (title.IsRunning()) title.Quit();
    title.StartFromQuickSave(recipe.manner);
    title.RunFrames(2);
}

// Every form of every command, a few to each seed.
std::vector<Bytes> ScenarioSeeds() {
    constexpr size_t kFormsPerSeed = 3;
    std::vector<Bytes> seeds;
    for (size_t first = 0; first < std::size(kForms); first += kFormsPerSeed) {
        // The first entry belongs to the manner, and the steps follow it.
        std::vector<Bytes> steps{{0}};
        for (size_t form = first; form < first + kFormsPerSeed; ++form)
            steps.push_back({static_cast<uint8_t>(form)});
        // The first row's number goes along as the second argument, so it differs from seed to
        // seed.
        seeds.push_back(WriteRecipe(steps, first));
    }
    return seeds;
}

const Target kScenario("scenario", Target::Input::Recipe, PlayScenario, ScenarioSeeds);

// Bytes set aside for the settings and deeds; MessageSeeds has to put just as many before its
// texts.
constexpr size_t kMessageHeadSize = 16;
constexpr size_t kMaxMessageSize = 2048;
// Tested before a text and its code are added. The list starts with one item and grows by up to
// two, so it can end with 25.
constexpr size_t kMaxMessageItems = 24;

// A zero byte ends a text, and the byte after it is a code.
Params SplitMessage(std::string_view bytes) {
    // The list starts with a number, and the texts and codes follow it.
    Params params{0};
    while (!bytes.empty() && params.size() < kMaxMessageItems) {
        // Without another zero byte, find returns npos and the text runs to the end.
        const size_t end = std::min(bytes.find('\0'), bytes.size());
        params.push_back(authoring::Text::Encoded(bytes.substr(0, end)));
        // "one", 0, 1, "two" becomes the text "one", the code 1 and the text "two". A zero byte
        // that ends the input has no code after it, and none is added.
        if (end + 1 < bytes.size()) params.push_back(static_cast<uint8_t>(bytes[end + 1]));
        // Skips the text, its zero byte and the code; the minimum covers an ending where one or
        // both are lacking.
        bytes.remove_prefix(std::min(end + 2, bytes.size()));
    }
    return params;
}

// The input's head gives the text settings and the player's deeds; the rest is the message.
void ShowMessage(ByteView input) {
    Step head(input.first(std::min(input.size(), kMessageHeadSize)));
    // Nothing has been drawn yet, so Rest() is still the whole head and its size is where the
    // message begins. A draw above this line would move that start into the head. An input of 16
    // bytes or fewer leaves an empty message.
    const std::string_view text = AsText(input).substr(head.Rest().size(), kMaxMessageSize);

    Script script;
    // The usual size three times in four, so that most messages are laid out as in a real game.
    script.OpenWindow().Add(MESFTSIZE, head.OneIn(4) ? head.Number() : 24);
    for (const Command setting : {MESFTBLOD, MESFTSHADOW, MESTXKINSOKU, MESTXDOWN})
        script.Add(setting, head.Below(2));
    script.Add(MESRUN, -1, Mark::BacklogOn).Add(MESRUN, SplitMessage(text)).Say("");

    SmallTitle& title = SmallTitle::Fresh();
    title.PutScript("START", Rest(script).Compile());
    // The same head goes on to choose the start settings and then both deeds, so the order of
    // these calls decides which byte means what.
    title.StartStory(head);
    title.RunFrames(6);
    title.Act(head);
    title.Hurry(8);
    title.TurnWheel(1);
    title.Act(head);
}

std::vector<Bytes> MessageSeeds() {
    using namespace std::string_literals;
    std::string speech;
    // Twelve repeats make a text of many lines, with brackets, punctuation and half-width kana for
    // the line breaking to deal with.
    for (int i = 0; i < 12; ++i) speech += ToSjis("「ちょっと、待って……！」（ｶﾅ）");
    const std::string texts[] = {
        "Plain words, (brackets] and && signs.",
        speech,
        "one\0\1two\0\2three\0\3four\0\0five\0\5\0\x64\0\x0B"s,
        "\x01\x03 picture, stray \x80\xA0\xFD\xFF and half a character \x82",
    };
    std::vector<Bytes> seeds;
    for (const std::string& text : texts) {
        // Each text comes with two heads, one of sixteen zeros and one of sixteen ones, so that
        // the settings differ. That makes eight seeds.
        for (const char switches : {'\0', '\1'}) {
            const std::string seed = std::string(kMessageHeadSize, switches) + text;
            // Copied by iterators, since a text may contain zero bytes.
            seeds.emplace_back(seed.begin(), seed.end());
        }
    }
    return seeds;
}

const Target kMessage("message", Target::Input::File, ShowMessage, MessageSeeds);

}  // namespace
}  // namespace velmira::fuzz
