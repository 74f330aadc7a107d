/*
 * Tests the title menu and the screens around it by running the whole game on generated files and
 * looking at pixels, sounds, errors and saved state. The Menus fixture supplies the title's files
 * and starts the program, and fixtures derived from it add what the option, save, extras and
 * choice screens need. A test usually puts its files and settings first, opens a screen through
 * ShowMenu or Open, acts by mouse or key, and then waits for the screen change to finish before it
 * checks. Pictures are plain coloured patches, so a single pixel tells which of them is on show.
 */
#include <gmock/gmock.h>

#include "authoring/mpeg_writer.h"
#include "game/extras_screen.h"
#include "game/movie_screen.h"
#include "game/option_screen.h"
#include "game/save_load_screen.h"
#include "game/select_screen.h"
#include "game/title_screen.h"
#include "media/bgm_buffer.h"
#include "media/movie_player.h"
#include "media/se_buffer.h"
#include "media/voice_buffer.h"
#include "story.h"
#include "support/listening_host.h"

namespace velmira {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Title = CDIBTitleScreen;
using Options = CDIBOptionScreen;
using Slots = CDIBSaveLoadScreen;
using Extras = ExtrasSetup::Control;

constexpr uint32_t kRed = 0xC00000;
constexpr uint32_t kGreen = 0x00C000;
constexpr uint32_t kBlue = 0x0000C0;
constexpr uint32_t kYellow = 0xC0C000;
constexpr Size kWholeScreen{kScreenWidth, kScreenHeight};
// Blue on the title itself, whose yellow patch starts at (14, 9), so a small picture laid over the
// corner shows here.
constexpr Point kCorner{2, 2};

class Menus : public Story {
protected:
    Menus() {
        PutSprite("TITLE", {{kWholeScreen, kBlue}});
        // The first part alone gets a size and colour of its own; the others are default patches.
        std::vector<Patch> parts(36);
        parts.front() = {{200, 100}, kYellow};
        PutSprite("TITLE_P", parts);
        PutSound("BGM/M01");
        PutScript("START", Script().LoadPoint(0).OpenWindow().Say("begun"));
    }

    // The screens go before the host that they were made on.
    void TearDown() override { Quit(); }

    void ShowMenu() {
        ASSERT_TRUE(StartAndShow([this](Host& mainWindow) {
            // The screen is made on the listener's wrapper and not on the main window itself, so
            // that the tests can ask which system sounds were played.
            ReadSetupFiles(mainWindow);
            return MakeScreen<Title>(mListener.Wrap(mainWindow), nullptr, TitleEntry::FromGame);
        }));
        // This start does not go through the opening, so the title's music is set going by hand.
        // Many tests check that M01 is still playing or has come back.
        host().Music().Read("M01");
        host().Music().Play(0, true);
    }

    void Open(Title::Button button) {
        ShowMenu();
        ClickInMenu(button);
        // Drops the sounds made on the way, so that a test sees the ones it causes itself.
        mListener.TakeSounds();
    }

    void PutMovie(const std::string& name) {
        const auto paint = [](int, std::span<uint32_t> pixels) {
            std::ranges::fill(pixels, kGreen);
        };
        Put("DATA/" + name, authoring::WriteMpeg({{64, 48}, 30, paint}));
    }

    void AwaitMenu() {
        // The order matters: Current<Title>() is asked for only once the title is known to be the
        // screen on show.
        Await([&] { return Shows<Title>() && Current<Title>()->IsMenuShown(); });
    }

    // The ids in that range for which the control exists and says yes.
    std::vector<int> Those(bool (CDIBBaseCtrl::*test)() const, int first, int last) {
        std::vector<int> ids;
        for (int id = first; id <= last; ++id) {
            const CDIBBaseCtrl* ctrl = CurrentScreen()->GetCtrl(id);
            // An id without a control is left out just like one that says no, so a list of ids
            // can't tell the two apart.
            if (ctrl && (ctrl->*test)()) ids.push_back(id);
        }
        return ids;
    }
    std::vector<int> Enabled(int first, int last) {
        return Those(&CDIBBaseCtrl::IsEnable, first, last);
    }
    std::vector<int> Shown(int first, int last) {
        return Those(&CDIBBaseCtrl::IsShow, first, last);
    }
    std::vector<int> Focused() {
        // The range is that of the extras screen, and it is used for the other screens too; ids
        // that they lack are passed over.
        return Those(&CDIBBaseCtrl::IsForcus, 0, Extras::ControlCount - 1);
    }

