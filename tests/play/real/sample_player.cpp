/*
 * Finds and works the sample title's controls by comparing captured pixels with the title's own
 * sprites. The constructor reads the screens' layouts, from which the button methods build a
 * Button, and ShowsPart compares its sprite with the screen. Input is built on Hover, which waits
 * for a button to react to the pointer. PointAt, Click and AwaitClickWait all rest on that, so
 * they need a started program.
 */
#include "play/real/sample_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "game/save_load_screen.h"
#include "game/title_screen.h"
#include "play/sample_title.h"
#include "sample/layout.h"

namespace velmira {
namespace {

namespace layout = sample::layout;

// Blending darkens a little at every step.
constexpr int kTolerance = 12;
// Pixels are compared with this as whole numbers, so the top byte decides: 0xF7FFFFFF is below it
// and 0xF8000000 is not.
constexpr Pixel kNearlyOpaque = 0xF8000000;
// Inside the sloping or rounded corners of any button.
constexpr Point kIntoButton{12, 12};
// Offsets run from 0 to 6, so the pointer gets no further than 18 pixels into a button.
constexpr int kTrembleWidth = 7;

// Every colour channel has to be within the tolerance: 100 matches 112 but not 113. The mask
// leaves alpha out.
bool Resembles(Pixel a, Pixel b) {
    const auto differs = [](int p, int q) { return std::abs(p - q) > kTolerance; };
    return (EachChannel(differs, a, b) & kRgbMask) == 0;
}

template <class Setup>
SamplePlayer::Button ButtonOf(const Setup& setup, int id) {
    return {setup.parts, setup.controls.at(id).pos, setup.controls.at(id).parts};
}

// Takes the first sprite whose name starts with the prefix. The choices share it, each with
// kCtrlStates elements in a row, so choice 1 starts at element kCtrlStates.
SamplePlayer::Button ChoiceButton(const std::string& prefix, const Rect& area, int index) {
    for (const std::string& name : SampleMembers(DataSource::Sprites)) {
        if (name.starts_with(prefix)) {
            return {name, {area.left, area.top}, PartsFrom(index * kCtrlStates)};
        }
    }
    throw std::runtime_error("the sample title has no choice " + prefix);
}

}  // namespace

// The sprite source is kept for Sprite, which reads from it on demand, while the scenarios are
// needed only here.
SamplePlayer::SamplePlayer() : mSpriteSource(OpenSampleSource(DataSource::Sprites)) {
    CFileJoin scenarios = OpenSampleSource(DataSource::Scenarios);
    mTitle.Read(scenarios);
    mConfirm.Read(scenarios);
    mOptions.Read(scenarios);
    mSaveLoad.Read(scenarios);
    mExtras.Read(scenarios);
    mWindow.Read(scenarios);
}

SamplePlayer::Button SamplePlayer::TitleButton(int id) const {
    return ButtonOf(mTitle, id);
}

SamplePlayer::Button SamplePlayer::ConfirmButton(int id) const {
    return ButtonOf(mConfirm, id);
}

SamplePlayer::Button SamplePlayer::OptionButton(int id) const {
    return ButtonOf(mOptions, id);
}

SamplePlayer::Button SamplePlayer::SaveLoadButton(int id) const {
    return ButtonOf(mSaveLoad, id);
}

SamplePlayer::Button SamplePlayer::SlotButton(int slot) const {
    Button button = SaveLoadButton(CDIBSaveLoadScreen::FirstSlot + slot);
    // The thumbnail and what lies below it depend on the saved game, so only the strip above is
    // compared.
    button.plainHeight = layout::saves::kThumbnail.top;
    return button;
}

SamplePlayer::Button SamplePlayer::GalleryButton(int id) const {
    Button button = ButtonOf(mExtras.pictures, id);
    // Thumbnails have a sprite of their own instead of the one that the screen's other controls
    // share.
    if (id >= ExtrasSetup::FirstThumbnail) button.parts = mExtras.pictures.thumbnailSprites[0][0];
    return button;
}

SamplePlayer::Button SamplePlayer::WindowButton(int id) const {
    return ButtonOf(mWindow, id);
}

SamplePlayer::Button SamplePlayer::AnswerButton(const std::string& chapter, int answer) {
    return ChoiceButton(chapter + "_ASK", layout::Answer(answer), answer);
}

SamplePlayer::Button SamplePlayer::CardButton(const std::string& chapter, int card) {
    return ChoiceButton(chapter + "_PICK", layout::kFateCards.at(card), card);
}

// Reads each sprite on first use and keeps it. Entries of a std::map don't move, so a returned
// reference outlasts later additions.
const CDIBSprite& SamplePlayer::Sprite(const std::string& name) {
    const auto [sprite, isNew] = mSprites.try_emplace(name);
    if (isNew && !sprite->second.Read(mSpriteSource, name)) {
        throw std::runtime_error("the sample title has no sprite " + name);
    }
    return sprite->second;
}

// Compares the area of the screen with an equally large part of the image that starts at the given
// point. Pixels that aren't nearly opaque are skipped, since the background shows through them.
bool SamplePlayer::ShowsPart(const CDIBImage& image, Point from, const Rect& area) const {
    const auto shown = Capture(area);
    bool anyOpaque = false;
    for (int y = 0; y < area.Height(); ++y) {
        for (int x = 0; x < area.Width(); ++x) {
            const Pixel wanted = image.At(from.x + x, from.y + y);
            if (wanted < kNearlyOpaque) continue;
            if (!Resembles(shown->At(x, y), wanted)) return false;
            anyOpaque = true;
        }
    }
    // Without this, a part with no opaque pixels would count as shown whatever is on the screen.
    return anyOpaque;
}

bool SamplePlayer::ShowsPicture(const std::string& name, const Rect& area) {
    return ShowsPart(Sprite(name), {area.left, area.top}, area);
}

bool SamplePlayer::Shows(const Button& button, CtrlState state) {
    const CDIBSprite& parts = Sprite(button.parts);
    const SpriteElement part = parts.Element(button.elements.at(static_cast<size_t>(state)));
    // Captions are drawn over some buttons, so the height compared ends at plainHeight.
    return ShowsPart(parts, {part.x, part.y},
                     layout::Area(button.position.x, button.position.y, part.width,
                                  std::min<int>(part.height, button.plainHeight)));
}

void SamplePlayer::AwaitPicture(const std::string& name, const Rect& area) {
    Await(name, [&] { return ShowsPicture(name, area); });
}

void SamplePlayer::AwaitButton(const Button& button, CtrlState state) {
    Await(fmt::format("state {} of the button at {},{}", static_cast<int>(state), button.position.x,
                      button.position.y),
          [&] { return Shows(button, state); });
}

void SamplePlayer::Hover(const Button& button, bool over) {
    const auto [x, y] = button.position;
    const Point at = over ? Point{x + kIntoButton.x, y + kIntoButton.y} : kOffControls;
    // The game follows only a pointer that moves while a screen takes input.
    int tremble = 0;
    Await(fmt::format("the button at {},{} to {}", x, y, over ? "light up" : "go out"), [&] {
        // Shifts the pointer at every try, because one that rests in place might go unnoticed.
        MoveMouse({at.x + tremble++ % kTrembleWidth, at.y});
        // A button that isn't on the screen at all also counts as gone out.
        return Shows(button, CtrlState::Focused) == over;
    });
}

// A screen that is fading back in shows its buttons as they were left, perhaps lit.
void SamplePlayer::PointAt(const Button& button) {
    // The first light may be left over from earlier. Only going out and lighting up again proves
    // that the screen follows the pointer.
    for (const bool over : {true, false, true}) Hover(button, over);
}

void SamplePlayer::Click(const Button& button) {
    PointAt(button);
    Press(Key::LeftButton);
    // Otherwise the pointer could rest on a control of the screen that opens next.
    MoveMouse(kOffControls);
}

void SamplePlayer::SkipTo(const Button& button) {
    // A key that goes down before the window has the focus may never reach it.
    Await("skipping to reach " + button.parts, [&] {
        Hold(Key::Ctrl);
        return Shows(button, CtrlState::Normal);
    });
    Release(Key::Ctrl);
}

void SamplePlayer::SkipOpening() {
    // The End button stands for the whole title screen here.
    SkipTo(TitleButton(CDIBTitleScreen::End));
}

// The cursor pulses, but its middle is always bright.
bool SamplePlayer::ShowsWaitCursor() const {
    const Point middle = layout::Centre(layout::window::kWaitCursor);
    constexpr int kBright = 200;
    return RedOf(Capture(layout::Area(middle.x, middle.y, 1, 1))->At(0, 0)) > kBright;
}

// A button that reacts shows that the story's window takes input again. The pointer then leaves
// the button before the wait for the cursor.
void SamplePlayer::AwaitClickWait() {
    const Button inWindow = WindowButton(MesWndSetup::Options);
    PointAt(inWindow);
    Hover(inWindow, false);
    Await("the end of a message", [&] { return ShowsWaitCursor(); });
}

void SamplePlayer::ReadOn() {
    // Captured before Enter, or the next message might already be in the picture. The change of
    // text is awaited first, because the old message's cursor may still be showing.
    const auto text = CaptureText();
    Press(Key::Enter);
    Await("the next message", [&] { return !ShowsText(*text); });
    AwaitClickWait();
}

std::unique_ptr<CDIBImage> SamplePlayer::CaptureText() const {
    return Capture(layout::window::kText);
}

bool SamplePlayer::ShowsText(const CDIBImage& text) const {
    // The capture holds just the text area, so it is compared from its own corner.
    return ShowsPart(text, {}, layout::window::kText);
}

}  // namespace velmira
