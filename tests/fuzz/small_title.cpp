/*
 * Builds an install folder of tiny generated files and plays a game from it as fuzz input directs.
 * The constructor writes the pictures, sounds and scripts once, and Fresh hands out that one
 * instance after stopping the last run and resetting its saves and setup files. A caller then puts
 * its own script or setup records, calls one of the Start methods, and drives the screens with
 * ClickControl, Act and Hurry. Choices are drawn from a Step, so the order of the draws is part of
 * what an input means. MakeParams turns the pattern letters of the fuzz targets into parameters
 * that mostly fit and sometimes do not.
 */
#include "fuzz/small_title.h"

#include <fmt/format.h>

#include "authoring/cursor_writer.h"
#include "authoring/hit_map_writer.h"
#include "authoring/mpeg_writer.h"
#include "authoring/ogg_writer.h"
#include "authoring/sprite_writer.h"
#include "game/navigation.h"
#include "game/snr_screen.h"
#include "game/start.h"
#include "game/title_screen.h"
#include "services/save_data.h"
#include "support/pictures.h"

namespace velmira::fuzz {
namespace {

using authoring::Param;
using authoring::Params;
using authoring::Script;
using authoring::Text;

// By SetupSection.
constexpr std::string_view kSetupFiles[] = {"TITLE",  "CONF",     "OPTION",
                                            "MESWND", "SAVELOAD", "OMAKE"};

// Both ends belong to the range. The range 0 to -1 is empty, because the loop in PutSetup starts
// beyond its end.
struct ItemRange {
    int first;
    int last;
};

// The items that hold times, by SetupSection.
constexpr ItemRange kTimeItems[] = {{60, 65}, {0, -1},    {210, 210},
                                    {90, 98}, {200, 203}, {1000, 1002}};

// One column of the hit maps for each value from 0 to 255.
constexpr int kHitValues = 256;
// PutPictures sets hit values in row 0 alone, so a pointer down here is on none of them.
constexpr Point kOffControls{400, 300};

// All of these names get the same sheet of eighty cells.
constexpr const char* kSheets[] = {
    "SHEET",   "FONT",       "GAME_P",     "NAME_P",       "TITLE01",  "TITLE02",  "TITLE",
    "TITLE_P", "CONF01_B",   "CONF02_B",   "CONF03_B",     "CONF04_B", "CONF05_B", "CONF_P",
    "SL_B",    "SL_P",       "OPTION_B",   "OPTION_P",     "CG_B",     "SCENE_B",  "OMAKE_P",
    "MUSIC_P", "CGC01P01_P", "CGC01P02_P", "SCENEC01P01_P"};
constexpr const char* kHitMaps[] = {"GAME_C.BMP", "TITLE_C.BMP",  "CONF_C.BMP",
                                    "SL_C.BMP",   "OPTION_C.BMP", "OMAKE_C.BMP"};

// Eighty cells of ten pixels each way, the first of them large enough to be a window's frame.
Bytes WriteSheet() {
    std::vector<SpriteElement> elements;
    // Eight rows of ten cells make the eighty.
    for (uint16_t y = 0; y < 80; y += 10) {
        for (uint16_t x = 0; x < 100; x += 10) elements.push_back({x, y, 10, 10});
    }
    // Replaced after the loop, so the cell count stays at eighty and the others keep their
    // numbers.
    elements.front() = {0, 0, 100, 80};
    return authoring::WriteSprite(NoisePicture(100, 80, 1)->View(), SpriteCoding::None, elements);
}

Bytes WriteNoise(int width, int height, std::span<const SpriteElement> elements = {}) {
    return authoring::WriteSprite(NoisePicture(width, height, 2)->View(), SpriteCoding::None,
                                  elements);
}

Param MakeName(Step& step, std::initializer_list<const char*> names) {
    // In 31 of 32 draws the name comes from the caller's list, so most commands get past their
    // file lookup and do some work.
    if (!step.OneIn(32)) return step.Pick(names);
    // Empty, missing and overlong names, a path out of the folder, a character whose second
    // Shift_JIS byte is a backslash, a lead byte without its second half, and a string variable in
    // place of a text.
    const Text wrongNames[] = {"",
                               "MISSING",
                               "MISSING.MPG",
                               "../Novel.ini",
                               ".",
                               "表\\",
                               std::string(63, 'x'),
                               std::string(255, 'x'),
                               Text::Encoded("\x81"),
                               authoring::StringVar{0}};
    return step.Pick(wrongNames);
}

Param MakeIndex(Step& step) {
    // 0 to 2 are the entries that the scenario target's prologue fills in, so most indexes refer
    // to something that exists.
    return step.OneIn(64) ? step.Number() : step.Below(3);
}

Param MakeNumber(Step& step) {
    if (!step.OneIn(16)) return step.Number();
    // One number in sixteen is an expression over variable 0, 1 or 2, which the engine has to work
    // out as it runs. If the right side is 0, the quotient and the remainder have a zero divisor.
    const authoring::Expr left = authoring::Var(step.Below(3));
    const int right = step.Number();
    const authoring::Expr results[] = {left,         left + right, left - right,
                                       left * right, left / right, left % right};
    return step.Pick(results);
}

Param MakeParam(char letter, Step& step) {
    using Names = std::initializer_list<const char*>;
    switch (letter) {
        case 'n': return MakeNumber(step);
        case 't': return step.Duration();
        case 'f': return step.Below(2);
        case 'm': return step.OneIn(8) ? step.Number() : step.Below(4);
        case 'c': return step.OneIn(8) ? step.Number() : step.Byte();
        case 'l':
        case 'a':
        case 'v':
        case 'i': return MakeIndex(step);
        // A jump names one of kLabels, so a script that uses this letter has to place all four of
        // them.
        case 'j': return authoring::To(step.Pick(kLabels));
        case '=': return step.Pick(Names{"=", "≠", "<", "＞", "<=", ">="});
        // The last name belongs to a movie, so a picture command also meets a file of another
        // kind. The cursor list below does the same with a hit map.
        case 'P':
            return MakeName(step,
                            {"SHEET", "SMALL", "DOT", "WIDE", "TALL", "ASTRAY", "FULL", "OP.MPG"});
        case 'S': return MakeName(step, {"M01", "TEST"});
        case 'M': return MakeName(step, {"OP.MPG"});
        case 'H': return MakeName(step, {"GAME_C.BMP", "CONF_C.BMP"});
        case 'C': return MakeName(step, {"HAND.CUR", "GAME_C.BMP"});
        case 'F': return MakeName(step, {"START", "CGVIEW"});
        case 'T':
            return MakeName(step,
                            {"Hello", "「こんにちは、世界。」", "SHEET", "CGVIEW", "\x01\x02"});
        // Digits stand for themselves, so '3' gives 3. Any other letter without a case ends up
        // here as well, 'x' as 72, so a new letter needs a case above.
        default: return letter - '0';
    }
}

}  // namespace

Params MakeParams(std::string_view pattern, Step& step) {
    const size_t star = pattern.find('*');
    // Without a star, find returns npos and the whole pattern is taken. With "mj*j" and a count of
    // 2 the letters become "mjjj".
    std::string letters(pattern.substr(0, star));
    if (star != std::string_view::npos) {
        // Usually 0 to 3 repeats, and up to 19 one time in eight.
        for (int count = step.OneIn(8) ? step.Below(20) : step.Below(4); count > 0; --count) {
            letters += pattern.substr(star + 1);
        }
    }
    Params params;
    for (const char letter : letters) params.push_back(MakeParam(letter, step));
    return params;
}

Script& Rest(Script& script) {
    return script.Add(Command::ATIMES, -1).Add(Command::AWAIT, 0, 0, 0, 0, 0, 0);
}

SmallTitle::SmallTitle() {
    PutPictures();
    PutSounds();
    PutScripts();
    // Otherwise a script that loops would be given a hundred thousand commands in each frame.
    clock().tickPerReading = 1;
}

void SmallTitle::PutPictures() {
    const Bytes sheet = WriteSheet();
    for (const char* name : kSheets) Put(fmt::format("ZGD/{}.ZGD", name), sheet);
    Put("ZGD/SMALL.ZGD", WriteNoise(33, 17));
    Put("ZGD/DOT.ZGD", WriteNoise(1, 1));
    // Wider than a signed 16-bit number can hold; TALL is the same for the height.
    Put("ZGD/WIDE.ZGD", WriteNoise(40000, 1));
    Put("ZGD/TALL.ZGD", WriteNoise(1, 40000));
    Put("ZGD/FULL.ZGD", WriteNoise(kScreenWidth, kScreenHeight));
    // Cells that reach beyond the 8 by 8 picture, have no size, or have a position and size whose
    // sum does not fit into 16 bits.
    const SpriteElement astray[] = {
        {4, 4, 900, 700}, {0, 0, 0, 0}, {65535, 65535, 65535, 65535}, {7, 0, 40000, 1}};
    Put("ZGD/ASTRAY.ZGD", WriteNoise(8, 8, astray));

    authoring::HitMapWriter map(kHitValues - 1);
    // Column n of row 0 holds the value n, which is why ClickControl can use a hit number as its x
    // position.
    for (int value = 0; value < kHitValues; ++value) map.Set({value, 0}, value);
    for (const char* name : kHitMaps) Put(Path("DATA") / name, map.Write());

    Put("DATA/HAND.CUR",
        authoring::WriteCursor({{2, 2}, {0, 0}, std::vector<uint32_t>(4, kAlphaMask)}));
    Put("DATA/OP.MPG", authoring::WriteMpeg({{32, 32}, 4, [](int, std::span<uint32_t>) {}}));
}

void SmallTitle::PutSounds() {
    const Bytes sound = authoring::WriteOgg(authoring::Tone(100, 0.2, 0.5, 8000, 1));
    for (const char* folder : {"BGM", "SE", "VOICE"}) {
        for (const char* name : {"M01.OGG", "TEST.OGG"}) Put(Path(folder) / name, sound);
    }
}

void SmallTitle::PutScripts() {
    PutScript("CGVIEW", Script().LoadPoint(0).Add(Command::LYIMAGE, 0, 0).End().Compile());
    Script pictures;
    // Both names have files, so an entry of the list can really be shown.
    for (int i = 0; i < 20; ++i) pictures.ListPicture(0, {"SHEET", "SMALL"});
    PutScript("CGLIST", pictures.Compile());
    PutScript("SCENELIST", Script().ListScene(0, "CGVIEW").Compile());
}

SmallTitle& SmallTitle::Fresh() {
    static SmallTitle title;
    // The last input's program has to stop before its save folder is removed and its setup files
    // are rewritten.
    if (title.IsRunning()) title.Quit();
    // Saves of one input would otherwise change what the next one finds, and a finding could not
    // be repeated from its input alone.
    std::filesystem::remove_all(title.installFolder() / "SAVE");
    // An earlier input may have replaced any of the six files, so all are written again with
    // nothing but their short times.
    for (size_t section = 0; section < std::size(kSetupFiles); ++section) {
        title.PutSetup(static_cast<SetupSection>(section), Script());
    }
    title.desktop().dialogs.shown.clear();
    return title;
}

void SmallTitle::PutScript(std::string_view name, ByteView file) {
    Put(fmt::format("ZSD/{}.ZSD", name), file);
}

void SmallTitle::PutSetup(SetupSection section, Script records) {
    // The section's number indexes both tables, so their order has to follow SetupSection.
    const int number = static_cast<int>(section);
    // The caller's records come first and the short times after them.
    for (int item = kTimeItems[number].first; item <= kTimeItems[number].last; ++item) {
        records.Setup(number, item, 1, 1, 1);
    }
    PutScript(kSetupFiles[number], records.Compile());
}

void SmallTitle::Begin(Step& manner, FirstScreen firstScreen) {
    for (const char* key : {"NoneEffect", "BGMSmallVolume", "AlphaFlip"})
        SetSetting(key, manner.OneIn(4));
    // The pointer may still lie where the last input left it, and would give a control the focus.
    desktop().input.MovePointer(kOffControls);
    StartAndShow([firstScreen](Host& host) {
        // The setup files are read before the first screen is made, so that it finds their
        // settings.
        ReadSetupFiles(host);
        return firstScreen(host);
    });
}

void SmallTitle::StartAtTitle(Step& manner) {
    // Drawn before the settings that Begin draws. One start in eight goes through the opening, the
    // others straight to the menu.
    const TitleEntry entry = manner.OneIn(8) ? TitleEntry::Opening : TitleEntry::FromGame;
    Begin(manner,
          [entry](Host& host) { return MakeScreen<CDIBTitleScreen>(host, nullptr, entry); });
}

void SmallTitle::StartStory(Step& manner) {
    Begin(manner, [](Host& host) {
        return MakeScreen<CDIBSnrScreen>(host, nullptr, ScenarioStart{.file = "START"});
    });
}

// Loads what the same input has saved. Fresh must not be called in between, as it deletes the save
// folder.
void SmallTitle::StartFromQuickSave(Step& manner) {
    Begin(manner, [](Host& host) {
        return MakeScreen<CDIBSnrScreen>(host, nullptr,
                                         ScenarioStart{.load = true, .slot = kQuickSaveSlot});
    });
}

void SmallTitle::RunSlowFrames(int count) {
    for (; count > 0; --count) {
        // The clock otherwise moves by 1 with each reading, which would leave fades and waits
        // almost standing still.
        clock().Advance(kFrameTime);
        RunFrames();
    }
}

void SmallTitle::ClickControl(int hitNo) {
    desktop().input.MovePointer({hitNo, 0});
    Press(Key::LeftButton);
    // Gives the click a few frames to take effect before the next deed.
    RunSlowFrames(3);
}

void SmallTitle::Act(Step& step) {
    constexpr int kControlsInUse = 32;
    switch (step.Below(10)) {
        case 0:
        case 1: return RunSlowFrames(1 + step.Below(3));
        case 2: return Hurry(2);
        case 3: return Press(Key::Enter);
        case 4: return Press(static_cast<Key>(step.Below(kKeyCount)));
        // From two notches one way to two the other, with 0 as no turn at all.
        case 5: return TurnWheel(step.Below(5) - 2);
        case 6: return ClickControl(step.Below(2));
        case 7:
        case 8: return ClickControl(step.Below(kControlsInUse));
        default:
            desktop().input.MovePointer({step.Below(kControlsInUse), 0});
            Hold(Key::LeftButton);
            // A frame has to pass with the button down before the pointer moves, or there would be
            // a jump and a click instead of a drag. The release then keeps the button from staying
            // down into the next deed.
            RunFrames();
            MoveMouse({step.Byte() * 4, step.Byte() * 3});
            return Release(Key::LeftButton);
    }
}

void SmallTitle::Hurry(int frames) {
    Hold(Key::Ctrl);
    RunSlowFrames(frames);
    // Without the release the skip key would stay down for all later deeds.
    Release(Key::Ctrl);
}

}  // namespace velmira::fuzz