    ListeningHost mListener;
};

using TitleScreen = Menus;

TEST_F(TitleScreen, OpensWithTheMovieAndTheLogosAndTakesNoInputMeanwhile) {
    PutSprite("TITLE01", {{kWholeScreen, kRed}});
    PutSprite("TITLE02", {{{400, 300}, 0xC000C0}});
    PutMovie("OP.MPG");
    ASSERT_TRUE(Start(GetStartGameScreen));

    EXPECT_LT(FramesUntil([&] { return ShowsColour(kCorner, kGreen); }), 20);
    AwaitScreen<Title>();
    EXPECT_TRUE(ShowsColour(kCorner, kRed));
    EXPECT_TRUE(host().Music().CheckPlaying("M01"));

    // The pointer now rests on a place that will belong to the menu, so a control that took input
    // early would get the focus.
    MoveMouse({623, 375});
    Await([&] { return ShowsColour(kCorner, 0xC000C0); });
    // The second logo is 400 by 300, so this point lies outside it and would still be red if the
    // first logo had not been removed.
    EXPECT_TRUE(ShowsColour({600, 400}, 0))
        << "nothing is left of the first logo around the second";
    Await([&] { return Pixel(kCorner) == kBlue; });
    // The title's blue has no red in it, so any red seen from here on comes from the logo that is
    // going away. Below 0x90 it has clearly faded from its 0xC0.
    RunFor(550);
    EXPECT_GT(RedOf(Pixel(kCorner)), 0) << "half way, the logo is still larger than its place";
    EXPECT_LT(RedOf(Pixel(100, 50)), 0x90);

    Hold(Key::Down);
    RunFrames();
    EXPECT_THAT(Focused(), IsEmpty());
    Release(Key::Down);
    // A click taken by mistake would start a screen change, which the check after the menu has
    // appeared would still find under way.
    Click({623, 375});
    AwaitMenu();
    RunFor(300);
    EXPECT_FALSE(host().Flow().IsChanging());
    // One pixel outside and one inside the corner of the yellow patch: the menu has come to rest
    // in its final place.
    EXPECT_EQ(Pixel(13, 8), kBlue);
    EXPECT_TRUE(ShowsColour({14, 9}, kYellow));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TitleScreen, WithoutEffectsTheOpeningPassesAtOnceEvenWithoutAMovie) {
    SetSetting("NoneEffect", 1);
    ASSERT_TRUE(Start(GetStartGameScreen));
    EXPECT_LT(FramesUntil([&] { return Shows<Title>() && Current<Title>()->IsMenuShown(); }), 35);
}

TEST_F(TitleScreen, RuleImagesShapeTheLogoChanges) {
    PutScript("TITLE",
              Script().Setup(0, 0, "TITLE01", "TITLE", "TITLE02", "LOST", "TITLE", "TITLE"));
    ASSERT_TRUE(Start(GetStartGameScreen));
    // Well over 33 frames pass before the change ends, so the change is not simply dropped.
    EXPECT_GT(FramesUntil([&] { return !host().Flow().IsChanging(); }), 33);
    AwaitMenu();
    // Just one error: the picture without a file is reported, the others load, and the opening
    // still reaches the menu.
    EXPECT_THAT(Errors(), ElementsAre(AllOf(HasSubstr("CDIBOverlap"), HasSubstr("LOST"))));
}

TEST_F(TitleScreen, PlaysTheOpeningAgainAfterTheIdleTimeWhichAVisitDoesNotReset) {
    PutScript("TITLE", Script().Setup(0, 66, 3000));
    ShowMenu();
    // 2400 of the 3000 pass on the menu and another 3000 during the visit. A visit that started
    // the count again would leave all 3000 still to run on return, and the replay would not begin
    // this soon.
    RunFor(2400);
    ClickInMenu(Title::End);
    RunFor(3000);
    ClickInMenu(CDIBConfScreen::No);

    EXPECT_LE(FramesUntil([&] { return host().Flow().IsChanging(); }), 20);
    // The change itself takes its time, so the movie does not cut in at once.
    EXPECT_GT(FramesUntil([&] { return Shows<CDIBMovieScreen>(); }), 66);
    AwaitMenu();
}

TEST_F(TitleScreen, StartsTheStoryInSilenceAndOpensItsWebPages) {
    ShowMenu();
    ClickInMenu(Title::HomePage);
    ClickInMenu(Title::SupportPage);
    EXPECT_THAT(
        desktop().applications.openedPages,
        ElementsAre(testing::MatchesRegex("http://[^/]+/top.html"),
                    EndsWith("/cgi-bin/support_survey.cgi?$errorflag=0&$titleno=KVX-00042")));

    // Set by hand, to show that starting a new story clears what a replay has left behind.
    host().SaveData().State().sceneReplay = true;
    ClickInMenu(Title::Start);
    AwaitClickWait();
    EXPECT_EQ(ShownText(), "begun");
    // The story takes the title's place and does not lie on top of it.
    EXPECT_EQ(host().Flow().GetStackCount(), 0U);
    EXPECT_FALSE(host().Music().IsPlaying() || host().SaveData().State().sceneReplay);
}

TEST_F(TitleScreen, LetsGoOfWhatTheStoryLeftBehind) {
    PutSound("SE/RAIN");
    PutSound("VOICE/LINE", 20);
    Play(Script().OpenWindow().Say("last").End());
    GameState& state = host().SaveData().State();
    state.images[255] = host().Sprites().Read("ITEMS");
    state.effects[3] = host().Effects().Read("RAIN");
    // Looped, so the effect cannot fall silent by running out, and its absence later means that
    // the title let go of it.
    ASSERT_TRUE(host().Effects().Play(state.effects[3], 0, true));
    ASSERT_TRUE(host().Voice().Read("LINE") && host().Voice().Play(0));

    Click(Button::ToTitle);
    Confirm();
    EXPECT_TRUE(Current<Title>()->IsMenuShown());
    EXPECT_FALSE(state.images[255] || state.effects[3] || host().Voice().IsPlaying());
}

TEST_F(Menus, AScreenThatLacksAFileSaysSoAndEndsTheProgram) {
    const struct {
        Title::Button button;
        std::string file;
        const char* screen;
    } cases[] = {
        {Title::Load, "SL_B", "CDIBSaveLoadScreen"},
        {Title::Options, "OPTION_P", "MakeControl()"},
        {Title::Extras, "MUSIC_P", "CDIBOmakeScreen"},
        {Title::End, "CONF01_B", "CDIBConfScreen"},
    };
    // Each round starts the program anew. Files removed in earlier rounds stay missing, which does
    // not matter because each round opens a different screen.
    for (const auto& [button, file, screen] : cases) {
        std::filesystem::remove(installFolder() / "ZGD" / (file + ".ZGD"));
        // Cleared so that the count at the end of the round covers this round's dialogs alone.
        desktop().dialogs.shown.clear();
        Open(button);
        EXPECT_EQ(exitCode(), 0);
        // The report has to name both the file and the place that needed it.
        EXPECT_THAT(Errors(), AllOf(Contains(HasSubstr(file)), Contains(HasSubstr(screen))));
        EXPECT_EQ(desktop().dialogs.shown.size(), Errors().size());
    }
}

// Only the pointer gives a menu's controls the first focus.
TEST_F(Menus, WithThePointerOffEveryControlNoKeyGivesOneTheFocus) {
    ShowMenu();
    for (const bool onOptions : {false, true}) {
        SCOPED_TRACE(onOptions ? "options" : "title");
        MoveMouse(kOffControls);
        mListener.TakeSounds();
        // Enter is among the keys: with nothing in focus it must decide nothing, which the silence
        // and the unchanged screen confirm.
        for (Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Tab, Key::Enter}) {
            Press(key);
            EXPECT_THAT(Focused(), IsEmpty());
        }
        EXPECT_THAT(mListener.TakeSounds(), IsEmpty()) << "no cursor sound, and nothing decided";
        // Done at the end of the first round, so that the second goes through the same keys on the
        // options.
        if (!onOptions) ClickInMenu(Title::Options);
    }
    EXPECT_TRUE(Shows<Options>());
}

