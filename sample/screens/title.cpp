/*
 * Writes the title screen: two pictures with an epigraph, the menu backdrop, and a panel with the
 * logo, the menu entries and two web buttons. The backdrop is painted first, because each button's
 * picture includes the piece of it that lies behind the button. The panel is filled in steps: the
 * menu before WriteSetup, the web buttons after it, and Write comes last to cover both.
 */
#include "game/menu_setup.h"
#include "sample/art/pictures.h"
#include "sample/art/scenery.h"
#include "sample/layout.h"
#include "sample/names.h"
#include "sample/screens/panel.h"

namespace velmira::sample {
namespace {

constexpr int kSection = static_cast<int>(SetupSection::Title);
using Item = TitleSetup::Item;

Look MenuEntry(const std::string& label) {
    return [=](Canvas& canvas, State state) {
        const double middle = Middle(canvas).y;
        if (IsLit(state)) {
            const Colour band = state == State::Pressed ? kAmber.Faded(0.5) : kNight.Faded(0.75);
            canvas.Fill(Rim(canvas, 1, middle - 1),
                        Paint::Across(0, canvas.width(), {band, band, band.Faded(0)}));
        }
        canvas.Fill(Shape::Sparkle(20, middle, IsLit(state) ? 10 : 4), kAmber);
        // Two passes: a shadow one pixel down and to the right, then the label over it.
        for (const auto& [drop, colour] :
             {std::pair{1.0, kNight}, std::pair{0.0, IsLit(state) ? kAmber : kCream}}) {
            canvas.Text(label, {40 + drop, middle + drop},
                        {.size = 25, .colour = colour, .align = Align::Left});
        }
    };
}

Canvas MenuBackdrop() {
    Canvas canvas;
    canvas.Draw(Picture(picture::kTitle));
    const Colour deep = Mix(kIndigo, kPlum, 0.45);
    // Limits the wash to the sea for as long as this object lives, so it needs a name: an unnamed
    // one would end before the next line.
    const auto sea = canvas.Inside(Shape::Box(0, kHorizon, kScreenWidth, kScreenHeight));
    canvas.Wash(Paint::Across(0, 470, {deep.Faded(0.9), deep.Faded(0.72), deep.Faded(0)}));
    return canvas;
}

Canvas Epigraph(const std::string& text) {
    Canvas canvas;
    PaintSky(canvas, kClearNight, kScreenHeight * 2);
    canvas.Text(text, {400, 280}, {.size = 30, .italic = true});
    PaintFlourish(canvas, {400, 322.5}, 150);
    return canvas;
}

}  // namespace

void AddTitleScreen(InstallFolder& folder) {
    using namespace layout::title;
    using enum TitleSetup::Button;
    // Over keeps only a reference to this canvas, so it has to live until the last panel.Add has
    // painted its pictures.
    const Canvas backdrop = MenuBackdrop();
    folder.AddSprite("TITLE01", Epigraph("A small story"));
    folder.AddSprite("TITLE02", Epigraph("for a dark night"));
    folder.AddSprite("TITLE_B", backdrop);

    // The engine expects the logo first, and the web buttons' pictures right after the menu's.
    Panel panel;
    panel.AddPart(Logo());
    for (const auto& [id, area, label] : {std::tuple{Start, kStart, "Start"},
                                          {Load, kLoad, "Load"},
                                          {Options, kOptions, "Options"},
                                          {Extras, kExtras, "Extras"},
                                          {End, kQuit, "Quit"}}) {
        panel.Add(id, area, Over(backdrop, area, MenuEntry(label)));
    }

    // The web buttons have no jump rows, so the arrow keys must not lead to them.
    authoring::Script setup;
    // HomePage serves as the count here, so only the ids below it get setup records.
    panel.WriteSetup(setup, SetupSection::Title, TitleSetup::kControlItems, HomePage);
    panel.Add(HomePage, kHomePage, Over(backdrop, kHomePage, Button("Home page")));
    panel.Add(SupportPage, kSupport, Over(backdrop, kSupport, Button("Support")));

    setup.Setup(kSection, Item::Pictures, "TITLE01", "", "TITLE02", "", "TITLE_B", prop::kMistRule)
        .Setup(kSection, Item::Logo, kLogo.left, kLogo.top, 60, 24, 900)
        .Setup(kSection, Item::ExtrasFade, 300)
        .Setup(kSection, Item::OptionsFade, 300);
    folder.AddScript("TITLE", setup);
    // Comes after the web buttons, which have no setup records but need their pictures in the
    // sheet and their areas in the hit map.
    panel.Write(folder, "TITLE_P", "TITLE_C.BMP");
}

}  // namespace velmira::sample
