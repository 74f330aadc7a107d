/*
 * Writes the question boxes, the options screen and the save and load screens. Each of the three
 * builders lists its controls in a Panel, in the order that Tab follows, and gathers the panel's
 * records and its own in a Script. Script, backdrops, part sheet and hit map then go into the
 * install folder. The looks for sliders and save slots take their measures from the same constants
 * as the setup records, so a change there moves both.
 */
#include <array>

#include <fmt/core.h>

#include "game/confirm_screen.h"
#include "game/option_screen.h"
#include "game/save_load_screen.h"
#include "sample/layout.h"
#include "sample/names.h"
#include "sample/screens/panel.h"
#include "sample/sound/voices.h"

namespace velmira::sample {
namespace {

using authoring::Script;

// One panel with Yes and No serves all the questions; only the backdrop with the text differs.
void AddConfirmation(InstallFolder& folder) {
    using namespace layout::confirm;
    // Indexed by Question.
    constexpr auto kTexts = std::to_array<std::pair<const char*, const char*>>({
        {"Leave Velmira?", "The light will be here when you come back."},
        {"Return to the title?", "Anything you have not saved will be lost."},
        {"Save here?", "If this slot holds a save, it will be replaced."},
        {"Load this save?", "The story will go on from there."},
        {"Leave this scene?", "You will return to the extras."},
    });
    // Catches a missing or an extra text, but not two in the wrong order.
    static_assert(kTexts.size() == kQuestions);
    int number = 0;
    for (const auto& [question, detail] : kTexts) {
        Canvas base;
        base.Wash(kInk.Faded(0.55));
        PaintCard(base, kCard, 1);
        const double middle = layout::Centre(kCard).x;
        base.Text(question, {middle, kCard.top + 40.0}, {.size = 28, .italic = true});
        PaintFlourish(base, {middle, kCard.top + 68.5}, 150);
        base.Text(detail, {middle, kCard.top + 92.0},
                  {.size = 17, .colour = Mix(kMist, kCream, 0.35)});
        // The increment comes first, so question 0 is in CONF01_B and the fifth in CONF05_B.
        folder.AddSprite(fmt::format("CONF{:02}_B", ++number), base, SpriteCoding::Sgd);
    }

    Panel panel;
    panel.Add(CDIBConfScreen::Yes, kYes, Button("Yes"));
    panel.Add(CDIBConfScreen::No, kNo, Button("No"));
    Script setup;
    panel.WriteSetup(setup, SetupSection::Confirm, ConfirmSetup::kControlItems,
                     ConfirmSetup::ButtonCount);
    folder.AddScript("CONF", setup);
    panel.Write(folder, "CONF_P", "CONF_C.BMP");
}

// Used for both the painted track and the slider's setup record. It is half the width of the
// 28-pixel thumb that AddOptions paints.
constexpr int kSliderMargin = 14;

void PaintTrack(Canvas& canvas, State state) {
    // The track runs 4 pixels past the margin at each end: on a canvas 200 wide it starts at 10
    // and is 200 - 28 + 8 = 180 long, so it ends at 190.
    const Shape track = Shape::Box(kSliderMargin - 4, Middle(canvas).y - 3,
                                   canvas.width() - 2 * kSliderMargin + 8, 6, 3);
    canvas.Fill(track, IsDisabled(state)
                           ? Paint(kIndigo.Faded(0.6))
                           : Paint::Across(0, canvas.width(), {kIndigo, kPlum, kRose, kAmber}));
    if (IsLit(state) || state == State::DisabledFocused) canvas.Stroke(track, kCream, 1);
}

void PaintThumb(Canvas& canvas, State state) {
    const Spot middle = Middle(canvas);
    const Shape star = Shape::Star(middle.x, middle.y, IsLit(state) ? 12 : 10.5);
    // Stroked before the fill, which then covers the inner half of the outline and leaves a rim 2
    // wide outside the star.
    canvas.Stroke(star, kNight, 4);
    canvas.Fill(star, IsDisabled(state) ? kIndigo : IsLit(state) ? kWhite : kAmber);
}

Canvas OptionsBase() {
    using namespace layout::options;
    Canvas base = MenuBase("Options");
    base.Fill(Shape::Box(400, 110, 1, 384), kMist.Faded(0.15));
    // Each heading is placed from the first control below it, so it moves with the layout. The
    // first element names the pair type, which lets the others be plain braces.
    for (const auto& [below, heading] : {std::pair{kWindowed, "Display"},
                                         {kSkipRead, "Skip passes over"},
                                         {kTextSpeed, "Text speed"},
                                         {kAutoSpeed, "Auto speed"},
                                         {kMusicOn, "Music"},
                                         {kEffectsOn, "Sound effects"},
                                         {kVoicesOn, "Voices"}}) {
        base.Text(heading, {below.left + 8.0, below.top - 20.0},
                  {.size = 19, .colour = kPeach, .align = Align::Left});
    }
    for (const Rect& slider : {kTextSpeed, kAutoSpeed}) {
        const double y = slider.bottom + 8;
        base.Text("slow", {slider.left + 10.0, y}, {14, kMist, Align::Left, true});
        base.Text("fast", {slider.right - 10.0, y}, {14, kMist, Align::Right, true});
    }
    return base;
}

void AddOptions(InstallFolder& folder) {
    using namespace layout::options;
    using enum OptionSetup::Control;
    using Item = OptionSetup::Item;
    constexpr int kSection = static_cast<int>(SetupSection::Option);

    Script setup;
    Panel panel;
    // Counts up with each addSlider call, so those calls must stay in the order of the slider
    // items: text speed takes FirstSlider, auto speed the next, then music, effects and voices.
    int sliderItem = Item::FirstSlider;
    const auto addSlider = [&](int id, const Rect& area) {
        constexpr bool kVertical = false;
        // The track's pictures come first in the control's parts, one for each state, and the
        // thumb's follow in the same order.
        panel.Add(id, area, PaintTrack, PaintStates(layout::Area(0, 0, 28, 28), PaintThumb));
        setup.Setup(kSection, sliderItem++, kVertical, kSliderMargin, kSliderMargin);
    };
    panel.Add(WindowMode, kWindowed, Tab("Window"));
    panel.Add(FullScreen, kFullScreen, Tab("Full screen"));
    panel.Add(SkipRead, kSkipRead, Tab("Read text"));
    panel.Add(SkipAll, kSkipAll, Tab("All text"));
    addSlider(TextSpeed, kTextSpeed);
    addSlider(AutoSpeed, kAutoSpeed);
    panel.Add(MusicOn, kMusicOn, Tab("On"));
    panel.Add(MusicOff, kMusicOff, Tab("Off"));
    addSlider(MusicVolume, kMusicVolume);
    panel.Add(EffectsOn, kEffectsOn, Tab("On"));
    panel.Add(EffectsOff, kEffectsOff, Tab("Off"));
    panel.Add(EffectTest, kEffectsTest, Button("Listen"));
    addSlider(EffectVolume, kEffectsVolume);
    panel.Add(VoicesOn, kVoicesOn, Tab("On"));
    panel.Add(VoicesOff, kVoicesOff, Tab("Off"));
    panel.Add(VoiceTest, kVoicesTest, Button("Listen"));
    addSlider(VoiceVolume, kVoicesVolume);
    panel.Add(Ok, kOk, Button("OK"));
    panel.Add(Cancel, kCancel, Button("Cancel"));

    setup.Setup(kSection, Item::TestEffect, sound::kChime).Setup(kSection, Item::CancelFade, 300);
    panel.WriteSetup(setup, SetupSection::Option, OptionSetup::kControlItems, ControlCount);
    folder.AddScript("OPTION", setup);
    folder.AddSprite("OPTION_B", OptionsBase());
    folder.AddSound(DataSource::Voices, "TEST", Babble(Speaker::Nell, "Hello? Can you hear me?"));
    panel.Write(folder, "OPTION_P", "OPTION_C.BMP");
}

void PaintSlot(Canvas& canvas, State state) {
    const Rect& thumbnail = layout::saves::kThumbnail;
    const Colour fill = IsLit(state)        ? Mix(kIndigo, kPlum, 0.5)
                        : IsDisabled(state) ? kNight
                                            : Mix(kNight, kIndigo, 0.5);
    canvas.Fill(Rim(canvas, 1, 8), fill);
    canvas.Stroke(Rim(canvas, 1, 8),
                  IsLit(state) ? kAmber : kMist.Faded(state == State::Disabled ? 0.3 : 0.55), 1.4);
    // Filled where SetUpSlotCaptions puts the thumbnail, as both take kThumbnail. The word on it
    // is part of the slot's picture in each state.
    canvas.Fill(BoxAround(thumbnail, 0), Mix(kInk, kNight, 0.4));
    const Point middle = layout::Centre(thumbnail);
    // Centre gives whole numbers, and braces refuse to turn an int variable into a double; the
    // factor 1.0 converts them first.
    canvas.Text("empty", {1.0 * middle.x, 1.0 * middle.y},
                {.size = 17, .colour = kFaint, .italic = true});
}

authoring::Params Argb(Colour colour) {
    return {ToByte(colour.alpha), ToByte(colour.red), ToByte(colour.green), ToByte(colour.blue)};
}

void SetUpSlotCaptions(Script& setup) {
    using Item = SaveLoadSetup::Item;
    constexpr int kSection = static_cast<int>(SetupSection::SaveLoad);
    // In the order of State: normal, focused, pressed, disabled, and disabled with focus. The loop
    // below indexes it up to kCtrlStates, so it needs a colour for each state.
    constexpr std::array kTextColours{kCream, kWhite, kAmber, kFaint, kMist};
    for (int state = 0; state < kCtrlStates; ++state) {
        setup.Setup(kSection, Item::TextColours + state, Argb(kTextColours[state]))
            .Setup(kSection, Item::ThumbnailTints + state, Argb(kWhite))
            .Setup(kSection, Item::ShadowColours + state, Argb({}));
    }
    const Rect& thumbnail = layout::saves::kThumbnail;
    // The captions share a left edge, 12 pixels to the right of the thumbnail, and differ only in
    // item, y and height.
    const auto caption = [&](int item, int y, int height) {
        constexpr int kRegularWeight = 400;
        setup.Setup(kSection, item, thumbnail.right + 12, y, 0, 0, "ＭＳ ゴシック", height,
                    kRegularWeight);
    };
    caption(Item::Number, 16, 20);
    caption(Item::Subtitle, 58, 16);
    caption(Item::Time, 98, 16);
    setup.Setup(kSection, Item::Thumbnail, thumbnail.left, thumbnail.top, thumbnail.Width(),
                thumbnail.Height());
}

void AddSaveAndLoad(InstallFolder& folder) {
    using namespace layout::saves;
    constexpr int kSection = static_cast<int>(SetupSection::SaveLoad);
    using enum SaveLoadSetup::Button;
    using Item = SaveLoadSetup::Item;
    // With fewer names than kPages the rest would be null, and Tab makes a string from each, so
    // the two must change together.
    constexpr std::array<const char*, kPages> kPageNames{"I", "II", "III", "IV", "V"};

    Panel panel;
    panel.Add(Back, layout::kBack, Button("Back"));
    for (int page = 0; page < kPages; ++page) {
        panel.Add(FirstPage + page, Page(page), Tab(kPageNames[page]));
    }
    for (int slot = 0; slot < kSlotsPerPage; ++slot) {
        panel.Add(FirstSlot + slot, Slot(slot), PaintSlot);
    }

    Script setup;
    // Saving and loading differ only in the backdrop and share all controls. The name goes both to
    // the sprite and to the record that refers to it, so the two can't drift apart.
    for (const auto& [item, name, heading] : {std::tuple{Item::SaveBase, "SAVE_B", "Save"},
                                              std::tuple{Item::LoadBase, "LOAD_B", "Load"}}) {
        Canvas base = MenuBase(heading);
        base.Text("The first slot is the quick save", {750, layout::kHeadingMiddle + 4},
                  {16, kMist, Align::Right, true});
        folder.AddSprite(name, base);
        setup.Setup(kSection, item, name);
    }
    setup.Setup(kSection, Item::PagesAndSlots, kPages, kSlotsPerPage);
    SetUpSlotCaptions(setup);
    panel.WriteSetup(setup, SetupSection::SaveLoad, SaveLoadSetup::kControlItems, ButtonCount);
    folder.AddScript("SAVELOAD", setup);
    panel.Write(folder, "SL_P", "SL_C.BMP");
}

}  // namespace

void AddMenus(InstallFolder& folder) {
    AddConfirmation(folder);
    AddOptions(folder);
    AddSaveAndLoad(folder);
}

}  // namespace velmira::sample