using Confirmation = Menus;

TEST_F(Confirmation, LiesOverTheAskersPictureAndEveryCancelIsNo) {
    // Much smaller than the screen, so the title has to show around it, as the yellow at (100, 50)
    // proves.
    PutSprite("CONF01_B", {{{10, 10}, kRed}});
    ShowMenu();
    for (Key key : {Key::Escape, Key::RightButton}) {
        ClickInMenu(Title::End);
        EXPECT_TRUE(ShowsColour(kCorner, kRed));
        EXPECT_TRUE(ShowsColour({100, 50}, kYellow));

        MoveMouse({242, 282});
        // Moving the pointer may have made a cursor sound. Dropping it leaves the one sound of the
        // cancelling key.
        mListener.TakeSounds();
        Press(key);
        AwaitScreen<Title>();
        EXPECT_EQ(Pixel(kCorner), kBlue);
        EXPECT_THAT(mListener.TakeSounds(), ElementsAre(SystemSound::Cancel));
    }

    ClickInMenu(Title::End);
    Confirm();
    EXPECT_EQ(exitCode(), 0);
    EXPECT_THAT(desktop().dialogs.shown, IsEmpty());
}

class OptionScreen : public Menus {
protected:
    // A slider's thumb travels 255 pixels, from 4 pixels into its track.
    OptionScreen() {
        std::vector<Patch> parts(56);
        // Parts 46 to 50 become slider tracks. A width of 262 has room for the 4 pixels before the
        // thumb and its 255 pixels of travel.
        std::fill_n(parts.begin() + 46, 5, Patch{{262, 10}});
        PutSprite("OPTION_P", parts);
        PutScript("OPTION", Script().Setup(2, 2, ""));
        PutSound("SE/TEST");
        PutSound("VOICE/TEST");
    }

    void Slide(Options::Control slider, int value) {
        // A value of 51 is a click 55 pixels right of the control's corner. Reading the corner
        // from the control keeps this right if the layout moves.
        const Point corner = CurrentScreen()->GetCtrl(slider)->GetPos();
        Click({corner.x + 4 + value, corner.y + 2});
        RunFrames();
    }

    int Loudness() {
        // Lets sound made under the new settings come through before the peak is read.
        RunFor(150);
        return SoundPeak();
    }
};

TEST_F(OptionScreen, ChangesTakeEffectAtOnceAndOkKeepsThem) {
    Open(Title::Options);
    // The button of the choice in force is the disabled one, so the ids missing here are the
    // settings that the screen opened with.
    EXPECT_THAT(Enabled(0, 18), ElementsAre(1, 3, 4, 5, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18));
    const int before = Loudness();
    Slide(Options::MusicVolume, 255);
    EXPECT_GT(Loudness(), before);

    // The volumes are set before the sounds are turned off, since turning a kind of sound off
    // disables its other controls.
    Slide(Options::TextSpeed, 0);
    Slide(Options::AutoSpeed, 51);
    Slide(Options::EffectVolume, 102);
    Slide(Options::VoiceVolume, 204);
    for (int id : {Options::FullScreen, Options::SkipAll, Options::MusicOff, Options::EffectsOff,
                   Options::VoicesOff}) {
        ClickInMenu(id);
        RunFor(600);
    }
    // Besides the new choices, 8, 11, 12, 15 and 16 are now missing: the controls that go with the
    // three kinds of sound turned off.
    EXPECT_THAT(Enabled(0, 18), ElementsAre(0, 2, 4, 5, 6, 9, 13, 17, 18));
    EXPECT_EQ(Loudness(), 0);

    ClickInMenu(Options::Ok);
    // The sounds are off but the volumes set earlier are still stored, so turning a sound on again
    // would bring back its level.
    EXPECT_TRUE(Shows<Title>() && host().IsFullScreen());
    EXPECT_EQ(Config(),
              (Configuration{true, SkipMode::All, 0, 51, false, false, false, 255, 102, 204}));
}

