/*
 * Turns the scenes of a chapter into script commands, and puts the voices and panels they need
 * into the install folder. Compose lays a view out and remembers it, and Reveal shows it; Speak
 * compares the remembered view with the face a line asks for, and shows a new one only where
 * needed. Most texts pass through Lines, which checks that they fit, and end up in Message, which
 * gives each a load point. Commands gather in mScript in the order of the calls and reach the
 * folder when Write compiles them, so Write comes last.
 */
#include "sample/story/stage.h"

#include <stdexcept>

#include <fmt/core.h>

#include "base/text.h"
#include "sample/art/pictures.h"
#include "sample/layout.h"
#include "sample/screens/panel.h"
#include "sample/words.h"

namespace velmira::sample {
namespace {

using authoring::Params;
using authoring::Var;
using transition::Fade;

constexpr Point kNellAlone{250, 44};
constexpr Point kNellBesideWick{70, 44};
constexpr Point kWickAlone{120, 60};
constexpr Point kWickBesideNell{430, 60};
constexpr int kWaitingPointerSlot = 2;
constexpr int kTextColour = 0;
constexpr int kAmbienceSlot = 0;
constexpr int kFaceChangeTime = 120;
constexpr Colour kNarration = Mix(kCream, kMist, 0.2);

Params Lines(std::string_view text, size_t mostLines = layout::window::kLines) {
    const auto lines = Split(text, '\n');
    Params items;
    for (const std::string_view line : lines) {
        // Width is measured in Shift-JIS bytes, so a kanji takes two columns and a plain English
        // letter one.
        if (lines.size() > mostLines || ToSjis(line).size() > layout::window::kColumns) {
            throw std::invalid_argument(fmt::format("does not fit the window: {}", line));
        }
        if (!items.empty()) items.emplace_back(OutCode::NewLine);
        items.emplace_back(line);
    }
    return items;
}

Params ThenWait(Params items) {
    items.emplace_back(OutCode::ClickWait);
    return items;
}

// The first and last keys are the same point, so the loop closes without a jump. About kWickAlone,
// y runs 60, 53, 60, 67, 60.
Params HoverAbout(Point at) {
    ScrollSetup hover{.period = 3600, .loop = true, .smooth = true, .keys = {}};
    for (const int lift : {0, -7, 0, 7, 0}) hover.keys.push_back({at.x, at.y + lift});
    return action::ParamsOf(hover);
}

Canvas DecisionBackdrop(std::string_view behind, const char* question) {
    Canvas canvas = Picture(behind).Blurred(6);
    canvas.Wash(kInk.Faded(0.45));
    canvas.Text(question, {400, 96}, {.size = 32, .italic = true});
    PaintFlourish(canvas, {400, 132.5}, 220);
    return canvas;
}

}  // namespace

void AwaitKey(authoring::Script& script, int milliseconds) {
    script.Add(Command::ATIMES, milliseconds)
        .Add(Command::AWAIT, true, LeftButton, RightButton, EnterKey, EscapeKey, SpaceKey);
}

Stage::Stage(InstallFolder& folder, std::string name, std::string_view subtitle)
    : mFolder(folder), mName(std::move(name)) {
    // Every chapter makes its own actions, because the extras can start it out of the blue.
    mScript.Add(Command::SUBTITLE, subtitle);
    // Hover keys are absolute positions, so each of Wick's two places needs an action of its own.
    StartAction(HoverAlone, HoverAbout(kWickAlone));
    StartAction(HoverBesideNell, HoverAbout(kWickBesideNell));
    StartAction(
        Rainfall,
        action::ParamsOf(RainSetup{
            .fallPeriod = 2200, .dropCount = 700, .wind = 12, .spriteName = prop::kRaindrop}));
}

void Stage::Compose(const View& view) {
    mView = view;
    mViewIsCertain = true;
    Place(BackdropLayer, view.backdrop, {}, view.raining ? Rainfall : NoAction);
    // LYBLEND is turned off with each new view, so a scene that wants it on has to say so after
    // Compose, as ShowCamera does.
    mScript.Add(Command::LYBLEND, BackdropLayer, false).Add(Command::SETCGFLAG, view.backdrop);
    if (view.nell) Place(NellLayer, NellName(*view.nell), view.wick ? kNellBesideWick : kNellAlone);
    if (view.wick) {
        Place(WickLayer, WickName(*view.wick), view.nell ? kWickBesideNell : kWickAlone,
              view.nell ? HoverBesideNell : HoverAlone);
    }
}

void Stage::Reveal(const Params& transition) {
    mScript.Add(Command::OVERLAP, transition);
}

void Stage::Show(const View& view, const Params& transition) {
    Compose(view);
    Reveal(transition);
}

// The view holds nobody, so lines spoken after this leave the picture alone until another Show
// brings the characters in. Message opens the window again.
void Stage::Illustrate(const char* name, const Params& transition) {
    mScript.CloseWindow();
    Show({name}, transition);
    Pause(1200);
}

void Stage::Place(int layer, const authoring::Param& image, Point at, int action) {
    mScript.Add(Command::LYIMAGE, layer, image).Add(Command::LYPOS, layer, at.x, at.y, 0);
    if (action != NoAction) mScript.Add(Command::LYACTION, layer, action);
}

void Stage::StartAction(int action, Params setup) {
    setup.insert(setup.begin(), action);
    mScript.Add(Command::ACTMAKE, setup).Add(Command::ACTPLAY, action);
}

void Stage::Narrate(std::string_view text) {
    Message(NamePlate::None, kNarration, "", ThenWait(Lines(text)));
}

// Changes her face in a copy of the view, and only if she is in it: a line alone never brings her
// on. Speak needs mView untouched to see the difference.
void Stage::Nell(Face face, std::string_view text) {
    View view = mView;
    if (view.nell) view.nell = face;
    Speak(Speaker::Nell, NamePlate::Nell, view, text);
}

void Stage::Wick(Face face, std::string_view text, NamePlate plate) {
    View view = mView;
    if (view.wick) view.wick = face;
    Speak(Speaker::Wick, plate, view, text);
}

// Goes round Lines, since the text has no breaks of its own to check. Both modes are switched off
// again because the other texts come already broken.
void Stage::ReadJapanese(std::string_view text) {
    mScript.Add(Command::MESTXKINSOKU, true).Add(Command::MESTXDOWN, true);
    Message(NamePlate::Logbook, Mix(kPeach, kCream, 0.4), "", {text, OutCode::ClickWait});
    mScript.Add(Command::MESTXKINSOKU, false).Add(Command::MESTXDOWN, false);
}

void Stage::Message(NamePlate plate, Colour colour, const std::string& voice, Params items) {
    // A loaded game resumes here with the window closed, the backlog not recording, and whatever
    // pointer was last in use.
    mScript.LoadPoint(mLoadPoints++)
        .OpenWindow()
        .Add(Command::CURSOR, kWaitingPointerSlot, mPointer)
        .Add(Command::MESNAME, plate)
        .Add(Command::MESFTCOLOR, kTextColour, ToByte(colour.red), ToByte(colour.green),
             ToByte(colour.blue));
    // MESVPLAY marks its number as read at once, so the text needs one of its own, or skipping
    // would never stop at it.
    if (!voice.empty()) mScript.Add(Command::MESVPLAY, mScript.NextMessageNumber(), voice);
    // BacklogOn has to follow the load point, since a game loaded there is not recording. Callers
    // pass only what comes after the page is cleared.
    items.insert(items.begin(), {mScript.NextMessageNumber(), Mark::BacklogOn, OutCode::ClearPage});
    mScript.Add(Command::MESRUN, items);
    if (!voice.empty()) mScript.Add(Command::MESVSTOP);
}

void Stage::Ask(std::string_view question, const std::array<const char*, 2>& answers) {
    const std::string name = NewName("ASK");
    Message(NamePlate::None, kNarration, "", Lines(question, 1));
    Panel panel;
    for (int index = 0; index < std::ssize(answers); ++index) {
        const Rect area = layout::Answer(index);
        const int part = index * kCtrlStates;
        panel.Add(index, area, Button(answers[index]));
        mScript.Add(Command::SELMAKE, index, true, area.left, area.top, part, part + 1, part + 2,
                    part + 3, part + 4);
    }
    mScript.Add(Command::SELRUN, Answer, answers.size(), name, name + ".BMP");
    panel.Write(mFolder, name, name + ".BMP");
}

// Needs a view to have been laid out, as the backdrop is made from its picture. The cards are
// painted over the same canvas that becomes the sprite, so their edges match it.
void Stage::Decide(const char* question, const std::array<Card, 2>& cards) {
    const std::string name = NewName("PICK");
    const Canvas backdrop = DecisionBackdrop(mView.backdrop, question);
    // Cancelling goes back to the scene for another look, and the question is put again.
    mScript.Label(name);
    Narrate(question);
    Panel panel;
    for (int index = 0; index < std::ssize(cards); ++index) {
        const Rect area = layout::kFateCards[index];
        const int part = index * kCtrlStates;
        // With two cards, every direction leads to the other one: 1 from 0, and 0 from 1.
        const int other = 1 - index;
        panel.Add(
            index, area,
            Over(backdrop, area, PictureCard(Picture(cards[index].picture), cards[index].caption)));
        mScript.Add(Command::SELITEM, index, name, part, part + 1, part + 2, part + 3, part + 4,
                    name + ".BMP", index, area.left, area.top, true, other, other, other, other,
                    other);
    }
    mScript.Add(Command::SELECT, Answer, name + "_B", cards.size(), 0, 1)
        .If(Var(Answer), "<", 0, name);
    mFolder.AddSprite(name + "_B", backdrop);
    panel.Write(mFolder, name, name + ".BMP");
}

// Makes the next Speak with somebody in view show the faces again, even if they match mView.
void Stage::Label(std::string_view name) {
    mScript.Label(name);
    mViewIsCertain = false;
}

void Stage::Music(const char* name) {
    mScript.Add(Command::BGMPLAY, name, false, true, 800);
}

void Stage::Sound(const char* name) {
    mScript.Add(Command::SEPLAY, name, 0, false);
}

void Stage::StartAmbience(const char* name) {
    mScript.Add(Command::SEREAD, kAmbienceSlot, name)
        .Add(Command::SEPLAY, kAmbienceSlot, 1500, false, true);
}

void Stage::StopAmbience() {
    mScript.Add(Command::SESTOP, kAmbienceSlot, 900, false);
}

void Stage::Pause(int milliseconds) {
    AwaitKey(mScript, milliseconds);
}

// The scene flag is set only once the chapter has been played to its end. A replay jumps over the
// Chain, so it stops at End and never enters the next chapter.
void Stage::ContinueWith(const char* next) {
    StopAmbience();
    mScript.Add(Command::BGMSTOP, false, 900).CloseWindow();
    Show({prop::kBlank}, Fade(700));
    mScript.Add(Command::SEFREE, kAmbienceSlot)
        .Add(Command::SETSCENEFLAG, mName)
        .Add(Command::CHKSCEXEC, IsReplay)
        .If(Var(IsReplay), "==", 1, "replayed")
        .Chain(next)
        .Label("replayed")
        .End();
}

void Stage::Write() {
    mFolder.Add(DataSource::Scenarios, mName, mScript.CompileScrambled());
}

void Stage::Speak(Speaker speaker, NamePlate plate, const View& view, std::string_view text) {
    const bool someoneIsShown = view.nell || view.wick;
    // With Nell shown Calm, a Calm line adds nothing and a Happy one adds a short fade. After a
    // Label even the Calm line adds it, since the screen may differ from mView. An empty stage is
    // left empty.
    if (someoneIsShown && (!mViewIsCertain || view.nell != mView.nell || view.wick != mView.wick)) {
        Show(view, Fade(kFaceChangeTime));
    }
    const std::string voice = NewName("V");
    mFolder.AddSound(DataSource::Voices, voice, Babble(speaker, text));
    Message(plate, speaker == Speaker::Nell ? Mix(kWhite, kGlass, 0.3) : Mix(kCream, kAmber, 0.4),
            voice, ThenWait(Lines(text)));
}

// One counter serves every kind, starting at 01: a voice V01 may be followed by a question ASK02.
// The chapter's name in front keeps the chapters' files apart.
std::string Stage::NewName(std::string_view kind) {
    return fmt::format("{}_{}{:02}", mName, kind, ++mNames);
}

}  // namespace velmira::sample
