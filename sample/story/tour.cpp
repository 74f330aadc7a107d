/*
 * Writes the chapter in which Wick shows off what the engine can do, one group of commands at a
 * time. AddTour makes a single Stage and hands it to the acts in turn, so the remembered view runs
 * on from one act to the next. The tricks that need an action of their own share one number,
 * kTrick, and free it before it is made again. TakeABow ends the script, so it has to be the last
 * act.
 */
#include "sample/layout.h"
#include "sample/story/stage.h"

namespace velmira::sample {
namespace {

using authoring::Params;
using authoring::To;
using authoring::Var;
using enum Face;
using namespace transition;
using action::ParamsOf;
using transition::Fade;

constexpr int kTrick = FirstFreeAction;

void ShowTransitions(Stage& s) {
    struct Trick {
        const char* patter;
        Params params;
    };
    // Wick's opening line in AddTour promises fourteen, the number of rows here.
    const std::vector<Trick> tricks{
        {"The Cut. Blink and you'll miss it.", Cut(100)},
        {"The Fade, for when nobody is in a hurry.", Fade(1200)},
        {"The Rule: a grey picture says which part goes first.", SoftRule(prop::kSweepRule, 1600)},
        {"The Wipe, in the best shape there is.", StarWipe(1200)},
        {"The Rotate. This is how I arrived.", Rotate(1200)},
        {"The Lens Flare. Stars are born knowing this one.", LensFlare(2000)},
        {"The Twist, or What the Bath Does.", Twist(1500)},
        {"The Bounce. This is how I landed.", Bounce(900, 3, {80, 60})},
        {"The Clap. Mind your fingers.", Clap(1200)},
        {"The Glass. I have already apologised for this.", Glass(2600)},
        {"The Fire. Do not try it in a lighthouse.", Fire(2200)},
        {"The Water, to put out the Fire.", Water(2200)},
        {"The Door. Down has so many of these!", Door(1300)},
        {"And the Blur, for leaving in style.", Blur(1200)},
    };
    // Neighbours differ, and so do the last and the first, so every transition has a change to
    // show. The fifth trick is back at kDawn, since 4 % 4 is 0.
    constexpr std::array kBackdrops{picture::kDawn, picture::kShore, picture::kDusk,
                                    picture::kLampRoom};
    size_t shown = 0;
    for (const auto& [patter, params] : tricks) {
        // Wick is in the view only for the first patter, from AddTour's Show; the views below hold
        // just a backdrop, so the rest is his voice alone.
        s.Wick(Calm, patter);
        s.Show({kBackdrops[shown++ % kBackdrops.size()]}, params);
    }
}

void EndTrick(Stage& s) {
    // A view without the prop is shown first, so that the action isn't freed while the trick is
    // still on the screen.
    s.Show({picture::kNight}, Fade(300));
    s.script().Add(Command::ACTSTOP, kTrick).Add(Command::ACTFREE, kTrick);
}

void ShowStarTricks(Stage& s) {
    constexpr int kStarSlot = 30;
    s.script().Add(Command::IMREAD, kStarSlot, prop::kStar);
    // The action is made first, so that it exists when Place hands it to the layer. The layer's
    // other settings go between Place and Reveal, to be there from the first moment. EndTrick
    // frees the number for the next call.
    const auto perform = [&](const Params& trick, const char* patter) {
        s.StartAction(kTrick, trick);
        s.Compose({picture::kNight});
        s.Place(PropLayer, kStarSlot, {350, 110}, kTrick);
        s.script().Add(Command::LYSIZE, PropLayer, 100, 100).Add(Command::LYANTI, PropLayer, true);
        s.Reveal(Fade(400));
        s.Wick(Calm, patter);
        EndTrick(s);
    };
    perform(ParamsOf(RotationSetup{.period = 3000}),
            "Next, things that keep moving. My cousin will spin...");
    const std::vector<ScrollSetup::Key> lap{
        {100, 200}, {350, 30}, {600, 200}, {350, 280, -300}, {100, 200}};
    perform(ParamsOf(ScrollSetup{.period = 5000, .loop = true, .smooth = true, .keys = lap}),
            "...and fly a lap of the harbour. Show-off.");
    // Both tricks draw from this slot, so it is emptied only after the second has ended.
    s.script().Add(Command::IMFREE, kStarSlot);
}

void ShowWeatherTricks(Stage& s) {
    // Rainfall was made by Stage's constructor, with the 700 drops Wick boasts of. It isn't
    // kTrick, so there is no EndTrick.
    s.Show({.backdrop = picture::kStorm, .raining = true});
    s.StartAmbience(sound::kRain);
    s.Wick(Calm, "I can do rain. Seven hundred drops, all by hand.");
    s.StopAmbience();

    s.StartAction(kTrick, ParamsOf(FireSetup{.baseHeat = 9000, .spanWidth = 420}));
    s.Compose({picture::kShore});
    s.Place(PropLayer, prop::kDriftwood, {200, 46}, kTrick);
    s.Reveal(Fade(600));
    s.Wick(Calm, "A bonfire on the beach, to dry off by.");
    EndTrick(s);

    s.Compose({picture::kNight});
    s.Place(PropLayer, prop::kPoolRim, {});
    s.Reveal(Fade(600));
    // This one moves the whole screen and not a layer, so it starts after Reveal and is attached
    // by SCREENACT.
    s.StartAction(kTrick, ParamsOf(RasterSetup{.fadeIn = 800,
                                               .fadeOut = 800,
                                               .wavePeriod = 1500,
                                               .amplitude = 18,
                                               .mode = RasterSetup::Mode::Both}));
    s.script().Add(Command::SCREENACT, kTrick);
    s.Wick(Calm, "And this is how the town looks from inside a rock pool.");
    s.script().Add(Command::ACTSTOP, kTrick);
    // Gives the 800 of fadeOut time to run before the action is taken off the screen and freed.
    s.Pause(800);
    s.script().Add(Command::SCREENACT, NoAction).Add(Command::ACTFREE, kTrick);
}

void ShowCamera(Stage& s) {
    constexpr int kFrontCamera = 0;
    constexpr struct {
        int x;
        int y;
        int zoom;
    } kPath[]{{400, 300, 0}, {270, 290, 48}, {400, 280, 46}, {540, 240, 50}, {400, 300, 0}};
    s.Compose({picture::kDusk});
    s.script().Add(Command::LYBLEND, BackdropLayer, true).Add(Command::LYANTI, BackdropLayer, true);
    // A star that the camera passes by, and Wick, whom it leaves where he is.
    s.Place(PropLayer, prop::kStar, {420, 150});
    s.script()
        .Add(Command::LYSIZE, PropLayer, 50, 50)
        .Add(Command::LYCOLOR, PropLayer, 220, 255, 255, 255)
        .Add(Command::LYCAMSTATE, PropLayer, true, true, 100, 140);
    // Placed by hand, so the view doesn't know he is there. That keeps his next line from changing
    // a face, which would compose the scene anew without the settings made here.
    s.Place(WickLayer, WickName(Happy), {610, 250});
    s.script()
        .Add(Command::LYSIZE, WickLayer, 180, 200)
        .Add(Command::LYANTI, WickLayer, true)
        .Add(Command::LYCAMSTATE, WickLayer, false, false, 0, 0);
    s.Reveal(Fade(600));
    s.Wick(Calm, "Now hold on to something. I'm going to move your eyes.");
    Params flight{kFrontCamera, 7000};
    // Each point adds four values after the first two, 22 in all. The path ends at the 400, 300
    // and zoom 0 it started from.
    for (const auto& [x, y, zoom] : kPath) flight.insert(flight.end(), {x, y, 0, zoom});
    s.script().CloseWindow().Add(Command::CAMMOVE, flight);
}

void ShowMovie(Stage& s) {
    constexpr int kForEver = -1;
    s.Compose({picture::kLampRoom});
    s.script().Add(Command::LYCOLOR, BackdropLayer, 255, 110, 110, 140);
    // The movie is placed like a picture, by name. Its frame goes one layer up, and 20 further out
    // to the left and the top.
    s.Place(PropLayer, movie::kNightWatch, {200, 70});
    s.Place(PropLayer + 1, prop::kFrame, {180, 50});
    s.script().Add(Command::MOVIELOOP, movie::kNightWatch, kForEver);
    s.Reveal(Fade(600));
    s.Wick(Calm, "A moving picture, in a frame! I watched this one for years.");
    s.script().Add(Command::MOVIERATE, movie::kNightWatch, 250);
    s.Wick(Calm, "Faster...");
    s.script().Add(Command::MOVIEPAUSE, movie::kNightWatch, true);
    s.Wick(Calm, "...and freeze! Don't tell the ferry.");
    s.script()
        .Add(Command::MOVIEPAUSE, movie::kNightWatch, false)
        .Add(Command::MOVIERATE, movie::kNightWatch, 100);
}

void ShowLettering(Stage& s) {
    constexpr int kShadowColour = 1;
    s.Show({.backdrop = picture::kShore, .wick = Resolute});
    s.script()
        .Add(Command::MESFTSIZE, 40)
        .Add(Command::MESFTBLOD, true)
        .Add(Command::MESFTSHADOW, true)
        .Add(Command::MESFTCOLOR, kShadowColour, 185, 80, 47);
    s.Message(NamePlate::Wick, kAmber, "", {"I CAN BE ENORMOUS!", OutCode::ClickWait});
    // These settings last until they are changed, so without this the following texts would be
    // enormous too.
    s.script()
        .Add(Command::MESFTSIZE, layout::window::kLetterSize)
        .Add(Command::MESFTBLOD, false)
        .Add(Command::MESFTSHADOW, false);
    // Takes effect with the next Message, which sends the pointer along; the reset below likewise
    // waits for the message after it.
    s.UsePointer(prop::kCursor);
    s.Message(NamePlate::Wick, kCream, "",
              {"I can twinkle ", OutCode::FirstPicture, " in the middle of a sentence,",
               OutCode::ClickWait, OutCode::NewLine, "wait until you're ready,", OutCode::PageBreak,
               "and turn the page. Have you seen your pointer?", OutCode::ClickWait});
    s.UsePointer(kArrow);
}

// The commands that nobody sees at work: lists, waits, chance, and those that do nothing.
void TakeABow(Stage& s, InstallFolder& folder) {
    constexpr int kList = 0;
    constexpr int kSlot = 1;
    constexpr int kFadeOut = 1;
    constexpr int kPlayback = 2;
    constexpr int kNamedSprite = 40;
    constexpr int kScreenPicture = 0;
    const std::array bows{"Thank you! You've been a wonderful planet.",
                          "Thank you! I'm here every night, weather permitting."};
    authoring::Script& script = s.script();
    script.Add(Command::BGMSTOP, false, 600)
        .Add(Command::BGMWAIT, kFadeOut)
        .Add(Command::SEREAD, kSlot, sound::kChime)
        .Add(Command::SEPLAY, kSlot, 0, false, false)
        .Add(Command::SAVESAM, kNamedSprite, picture::kTitle);
    s.Show({picture::kShore, Happy, Happy}, StarWipe(1000));
    // The chime has to finish before its slot is freed.
    script.Add(Command::SEWAIT, kSlot, kPlayback)
        .Add(Command::SEFREE, kSlot)
        .Add(Command::BGMLIST, kList, music::kHomecoming)
        .Add(Command::BGMPLAY, kList, false, true, 500);
    s.Nell(Happy, "Bravo! Now put the town back the way you found it.");

    // The voice list is made from the prefix BOW, and the number at the end picks the voice, so
    // 0000 and 0001 have to follow the order of bows.
    folder.AddSound(DataSource::Voices, "BOW0000", Babble(Speaker::Wick, bows[0]));
    folder.AddSound(DataSource::Voices, "BOW0001", Babble(Speaker::Wick, bows[1]));
    // One random number, 0 or 1, picks both the voice and the text, so they agree; 0 falls through
    // to the first bow. CMPSTR near the end jumps to the label right behind it, so the script ends
    // the same way whatever it finds.
    script.Add(Command::RANDOM, Counter, 0, 1)
        .Add(Command::VOICELIST, kList, "BOW")
        .Add(Command::VOICEPLAY, kList, Var(Counter), false)
        .If(Var(Counter), "==", 1, "second bow")
        .Say(bows[0], static_cast<int>(NamePlate::Wick))
        .Jump("bowed")
        .Label("second bow")
        .Say(bows[1], static_cast<int>(NamePlate::Wick))
        .Label("bowed")
        .Add(Command::VOICEWAIT)
        .Add(Command::VOICESTOP)
        .Add(Command::SAVESAM, kScreenPicture, 255, 255, 255)
        .Add(Command::BLOGSAVEBEGIN)
        .Add(Command::BLOGSAVEEND)
        .Add(Command::MESTXAREA)
        .Add(Command::FACE)
        .Add(Command::CMPSTR, "Goodnight", "GOODNIGHT", To("curtain"))
        .Label("curtain")
        .End();
}

}  // namespace

void AddTour(InstallFolder& folder) {
    Stage s(folder, chapter::kTour, "Wick's Light Show");
    s.script().Add(Command::SETMESSKIP, false);
    s.Music(music::kHarbour);
    s.Show({.backdrop = picture::kNight, .wick = Happy});
    s.Wick(Happy,
           "Ladies, gentlemen and limpets! For my first trick:\n"
           "fourteen ways of getting from one picture to the next.");
    ShowTransitions(s);
    ShowStarTricks(s);
    ShowWeatherTricks(s);
    ShowCamera(s);
    ShowMovie(s);
    ShowLettering(s);
    TakeABow(s, folder);
    s.Write();
}

}  // namespace velmira::sample