TEST_F(OptionScreen, CancelTakesEverythingBack) {
    Open(Title::Options);
    // Measured before the slider is touched, to compare with the level after cancelling. A tenth
    // either way is allowed, as the peak is not the same at every moment.
    const int before = Loudness();
    Slide(Options::MusicVolume, 255);
    ClickInMenu(Options::MusicOff);
    ClickInMenu(Options::FullScreen);
    RunFor(600);

    ClickInMenu(Options::Cancel);
    EXPECT_TRUE(Shows<Title>());
    EXPECT_FALSE(host().IsFullScreen());
    EXPECT_EQ(Config(), Configuration{});
    EXPECT_NEAR(Loudness(), before, before / 10);
    EXPECT_THAT(mListener.TakeSounds(), Contains(SystemSound::Cancel));
}

TEST_F(OptionScreen, TheTestButtonsPlayOnlyTheirSample) {
    Open(Title::Options);
    // With the music playing, the loudness could not tell whether a sample is heard.
    host().Music().Stop(0);
    for (int id : {Options::EffectTest, Options::VoiceTest}) {
        // Lets the last sample run out; the check for silence after it makes sure that what is
        // heard next comes from the button just clicked.
        RunFor(1500);
        ASSERT_EQ(Loudness(), 0);
        ClickInMenu(id);
        EXPECT_GT(Loudness(), 0);
    }
    // The usual sound of a decision would cover the sample, so these buttons must not make it.
    EXPECT_THAT(mListener.TakeSounds(), Not(Contains(SystemSound::Decide)));
}

TEST_F(OptionScreen, TheDisplayButtonsFollowAltEnter) {
    SetSetting("AltAndEnter", 1);
    Open(Title::Options);
    Hold(Key::LeftAlt);
    Press(Key::Enter);
    // The display changed without a click on the screen's own buttons, yet the full screen button
    // is now the one in force.
    EXPECT_THAT(Enabled(0, 1), ElementsAre(Options::WindowMode));
}

class SaveScreen : public Menus {
protected:
    SaveScreen() {
        std::vector<Patch> parts(45);
        // Parts 40 to 44 are as large as a save slot, so that a click and a pixel test anywhere on
        // a slot hit it.
        std::fill_n(parts.begin() + 40, 5, Patch{{380, 44}});
        PutSprite("SL_P", parts);
        // Three pages of four slots, and a thumbnail of 50 by 40 placed at (300, 2) within its
        // slot.
        PutScript("SAVELOAD", Script().Setup(4, 210, 3, 4).Setup(4, 242, 300, 2, 50, 40));
    }

    void OpenForSaving() {
        // The variable is given a value that only a working load can bring back in the later run.
        Play(Script().Set(7, 42).LoadPoint(0).OpenWindow().Say("saved"));
        // A solid block as the subtitle, so that one pixel within it is sure to show the colour of
        // the text.
        host().SaveData().State().subtitle = ToSjis("■");
        host().SaveData().SetThumbnailStyle(thumbnail::Plain{kAlphaMask | kGreen});
        Click(Button::Save);
    }
};

TEST_F(SaveScreen, SavesToTheChosenSlotWhichThenIsTheOnlyOneToLoad) {
    constexpr int kThirdSlot = Slots::FirstSlot + 2;
    // The third slot begins at (18, 191), and 310 and 20 fall within the thumbnail's 300 to 350
    // and 2 to 42.
    constexpr Point kOnThumbnail{18 + 310, 191 + 20};
    constexpr Point kOnSubtitle{18 + 70, 191 + 22};
    OpenForSaving();
    EXPECT_THAT(Shown(0, 25), ElementsAre(0, 1, 2, 3, 6, 7, 8, 9));
    ClickInMenu(Slots::FirstPage + 1);
    // The button of the page on show is disabled, so 2 is missing.
    EXPECT_THAT(Enabled(1, 3), ElementsAre(1, 3));

    ClickInMenu(kThirdSlot);
    ClickInMenu(CDIBConfScreen::No);
    // The second page's third slot is number 1 * 4 + 2 = 6, the same number as in the file name
    // below. After a No it must still be empty.
    EXPECT_FALSE(host().SaveData().GetSubTitle(6));
    EXPECT_TRUE(ShowsColour(kOnSubtitle, 0x808080));
    ClickInMenu(kThirdSlot);
    Confirm();
    RunFrames();
    EXPECT_TRUE(std::filesystem::exists(installFolder() / "SAVE/GAME06.SAV"));
    // Half of the thumbnail's green: 0xC0 becomes 0x60.
    EXPECT_TRUE(ShowsColour(kOnThumbnail, 0x006000));
    EXPECT_TRUE(ShowsColour(kOnSubtitle, 0));
    // The same place on the first page is a different slot and must still show the plain patch.
    ClickInMenu(Slots::FirstPage);
    EXPECT_TRUE(ShowsColour(kOnThumbnail, 0x808080));

    // The program is stopped and started again, so what the load screen shows has to come from the
    // files.
    Quit();
    Open(Title::Load);
    EXPECT_THAT(Enabled(6, 9), IsEmpty());
    ClickInMenu(Slots::FirstPage + 1);
    EXPECT_THAT(Enabled(6, 9), ElementsAre(kThirdSlot));
    ClickInMenu(kThirdSlot);
    Confirm();
    AwaitClickWait();
    EXPECT_EQ(ShownText(), "saved");
    EXPECT_EQ(Variable(7), 42);
    // The loaded story stands alone, with neither the load screen nor the title beneath it.
    EXPECT_EQ(CurrentScreen()->GetParent(), nullptr);
}

