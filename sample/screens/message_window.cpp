#include "sample/layout.h"
#include "sample/screens/panel.h"

namespace velmira::sample {
namespace {

using namespace layout::window;

constexpr int kSection = static_cast<int>(SetupSection::MessageWindow);
enum Item {
    OpenTime = 90,
    PageTime = 91,
    TextArea = 110,
    LineGap = 111,
    LetterGap = 112,
    LetterSize = 113,
    Position = 114,
    Slide = 115,
    NamePlatePosition = 116,
    WaitCursor = 117,
};

Canvas Frame() {
    Canvas canvas(kFrame.Width(), kFrame.Height());
    PaintCard(canvas, layout::Area(0, 0, kFrame.Width(), kFrame.Height()), 0.93);
    canvas.Fill(Shape::Box(24, kReplayVoice.top - kFrame.top - 3, kFrame.Width() - 48, 1),
                kMist.Faded(0.22));
    for (const Rect& firstOfGroup : {kQuickSave, kSkip, kOptions}) {
        canvas.Fill(
            Shape::Box(firstOfGroup.left - kFrame.left, firstOfGroup.top - kFrame.top + 6, 1, 12),
            kMist.Faded(0.35));
    }
    return canvas;
}

Look Link(const std::string& label, bool checked = false) {
    return [=](Canvas& canvas, State state) {
        Colour colour = IsDisabled(state) ? kMist.Faded(0.35)
                        : IsLit(state)    ? kAmber
                                          : Mix(kMist, kCream, 0.45);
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
        const Shape pill = Rim(plate, 1, kNamePlate.Height() / 2.0 - 1);
        plate.Fill(pill, Paint::Down(0, plate.height(), {Mix(colour, kWhite, 0.4), colour}));
        plate.Stroke(pill, kNight, 2);
        plate.Text(name, Middle(plate), {.size = 20, .colour = kNight, .bold = true});
    }
    return plates;
}

void AddButtons(Panel& panel) {
    int id = 0;
    for (const auto& [area, label] : {std::pair{kReplayVoice, "Voice"},
                                      {kOlder, "‹ Back"},
                                      {kNewer, "Next ›"},
                                      {kQuickSave, "Q.Save"},
                                      {kQuickLoad, "Q.Load"},
                                      {kSave, "Save"},
                                      {kLoad, "Load"},
                                      {kSkip, "Skip"},
                                      {kAuto, "Auto"},
                                      {kOptions, "Options"},
                                      {kTitle, "Title"},
                                      {kQuit, "Quit"}}) {
        const bool isCheckBox = area == kSkip || area == kAuto;
        panel.Add(id++, area, Link(label),
                  isCheckBox ? PaintStates(area, Link(label, true)) : std::vector<Canvas>());
    }
}

}  // namespace

void AddMessageWindow(InstallFolder& folder) {
    constexpr int kButtonCount = 12;
    Panel panel;
    panel.AddPart(Frame());
    const int waitCursor = panel.AddPart(Twinkle(kWaitCursor.Width()));
    AddButtons(panel);

    authoring::Script setup;
    panel.WriteSetup(setup, SetupSection::MessageWindow,
                     {.hitNo = 10, .pos = 30, .parts = 50, .jumps = 70}, kButtonCount);
    setup.Setup(kSection, OpenTime, 400)
        .Setup(kSection, PageTime, 400)
        .Setup(kSection, TextArea, kText.left - kFrame.left, kText.top - kFrame.top,
               kText.right - kFrame.left, kText.bottom - kFrame.top)
        .Setup(kSection, LineGap, kLineGap)
        .Setup(kSection, LetterGap, 0)
        .Setup(kSection, LetterSize, kLetterSize)
        .Setup(kSection, Position, kFrame.left, kFrame.top)
        .Setup(kSection, Slide, 40)
        .Setup(kSection, NamePlatePosition, kNamePlate.left, kNamePlate.top)
        .Setup(kSection, WaitCursor, waitCursor, kWaitCursor.left, kWaitCursor.top);
    folder.AddScript("MESWND", setup);
    panel.WriteParts(folder, "GAME_P");
    panel.WriteHitMap(folder, "GAME_C.BMP");
    folder.AddSheet("NAME_P", NamePlates());
    // The one picture glyph.
    folder.AddSprite("FONT", Twinkle(kLetterSize), SpriteCoding::None);
}

}  // namespace velmira::sample
