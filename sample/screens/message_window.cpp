/*
 * Builds the message window: its frame, the text buttons, the wait cursor, the name plates and a
 * picture glyph. Frame, cursor and buttons share one part sheet through a Panel, so
 * AddMessageWindow adds them all before it writes the setup and the sheet. What is painted on the
 * frame is shifted by kFrame's corner, and so is the recorded text area.
 */
#include "game/message_window/mes_wnd_setup.h"
#include "sample/layout.h"
#include "sample/screens/panel.h"

namespace velmira::sample {
namespace {

using namespace layout::window;

constexpr int kSection = static_cast<int>(SetupSection::MessageWindow);
using Item = MesWndSetup::Item;

Canvas Frame() {
    Canvas canvas(kFrame.Width(), kFrame.Height());
    PaintCard(canvas, layout::Area(0, 0, kFrame.Width(), kFrame.Height()), 0.965);
    // The canvas starts at the frame's corner, so layout positions lose kFrame.left or kFrame.top
    // first. This rule lies 3 pixels above the replay button.
    canvas.Fill(Shape::Box(24, kReplayVoice.top - kFrame.top - 3, kFrame.Width() - 48, 1),
                kMist.Faded(0.22));
    for (const Rect& firstOfGroup : {kQuickSave, kSkip, kOptions}) {
        // Half a gap to the left of the group's first button: with a gap of 20, a button at 300
        // and the frame at 50, the divider is at 300 - 10 - 50 = 240.
        const int x = firstOfGroup.left - kGroupGap / 2 - kFrame.left;
        canvas.Fill(Shape::Box(x, firstOfGroup.top - kFrame.top + 6, 1, 12), kMist.Faded(0.35));
    }
    return canvas;
}

Look Link(const std::string& label, bool checked = false) {
    return [=](Canvas& canvas, State state) {
        Colour colour = IsDisabled(state) ? kFaint.Faded(0.85)
                        : IsLit(state)    ? kAmber
                                          : Mix(kMist, kCream, 0.85);
        // Replaces the label colour chosen above, because the box behind the text is now filled. A
        // checked box takes this branch in each state, so focus shows only in the colour of the
        // fill.
        if (checked || state == State::Pressed) {
            canvas.Fill(Rim(canvas, 2, 10), IsLit(state) ? kCream : kAmber);
            colour = kNight;
        } else if (state == State::Focused || state == State::DisabledFocused) {
            canvas.Fill(Rim(canvas, 2, 10), kIndigo.Faded(0.8));
        }
        canvas.Text(label, Middle(canvas), {.size = 14, .colour = colour});
    };
}

Canvas Twinkle(int size) {
    Canvas canvas(size, size);
    canvas.Fill(Shape::Sparkle(size / 2.0, size / 2.0, size / 2.0),
                Paint::Radial(Middle(canvas), size / 2.0, {kWhite, kAmber, kAmber}));
    return canvas;
}

// In the order of NamePlate.
std::vector<Canvas> NamePlates() {
    std::vector<Canvas> plates;
    for (const auto& [name, colour] :
         {std::pair{"Nell", kGlass}, {"Wick", kAmber}, {"? ? ?", kAmber}, {"Logbook", kPeach}}) {
        Canvas& plate = plates.emplace_back(kNamePlate.Width(), kNamePlate.Height());
        // The radius is half the height that the inset of 1 leaves, so the ends are half circles:
        // a plate 30 high gets 28 / 2 = 14.
        const Shape pill = Rim(plate, 1, kNamePlate.Height() / 2.0 - 1);
        plate.Fill(pill, Paint::Down(0, plate.height(), {Mix(colour, kWhite, 0.4), colour}));
        plate.Stroke(pill, kNight, 2);
        plate.Text(name, Middle(plate), {.size = 20, .colour = kNight, .bold = true});
    }
    return plates;
}

void AddButtons(Panel& panel) {
    using enum MesWndSetup::Button;
    for (const auto& [id, area, label] : {std::tuple{Voice, kReplayVoice, "Voice"},
                                          {BacklogPrevious, kOlder, "‹ Back"},
                                          {BacklogNext, kNewer, "Next ›"},
                                          {QuickSave, kQuickSave, "Q.Save"},
                                          {QuickLoad, kQuickLoad, "Q.Load"},
                                          {Save, kSave, "Save"},
                                          {Load, kLoad, "Load"},
                                          {Skip, kSkip, "Skip"},
                                          {Auto, kAuto, "Auto"},
                                          {Options, kOptions, "Options"},
                                          {ToTitle, kTitle, "Title"},
                                          {Exit, kQuit, "Quit"}}) {
        // Only these two get a second set of pictures, painted as checked; the others have one
        // picture for each state.
        const bool isCheckBox = id == Skip || id == Auto;
        panel.Add(id, area, Link(label),
                  isCheckBox ? PaintStates(area, Link(label, true)) : std::vector<Canvas>());
    }
}

}  // namespace

void AddMessageWindow(InstallFolder& folder) {
    Panel panel;
    // The frame becomes part 0 and the cursor part 1, so the buttons' parts start at 2. The setup
    // refers to the cursor by the returned number.
    panel.AddPart(Frame());
    const int waitCursor = panel.AddPart(Twinkle(kWaitCursor.Width()));
    AddButtons(panel);

    authoring::Script setup;
    panel.WriteSetup(setup, SetupSection::MessageWindow, MesWndSetup::kControlItems,
                     MesWndSetup::ButtonCount);
    // The text area is measured from the frame's corner on all four sides, while the frame, the
    // name plate and the cursor are written just as the layout has them.
    setup.Setup(kSection, Item::OpenTime, 400)
        .Setup(kSection, Item::PageTurnTime, 400)
        .Setup(kSection, Item::TextArea, kText.left - kFrame.left, kText.top - kFrame.top,
               kText.right - kFrame.left, kText.bottom - kFrame.top)
        .Setup(kSection, Item::LineGap, kLineGap)
        .Setup(kSection, Item::CharacterGap, 0)
        .Setup(kSection, Item::CharacterSize, kLetterSize)
        .Setup(kSection, Item::Position, kFrame.left, kFrame.top)
        .Setup(kSection, Item::SlideDistance, 40)
        .Setup(kSection, Item::NamePlatePosition, kNamePlate.left, kNamePlate.top)
        .Setup(kSection, Item::WaitCursor, waitCursor, kWaitCursor.left, kWaitCursor.top);
    folder.AddScript("MESWND", setup);
    panel.Write(folder, "GAME_P", "GAME_C.BMP");
    folder.AddSheet("NAME_P", NamePlates());
    // The one picture glyph.
    folder.AddSprite("FONT", Twinkle(kLetterSize), SpriteCoding::None);
}

}  // namespace velmira::sample