TEST_F(SaveScreen, TheFadeBackShowsTheSlotAsItWasAndTheNewSaveAfterIt) {
    constexpr Point kOnThumbnail{18 + 310, 191 + 20};
    OpenForSaving();
    ClickInMenu(Slots::FirstSlot + 2);
    const Point yes = CurrentScreen()->GetCtrl(CDIBConfScreen::Yes)->GetPos();
    // Clicked by hand and without waiting for the change to finish, since the test has to look at
    // its frames one by one.
    Click({yes.x + 2, yes.y + 2});
    // Takes the pointer off the slots, so that a focus gained on the way back cannot change the
    // colour under test.
    MoveMouse(kOffControls);
    Await([&] { return host().Flow().IsChanging(); });

    int frames = 0;
    for (; host().Flow().IsChanging(); ++frames) {
        EXPECT_TRUE(ShowsColour(kOnThumbnail, kPatchColour)) << "frame " << frames;
        RunFrames();
    }
    // At least as many frames as a fade of 300 takes. Without this the loop could pass by never
    // running.
    EXPECT_GE(frames, 300 / kFrameTime);
    EXPECT_TRUE(Shows<Slots>());
    EXPECT_TRUE(ShowsColour(kOnThumbnail, 0x006000));
}

TEST_F(SaveScreen, ASaveThatFailsSaysSo) {
    // Putting a file inside makes GAME00.SAV a folder, so the save file of that name cannot be
    // written.
    Put("SAVE/GAME00.SAV/in the way", {});
    OpenForSaving();
    ClickInMenu(Slots::FirstSlot);
    Confirm();
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("書き込みに失敗")));
    // The player stays on the save screen and can try another slot.
    EXPECT_TRUE(Shows<Slots>());
}

// Of a setup file's jump rows a key tries row 0 alone: a hidden target there stops it, and neither
// a later row nor the row of zeros before a row 2 leads anywhere.
TEST_F(SaveScreen, TheKeysFollowTheFirstJumpRowAlone) {
    constexpr int kFirst = Slots::FirstPage;
    constexpr int kThird = Slots::FirstPage + 2;
    constexpr int kBeyondTheThreePages = Slots::FirstPage + 3;
    const struct {
        // Each pair is a row number and the control that Right leads to in that row.
        std::vector<std::pair<int, int>> rowAndRight;
        int focused;
    } cases[] = {
        {{{2, kThird}}, kFirst},
        {{{0, kBeyondTheThreePages}, {1, kThird}}, kFirst},
        {{{0, kThird}, {1, Slots::Back}}, kThird},
    };
    constexpr int kSection = static_cast<int>(SetupSection::SaveLoad);
    for (const auto& [rows, focused] : cases) {
        Script setup = Script().Setup(kSection, SaveLoadSetup::Item::PagesAndSlots, 3, 4);
        for (const auto& [row, right] : rows) {
            // All the buttons get the same rows, so the outcome does not depend on jumps that some
            // other button might have kept.
            for (int id = 0; id < Slots::ButtonCount; ++id) {
                setup.Setup(kSection, SaveLoadSetup::kControlItems.jumps + id, row, kNoCtrl,
                            kNoCtrl, kNoCtrl, right, kNoCtrl);
            }
        }
        PutScript("SAVELOAD", setup);
        Open(Title::Load);
        const Point corner = CurrentScreen()->GetCtrl(kFirst)->GetPos();
        MoveMouse({corner.x + 2, corner.y + 2});
        // The pointer gives the first focus, without which the key would have nowhere to start
        // from.
        ASSERT_THAT(Focused(), ElementsAre(kFirst));
        Press(Key::Right);
        EXPECT_THAT(Focused(), ElementsAre(focused)) << testing::PrintToString(rows);
    }
}

// These captions are too small to be evicted for their size, and 20 pages of them are more than the
// cache has entries.
TEST_F(Menus, SlotCaptionsNeverUseUpTheSpriteCache) {
    SetSetting("NoneEffect", 1);
    ShowMenu();
    for (int visit = 0; visit < 20; ++visit) {
        ClickInMenu(Title::Load);
        ASSERT_THAT(Errors(), IsEmpty()) << "visit " << visit;
        ClickInMenu(Slots::Back);
    }
    ClickInMenu(Title::Load);
    // An odd turn goes to the second page and an even one to the first, so each click is on the
    // page that is not on show and makes new captions.
    for (int turn = 1; turn <= 20; ++turn) ClickInMenu(Slots::FirstPage + turn % 2);
    ClickInMenu(Slots::Back);
    ClickInMenu(Title::End);
    EXPECT_THAT(Errors(), IsEmpty());
    // The confirmation needs pictures of its own, so its opening shows that there is still room to
    // load them.
    EXPECT_TRUE(Shows<CDIBConfScreen>());
}

class ExtrasScreen : public Menus {
protected:
    static constexpr Point kOnLabel{502, 52};

    ExtrasScreen() {
        PutSprite("OMAKE_P", std::vector<Patch>(85));
        // The two labels differ in colour and width, so a test can tell which one is drawn and
        // whether any of the longer one is left.
        PutSprite("MUSIC_P", {{{40, 10}, kRed}, {{20, 10}, kGreen}});
        PutSprite("CG_B", {{{10, 10}, kRed}});
        PutSprite("SCENE_B", {{{10, 10}, kGreen}});
        for (const char* name : {"CGC01P01_P", "CGC02P01_P", "SCENEC01P01_P", "A", "B", "C"}) {
            PutSprite(name, std::vector<Patch>(50));
        }
        // The one thumbnail sheet in yellow, so that the second page of the second group can be
        // recognised.
        PutSprite("CGC02P02_P", std::vector<Patch>(50, {.colour = kYellow}));
        PutSound("BGM/M02");

        Script pictures;
        // Sixteen unseen entries fill the first page, and the entry with A, B and C becomes the
        // seventeenth, alone on the second page.
        for (int entry = 0; entry < 16; ++entry) pictures.ListPicture(1, {"UNSEEN"});
        PutScript("CGLIST", pictures.ListPicture(1, {"A", "B", "C"}));
        PutScript("SCENELIST", Script().ListScene(0, "FIRST").ListScene(0, "SECOND"));
    }

    // Without hit maps, and with two music titles and one group of scenes.
    void OpenExtras(Script setup = {}) {
        // The caller's records stand before these, and a test relies on that to have its way:
        // AnEmptyMusicListPlaysNothing gives item 1 a count of 0, and the 2 here does not undo it.
        PutScript("OMAKE",
                  setup.Setup(5, 12, "").Setup(5, 22, "").Setup(5, 1, 2, "").Setup(5, 1201, 1));
        Open(Title::Extras);
    }
};

TEST_F(ExtrasScreen, ShowsTheEntriesByModeGroupAndPage) {
    OpenExtras();
    // The first group has no entries, so there are neither page buttons nor thumbnails, just the
    // seven group buttons from 16 to 22.
    EXPECT_THAT(Shown(6, 65), ElementsAre(16, 17, 18, 19, 20, 21, 22));
    ClickInMenu(Extras::FirstGroup + 1);
    // Seventeen entries at sixteen to a page need two pages.
    EXPECT_THAT(Shown(6, 15), ElementsAre(6, 7));
    EXPECT_EQ(Shown(36, 65).size(), 16U);
    ClickInMenu(Extras::FirstPage + 1);
    EXPECT_THAT(Shown(36, 65), ElementsAre(36));
    EXPECT_TRUE(ShowsColour({222, 182}, kYellow));
    // The second thumbnail's place has to be empty again, with the title's blue showing through.
    EXPECT_EQ(Pixel(362, 182), kBlue);

    ClickInMenu(Extras::ModeSwitch);
    EXPECT_TRUE(ShowsColour(kCorner, kGreen));
    // The scenes have one page, one group and two entries.
    EXPECT_THAT(Shown(6, 65), ElementsAre(6, 16, 36, 37));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ExtrasScreen, MissingPicturesLeaveItUsable) {
    std::filesystem::remove(installFolder() / "ZGD/SCENE_B.ZGD");
    // The sheet of the group's first page is missing while that of its second page exists, so
    // turning the page must still work.
    std::filesystem::remove(installFolder() / "ZGD/CGC02P01_P.ZGD");
    OpenExtras();
    ClickInMenu(Extras::ModeSwitch);
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("SCENE_B")));
    ClickInMenu(Extras::FirstGroup + 1);
    ClickInMenu(Extras::FirstPage + 1);
    EXPECT_TRUE(ShowsColour({222, 182}, kYellow));
}

TEST_F(ExtrasScreen, AModeWhoseThumbnailsCantBeMadeStillShowsItsPictureAndPages) {
    std::filesystem::remove(installFolder() / "ZGD/SCENEC01P01_P.ZGD");
    OpenExtras();
    ClickInMenu(Extras::ModeSwitch);
    EXPECT_THAT(Errors(), Contains(HasSubstr("MakeControl()")));
    EXPECT_TRUE(ShowsColour(kCorner, kGreen));
    // The page and group buttons are there, but no id from 36 on, where the thumbnails begin.
    EXPECT_THAT(Shown(6, 65), ElementsAre(6, 16));
}

TEST_F(ExtrasScreen, EachModeShowsTheMusicLabelInItsOwnPlace) {
    constexpr Point kOnSceneLabel{502, 302};
    OpenExtras(Script().Setup(5, 1301, 500, 300));
    // The screen opens on the pictures, so the first switch leads to the scenes and the second
    // back again. Each time the other place must be empty.
    for (const auto& [here, notThere] :
         {std::pair{kOnSceneLabel, kOnLabel}, {kOnLabel, kOnSceneLabel}}) {
        ClickInMenu(Extras::ModeSwitch);
        EXPECT_TRUE(ShowsColour(here, kRed));
        EXPECT_EQ(Pixel(notThere), kBlue);
    }
}

TEST_F(ExtrasScreen, TheViewerGetsOnlyThePicturesThatHaveBeenSeen) {
    PutScript("CGVIEW", Script().OpenWindow().Say("viewing").End());
    OpenExtras(Script().Setup(5, 1500, 0).Setup(5, 1400, "CGVIEW", 10, 11, 12));
    // B stays unseen, in the middle of the entry, so leaving it out has to close a gap.
    host().SaveData().SetCGFlag("A");
    host().SaveData().SetCGFlag("C");
    ClickInMenu(Extras::FirstGroup + 1);
    // The first page holds nothing but unseen entries, so none of its thumbnails can be clicked.
    EXPECT_THAT(Enabled(36, 65), IsEmpty());

    ClickInMenu(Extras::FirstPage + 1);
    ClickInMenu(Extras::FirstThumbnail);
    AwaitClickWait();
    const auto& images = host().SaveData().State().images;
    // A and C move up to the first two places, and nothing is put in the third.
    ASSERT_TRUE(images[0] && images[1] && !images[2]);
    EXPECT_EQ(images[0]->Name() + images[1]->Name(), "AC");
    // Two pictures, the group with index 1, and the entry with index 16, the seventeenth.
    EXPECT_THAT((std::array{Variable(10), Variable(11), Variable(12)}), ElementsAre(2, 1, 16));

    Click(kOffControls);
    AwaitScreen<CDIBOmakeScreen>();
    EXPECT_TRUE(host().Music().CheckPlaying("M01"));
}

TEST_F(ExtrasScreen, TheViewerLearnsWhatToShowOnceItHasReportedTheWholeState) {
    InstallDebugLibrary(DEBUG_RECORDER);
    PutScript("CGVIEW", Script().OpenWindow().Say("viewing").End());
    OpenExtras(Script().Setup(5, 1400, "CGVIEW", 10, 11, 12));
    host().SaveData().SetCGFlag("A");
    host().SaveData().SetCGFlag("C");
    ClickInMenu(Extras::FirstGroup + 1);
    ClickInMenu(Extras::FirstPage + 1);
    // Throws away the calls made so far, so the list below begins with the click.
    TakeDebugCalls();
    ClickInMenu(Extras::FirstThumbnail);

    const std::vector<std::string> calls = TakeDebugCalls();
    // It reports its file once when it is made and once more as it takes over.
    const auto takeOver = std::find(calls.rbegin(), calls.rend(), "File CGVIEW");
    // Counted from the end, this is the number of calls after the last file report. It has to be
    // at least three, or the range below would run past the end of the list.
    ASSERT_GE(takeOver - calls.rbegin(), 3);
    // The base of a reverse iterator points just behind the element found, so the range begins
    // with the first call after the file report.
    EXPECT_THAT(std::vector(takeOver.base(), takeOver.base() + 3),
                ElementsAre("Value 10 2", "Value 11 1", "Value 12 16"));
}

TEST_F(ExtrasScreen, ASeenSceneIsReplayedUntilThePlayerLeavesIt) {
    PutScript("SECOND", Script().OpenWindow().Say("again"));
    OpenExtras(Script().Setup(5, 1500, 0));
    // Only the second scene has been seen, so its thumbnail, 36 + 1, is the one that can be
    // clicked.
    host().SaveData().SetSceneFlag("SECOND");
    ClickInMenu(Extras::ModeSwitch);
    EXPECT_THAT(Enabled(36, 65), ElementsAre(37));

    ClickInMenu(Extras::FirstThumbnail + 1);
    AwaitClickWait();
    EXPECT_EQ(ShownText(), "again");
    EXPECT_FALSE(host().Music().IsPlaying());
    // In a replay this button leads back to the extras and not to the title, and the title's music
    // starts again.
    Click(Button::ToTitle);
    Confirm();
    EXPECT_TRUE(Shows<CDIBOmakeScreen>() && host().Music().CheckPlaying("M01"));
}

TEST_F(ExtrasScreen, ThePlayerStepsThroughTheTitlesAndLeavingRestoresTheMusic) {
    OpenExtras();
    const struct {
        Extras button;
        const char* playing;
        uint32_t label;
    } steps[] = {
        {Extras::MusicPrevious, "M02", kGreen}, {Extras::MusicNext, "M01", kRed},
        {Extras::MusicStop, nullptr, kRed},     {Extras::MusicNext, nullptr, kGreen},
        {Extras::MusicPlay, "M02", kGreen},
    };
    // From the first of two titles, Previous wraps round to M02 and Next wraps back to M01. While
    // the music is stopped, Next changes the label alone, and Play then starts the title that the
    // label names.
    for (const auto& [button, playing, label] : steps) {
        ClickInMenu(button);
        EXPECT_TRUE(playing ? host().Music().CheckPlaying(playing) : !host().Music().IsPlaying());
        EXPECT_THAT(Enabled(2, 3), ElementsAre(playing ? Extras::MusicStop : Extras::MusicPlay));
        EXPECT_TRUE(ShowsColour(kOnLabel, label));
    }
    // The red label reached from 500 to 540 and the green one ends at 520, so a remnant of the red
    // would show at 530.
    EXPECT_EQ(Pixel(530, 52), kBlue) << "nothing is left of the longer label";

    // M02 is playing at this point, so finding M01 on the title means that it was put back.
    Press(Key::Escape);
    AwaitScreen<Title>();
    EXPECT_TRUE(host().Music().CheckPlaying("M01"));
}

TEST_F(ExtrasScreen, MusicThatHasStoppedIsNotTakenForTheTitlePlaying) {
    // OpenExtras can't be used here, because the music has to be stopped between the start and the
    // visit.
    PutScript("OMAKE", Script().Setup(5, 12, "").Setup(5, 22, ""));
    ShowMenu();
    host().Music().Stop(0);
    ClickInMenu(Title::Extras);
    EXPECT_THAT(Enabled(2, 3), ElementsAre(Extras::MusicPlay));

    Press(Key::Escape);
    AwaitScreen<Title>();
    EXPECT_TRUE(host().Music().CheckPlaying("M01"));
}

TEST_F(ExtrasScreen, AnEmptyMusicListPlaysNothing) {
    OpenExtras(Script().Setup(5, 1, 0, ""));
    // With no titles there is nothing to step to, and none of the three buttons may start a sound.
    for (int id : {Extras::MusicNext, Extras::MusicPrevious, Extras::MusicPlay}) ClickInMenu(id);
    EXPECT_FALSE(host().Music().IsPlaying());
    EXPECT_THAT(Enabled(2, 3), ElementsAre(Extras::MusicPlay));
}

class ChoiceScreen : public Menus {
protected:
    // Items stand in a column, and Down leads from each to id 2.
    bool Offer(const std::vector<int>& ids, const std::string& background = "") {
        SelectRecord record{.variable = 5, .background = background};
        for (int id : ids) {
            // The items go into the table from number 10 on, and the number also sets the place:
            // the first lies at y = 200, the next at 220.
            const int number = 10 + static_cast<int>(record.items.size());
            host().SaveData().State().selectItems[number] = {
                "ITEMS", {1, 2, 3, 4, 5}, "", id, {300, 20 * number}, true, {-1, 2, -1, -1, -1}};
            record.items.push_back(number);
        }
        // False if the screen could not be made, which the tests for bad records rely on.
        return PushScreen<CDIBSelectScreen>(*CurrentScreen(), {}, record) && Settle();
    }
};

TEST_F(ChoiceScreen, StoresTheChosenIdOrMinusOneWhenCancelled) {
    PutSprite("FRAME", {{{10, 10}, kRed}});
    ShowMenu();
    Offer({0, 1, 2}, "FRAME");
    EXPECT_TRUE(ShowsColour(kCorner, kRed));
    // On the first item, which the pointer gives the focus.
    MoveMouse({302, 202});
    // The first Down leads to id 2, and the second leads from there to 2 again, so Enter stores 2.
    for (Key key : {Key::Down, Key::Down, Key::Enter}) Press(key);
    AwaitScreen<Title>();
    EXPECT_EQ(Variable(5), 2);

    Offer({0, 1});
    // Without a background of its own, the choice lies over the picture of the screen that asked.
    EXPECT_EQ(Pixel(kCorner), kBlue);
    mListener.TakeSounds();
    Press(Key::Escape);
    AwaitScreen<Title>();
    EXPECT_EQ(Variable(5), -1);
    EXPECT_THAT(mListener.TakeSounds(), IsEmpty());
}

TEST_F(ChoiceScreen, OnlyIdsBelowTheCountAnswerAndTheRecordMustFitTheGameState) {
    ShowMenu();
    // Three items make 0 to 2 the ids that answer, so clicks on 7 and -3 leave the screen as it
    // is.
    Offer({7, -3, 1});
    ClickInMenu(7);
    ClickInMenu(-3);
    EXPECT_TRUE(Shows<CDIBSelectScreen>());
    ClickInMenu(1);
    EXPECT_EQ(Variable(5), 1);

    EXPECT_FALSE(Offer({}));
    // Each record is one past the end of its table: the variable in the first, the item in the
    // second.
    for (const SelectRecord& outside : {SelectRecord{.variable = kVariables, .items = {10}},
                                        SelectRecord{.variable = 5, .items = {kTableSize}}}) {
        EXPECT_FALSE(PushScreen<CDIBSelectScreen>(*CurrentScreen(), {}, outside));
    }
    // One error for each of the three refusals: the empty offer and the two records.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("CDIBSelectScreen"), HasSubstr("CDIBSelectScreen"),
                                      HasSubstr("CDIBSelectScreen")));
}

using MovieScreen = Menus;

TEST_F(MovieScreen, IsSkippedOnlyWhenAllowedAndFadesOutFromItsLastFrame) {
    PutMovie("CLIP.MPG");
    PutSound("BGM/AFTER");
    ShowMenu();
    for (const auto& [skippable, music] : {std::pair{true, ""}, {false, "AFTER"}}) {
        PushScreen<CDIBMovieScreen>(*CurrentScreen(), {},
                                    MovieRecord{"CLIP.MPG", true, skippable, music});
        // The movie has to be under way before the key is pressed, or the test would not show a
        // skip.
        RunFor(300);
        Press(Key::Escape);
        RunFrames();
        EXPECT_EQ(host().Movie().IsPlaying(), !skippable);

        Await([&] { return host().Flow().IsChanging(); });
        // Still green while the change runs, so the fade starts from the movie's picture and not
        // from an empty screen.
        EXPECT_TRUE(ShowsColour({400, 300}, kGreen));
        AwaitScreen<Title>();
        // The first record names no music and the title's M01 plays on; the second names AFTER,
        // which takes over.
        EXPECT_TRUE(host().Music().CheckPlaying(skippable ? "M01" : "AFTER"));
    }
}

}  // namespace
}  // namespace velmira
