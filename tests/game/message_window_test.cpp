/*
 * Scripts are played through the story rig and the message window is judged by its outcome: the
 * text shown, pixel colours, button states, script variables, read flags and reported errors. A
 * test builds a script, starts it with Begin or Play, drives clicks, keys and frames, and then
 * checks what is on show. Tests that need a setting or mode in force from the first character use
 * Begin, change it and only then wait for the message; those using Play go on from the first click
 * wait. Time passes in frames of 30 ms, so many expectations are exact frame counts.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "game/option_screen.h"
#include "game/save_load_screen.h"
#include "media/bgm_buffer.h"
#include "media/voice_buffer.h"
#include "screens/controls/check_ctrl.h"
#include "story.h"

namespace velmira {
namespace {

using enum Command;
using enum OutCode;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kSection = 3;
// For runs that only switch the backlog on or clear the page and so have no message to mark as
// read.
constexpr int kNoNumber = -1;

class MessageWindow : public Story {
protected:
    static Script Opened() { return Script().OpenWindow(); }
    // Pages that went by before this mark stay out of the backlog, so it comes before the first
    // text a test wants to look back at.
    static Script Recording() { return Opened().Add(MESRUN, kNoNumber, Mark::BacklogOn); }

    // Three items, the second of them disabled, into variable 5.
    static Script& Offer(Script&& script) {
        // -9 is none of the item numbers 0 to 2, so a variable 5 that still holds it shows that no
        // answer was taken. The result refers to the script passed in: a temporary must be used up
        // within the same statement, and a chain ending in Add needs std::move to bind here.
        return script.Set(5, -9)
            .Add(SELMAKE, 0, 1, 100, 100, 1, 2, 3, 4, 5)
            .Add(SELMAKE, 1, 0, 100, 200, 1, 2, 3, 4, 5)
            .Add(SELMAKE, 2, 1, 200, 300, 1, 2, 3, 4, 5)
            .Add(SELRUN, 5, 3, "ITEMS", "");
    }

    // The answers are controls of the window itself, numbered on from its last button: item 2 is
    // ButtonCount + 2.
    void Choose(int item) { Click(Window(), Button::ButtonCount + item); }
    bool IsChecked(Button box) { return Window().GetCtrl<CDIBCheckCtrl>(box)->GetCheck(); }
    bool IsRead(int message) { return host().SaveData().CheckKidokuFlag(message); }

    // Counts the frames run until the whole text matches; a part of it typed so far does not end
    // the count.
    int FramesUntilText(const std::string& text) {
        return FramesUntil([&] { return ShownText() == text; });
    }
};

TEST_F(MessageWindow, TypesAtTheConfiguredSpeed) {
    const std::pair<int, std::vector<size_t>> cases[] = {
        {0, {0, 0, 0, 0, 1, 1, 1, 2}},
        {128, {0, 1, 3, 4, 6, 7, 9, 10}},
        {255, {10, 10}},
    };
    // Each length is checked before the next frame runs, so the first one is what shows as the
    // message starts. At speed 0 the first character takes four frames and the second three more;
    // at 255 all ten are there at once.
    for (const auto& [speed, lengths] : cases) {
        Begin(Opened().Say("0123456789"));
        Config().textSpeed = speed;
        AwaitMessage();
        for (const size_t length : lengths) {
            EXPECT_EQ(ShownText().size(), length) << "at speed " << speed;
            RunFrames();
        }
    }
}

TEST_F(MessageWindow, OneClickFinishesTheRunAndAnotherReadsOn) {
    Begin(Opened().Say("a message that takes a while").Say("next"));
    Config().textSpeed = 0;
    AwaitMessage();

    // At speed 0 one character is out by now. Had the button's click reached the text too, the
    // whole message would show.
    Click(Button::Voice);
    EXPECT_EQ(ShownText(), "a") << "a click on a button is not meant for the text";
    Press(Key::Enter);
    // Three seconds without input show that Enter only finished the typing: the message stays, and
    // it counts as read only once the reader has gone on.
    RunFor(3000);
    EXPECT_EQ(ShownText(), "a message that takes a while");
    EXPECT_FALSE(IsRead(0));

    ReadOn();
    EXPECT_EQ(ShownText(), "next");
    EXPECT_TRUE(IsRead(0));
}

TEST_F(MessageWindow, AClickNeverPassesTextThatItHasJustUncovered) {
    Begin(Opened().Add(MESRUN, 0, "a", ClickWait, "b", ClickWait).Say("next"));
    Config().textSpeed = 255;
    AwaitClickWait();
    // At speed 255 "b" is complete as soon as it is uncovered, so a click handled twice would run
    // through its wait and show "next".
    ReadOn();
    EXPECT_EQ(ShownText(), "ab");
}

TEST_F(MessageWindow, DrawsTextPlateAndWaitCursorInTheirPlaces) {
    PutSprite("FONT", {{{8, 8}, 0x000000}, {{8, 8}, 0xFFFFFF}});
    Play(Opened()
             .Say("■", 1)
             .Add(MESFTCOLOR, 0, 256, 255, 0)
             .Add(MESFTSIZE, 30)
             .Add(MESNAME, -5)
             .Add(MESRUN, 1, ClearPage, NewLine, "　", 101, ClickWait)
             .Add(MESFTCOLOR, 1, 255, 0, 0)
             .Add(MESFTSHADOW, 1)
             .Say("■"));
    const Rect square = InkBounds();
    // The window stands at 15, 469 and its text begins 8, 8 inside, so the first cell starts at
    // 23, 477 and, at size 24, ends at 47, 501. The ranges leave room for the margin a font keeps
    // around the square.
    EXPECT_TRUE((Rect{23, 477, 28, 482}).Contains({square.left, square.top}));
    EXPECT_TRUE((Rect{43, 497, 48, 502}).Contains({square.right, square.bottom}));
    EXPECT_TRUE(ShowsColour(kOnFrame, kFrameColour));
    EXPECT_TRUE(ShowsColour(kOnPlate, kPlateColours[1]));

    EXPECT_TRUE(ShowsColour({663, 563}, kWaitCursorColour));
    RunFor(450);
    // The cursor is animated: after 450 ms it covers a pixel that shows the bare frame again 510
    // ms later.
    EXPECT_TRUE(ShowsColour({659, 559}, kWaitCursorColour));
    RunFor(510);
    EXPECT_TRUE(ShowsColour({659, 559}, kFrameColour));

    ReadOn();
    EXPECT_TRUE(InkBounds().IsEmpty());
    // The 8 by 8 picture is stretched to the character size of 30: from 55 to 85 across and from
    // 512 to 542 down.
    EXPECT_EQ(InkBounds(0x00FF00), (Rect{15 + 40, 469 + 43, 15 + 70, 469 + 73}));
    EXPECT_TRUE(ShowsColour(kOnPlate, 0));

    ReadOn();
    // The red shadow reaches two pixels further right than the green text it belongs to.
    EXPECT_EQ(InkBounds(0xFF0000).right, InkBounds(0x00FF00).right + 2);
}

TEST_F(MessageWindow, AFullPageWaitsAndThenScrollsAwayEvenWhenSkipping) {
    Play(Opened().Add(MESRUN, 0, "a", NewLine, NewLine, "■", NewLine, "b", ClickWait));
    const Rect before = InkBounds();

    Hold(Key::Ctrl);
    RunFrames(11);
    // The expected shift is that of 300 ms in a turn of 1000 ms: 109 * 300 / 1000 is 32 pixels in
    // whole numbers. Holding Ctrl does not shorten the turn, and "b" comes only at frame 38.
    EXPECT_EQ(InkBounds().bottom, before.bottom - 109 * 300 / 1000);
    EXPECT_EQ(11 + FramesUntilText("b"), 38);
}

// The page comes back only for a look at the backlog that ends just as the page has gone, and the
// next frame clears it.
TEST_F(MessageWindow, APageThatHasScrolledAwayComesBackWholeAfterALookAtTheBacklog) {
    Play(Recording().Add(MESRUN, 0, "page", PageBreak, "next", ClickWait));
    const Rect page = InkBounds();
    ASSERT_FALSE(page.IsEmpty());

    // The click starts the turn, its last frame scrolls once; at 30 ms a frame the 34th frame after
    // it reaches 1000 ms and the 35th ends the turn.
    Click(kOffControls);
    RunFrames(34);
    EXPECT_TRUE(InkBounds().IsEmpty());
    TurnWheel(1);
    EXPECT_EQ(ShownText(), "page");

    // A held button ends the look within a single frame, which leaves the returned page on show
    // long enough to be compared before the next frame clears it.
    Hold(Key::LeftButton);
    RunFrames();
    EXPECT_FALSE(Window().IsViewingBacklog());
    EXPECT_EQ(InkBounds(), page);
    Release(Key::LeftButton);
    RunFrames();
    EXPECT_TRUE(InkBounds().IsEmpty());
    EXPECT_EQ(ShownText(), "");
}

TEST_F(MessageWindow, ALookAtTheBacklogDuringAPageTurnShowsTheWholePage) {
    Play(Recording().Add(MESRUN, 0, "page", PageBreak, "next", ClickWait));
    const Rect page = InkBounds();
    Click(kOffControls);
    RunFrames(10);
    // The turn must really be under way, or the comparison with the unmoved page below would prove
    // nothing.
    ASSERT_LT(InkBounds().bottom, page.bottom);

    TurnWheel(1);
    ASSERT_EQ(ShownText(), "page");
    EXPECT_EQ(InkBounds(0xBFBFBF), page);
}

TEST_F(MessageWindow, AVeryLongMessageLosesNoTextAndSkipsMeaninglessCodes) {
    const std::string text(2000, 'x');
    // The codes 5, 9, 12 and 99 are neither text nor a command to the run, so they must leave no
    // character behind and not stop it. The tiny size lets 2000 characters stand on one page.
    Play(Recording().Add(MESFTSIZE, 2).Add(MESRUN, 0, 5, 9, text, 12, 99, ClickWait).Say("next"));
    EXPECT_EQ(ShownText(), text);
    ReadOn();
    TurnWheel(1);
    EXPECT_EQ(ShownText(), text);
}

TEST_F(MessageWindow, AbsurdCharacterSizesAreSurvived) {
    for (const int size : {INT_MIN, -24, 0, 700, INT_MAX}) {
        Begin(Opened().Add(MESFTSIZE, size).Say("あ").Set(1, 1));
        // Ctrl carries the script past the click wait; variable 1 is set behind the message, so
        // reaching it shows that the size did not stall the run.
        Hold(Key::Ctrl);
        Await([&] { return Variable(1) == 1; });
        Release(Key::Ctrl);
    }
}

// Without the picture glyphs a glyph's cell stays empty: its bytes as text would be a control
// character and, for glyph 65, the letter "A".
TEST_F(MessageWindow, APictureGlyphWithoutItsPictureLeavesItsCellEmpty) {
    constexpr int kPictureOfA = 99 + 'A';
    Play(Opened().Add(MESRUN, 0, ClearPage, "a", kPictureOfA, ClickWait));
    const Rect ink = InkBounds();
    ASSERT_FALSE(ink.IsEmpty());
    // A glyph drawn in the second cell would stretch the ink beyond the width of one character.
    EXPECT_LT(ink.Width(), MesWndSetup().characterSize) << "only the \"a\" is drawn";
}

TEST_F(MessageWindow, SlidesOpenAndShutAndAlwaysOpensEmpty) {
    // Opening an open window and closing a closed one must let the script run on, which variable 1
    // shows.
    Begin(Opened().OpenWindow().Say("text", 0).CloseWindow().CloseWindow().Set(1, 1).OpenWindow());
    RunFrames(10);
    EXPECT_EQ(Window().GetCtrl(Button::Skip)->GetPos(), (Point{701, 493 + 80}));
    // Two neighbouring rows pin the frame's top edge: row 79 is still empty and row 80 is
    // coloured, so the frame is exactly 80 pixels below its place, like the Skip button.
    EXPECT_TRUE(ShowsColour({18, 469 + 79}, 0));
    EXPECT_TRUE(ShowsColour({18, 469 + 80}, 0x060913)) << "a fifth of the frame's colour";
    EXPECT_EQ(10 + FramesUntil([&] { return Window().IsBusy(); }), 20);

    AwaitClickWait();
    Click(kOffControls);
    Await([&] { return Variable(1) == 1; });
    EXPECT_THAT(Picture(), testing::Each(0U));

    // Enter cuts the second opening short. The window is at once in place in full colour, and the
    // text from before the closing is not in it.
    Press(Key::Enter);
    EXPECT_FALSE(Window().IsMoveOpenClose());
    EXPECT_TRUE(ShowsColour(kOnFrame, kFrameColour));
    EXPECT_TRUE(ShowsColour(kOnPlate, 0));
    EXPECT_TRUE(InkBounds().IsEmpty());
}

TEST_F(MessageWindow, AnyOpeningTimeEndsWithTheWindowInPlace) {
    // Times of 0, 1 and 3 ms pass within a single frame, and 61 ms runs just into the third, so no
    // frame falls exactly on the end. The page break puts a turn behind the opening, and "b" must
    // still arrive.
    for (const int time : {0, 1, 3, 61}) {
        PutScript("MESWND", Script().Setup(kSection, 90, time).Setup(kSection, 91, time));
        Play(Opened().Add(MESRUN, 0, "a", PageBreak, "b", ClickWait));
        ReadOn();
        EXPECT_EQ(ShownText(), "b");
        EXPECT_TRUE(ShowsColour({15, 469}, kFrameColour)) << time;
    }
}

TEST_F(MessageWindow, HiddenItShowsNothingAndHoldsTheText) {
    Begin(Script().Add(CURSOR, 1, 0x7F02).Add(CURSOR, 2, 0x7F8A).OpenWindow().Say("0123456789", 0));
    Await([&] { return ShownText() == "012"; });
    const CursorId typing = desktop().cursors.Shown();

    Press(Key::Escape);
    // A hidden window takes no clicks: Skip must stay off, which is checked once the window is
    // back, and typing must rest at "012".
    Click(Button::Skip);
    EXPECT_THAT(Picture(), testing::Each(0U));
    EXPECT_EQ(ShownText(), "012");
    const CursorId hidden = desktop().cursors.Shown();

    Click(kOffControls, Key::RightButton);
    AwaitClickWait();
    RunFrames();
    EXPECT_FALSE(Window().IsSkipMode());
    EXPECT_TRUE(ShowsColour(kOnFrame, kFrameColour));
    // A set holds equal values once, so a size of 3 means that typing, hiding and waiting each
    // have a cursor of their own.
    EXPECT_EQ(std::set({typing, hidden, desktop().cursors.Shown()}).size(), 3U);
}

TEST_F(MessageWindow, SkipStopsAtUnreadTextUnlessToldOtherwiseButCtrlNever) {
    Play(Opened().Say("read").Say("read too").Say("new").Say("newer").Say("newest").Set(1, 1));
    // Flags 0 and 1 belong to the first two messages, so skipping runs through both and stops at
    // the third.
    host().SaveData().SetKidokuFlag(0);
    host().SaveData().SetKidokuFlag(1);
    Click(Button::Skip);
    RunFor(1000);
    EXPECT_EQ(ShownText(), "new");

    Press(Key::Ctrl);
    RunFor(1000);
    EXPECT_EQ(ShownText(), "newer");

    // Skip mode is still on while it waits at "newer", so the new setting takes effect without
    // another click and runs to the end of the script.
    Config().skipMode = SkipMode::All;
    RunFrames(3);
    EXPECT_EQ(Variable(1), 1);
}

TEST_F(MessageWindow, ShiftPassesOnlyWhatHasBeenRead) {
    Play(Opened().Say("read").Say("new").Say("newer"));
    host().SaveData().SetKidokuFlag(0);
    Hold(Key::Shift);
    RunFor(1000);
    EXPECT_EQ(ShownText(), "new");
}

// The page and the plate go with the closing; the reader still looks back until they read on.
TEST_F(MessageWindow, AClosingEmptiesALookAtTheBacklogAndLeavesItOpen) {
    Begin(Recording()
              .Add(MESNAME, 1)
              .Add(MESRUN, 0, "earlier", ClearPage)
              .Add(ATIMES, 3000)
              .Add(AWAIT, 0, 0, 0, 0, 0, 0)
              .CloseWindow()
              .OpenWindow()
              .Say("later"));
    RunFor(2000);
    Click(Button::BacklogPrevious);
    ASSERT_EQ(ShownText(), "earlier");
    ASSERT_TRUE(ShowsColour(kOnPlate, 0x008F00));

    AwaitMessage();
    RunFor(1000);
    EXPECT_TRUE(Window().IsViewingBacklog());
    EXPECT_EQ(ShownText(), "");
    EXPECT_TRUE(ShowsColour(kOnPlate, 0));
    EXPECT_TRUE(IsEnabled(Button::BacklogNext));

    Click(kOffControls);
    AwaitClickWait();
    EXPECT_FALSE(Window().IsViewingBacklog());
    EXPECT_EQ(ShownText(), "later");
}

// The voice button belongs to the message, even while a page of the backlog is on show, until the
// buttons are next set for the page.
TEST_F(MessageWindow, AMessageStartedDuringALookAtTheBacklogLightsTheVoiceButtonForItsOwnVoice) {
    // The two rows mirror each other. A button left as the page on show had set it would fail in
    // both, once for staying dark and once for staying lit.
    const std::pair<const char*, const char*> cases[] = {{"", "V1"}, {"V1", ""}};
    for (const auto& [earlier, later] : cases) {
        Play(Recording()
                 .Say("earlier", 0, earlier)
                 .Add(MESRUN, kNoNumber, ClearPage)
                 .Add(ATIMES, 3000)
                 .Add(AWAIT, 0, 0, 0, 0, 0, 0)
                 .Say("later", 0, later));
        Click(kOffControls);
        RunFor(300);
        Click(Button::BacklogPrevious);
        ASSERT_EQ(ShownText(), "earlier");
        ASSERT_EQ(IsEnabled(Button::Voice), *earlier != 0);

        AwaitMessage();
        EXPECT_TRUE(Window().IsViewingBacklog());
        EXPECT_EQ(IsEnabled(Button::Voice), *later != 0) << "later voice '" << later << "'";

        // A step back from the oldest page goes nowhere, but sets the buttons for the page.
        TurnWheel(1);
        EXPECT_EQ(IsEnabled(Button::Voice), *earlier != 0) << "earlier voice '" << earlier << "'";
    }
}

TEST_F(MessageWindow, AnOpeningKeepsWhatWasSaidWhileTheWindowWasClosed) {
    // Text is emptied by a closing, not by an opening. No closing runs here, so both the text and
    // plate 2 have to be there when the window opens.
    Begin(Script().Say("said", 2).OpenWindow().Set(1, 1));
    AwaitClickWait();
    Click(kOffControls);
    Await([&] { return Variable(1) == 1; });
    EXPECT_EQ(ShownText(), "said");
    EXPECT_TRUE(ShowsColour(kOnPlate, kPlateColours[2]));
}

TEST_F(MessageWindow, SkipAndAutoExcludeEachOtherAndEscapeEndsThem) {
    Play(Opened().Add(SETMESSKIP, 1).Say("text"));
    EXPECT_TRUE(IsChecked(Button::Skip));
    Click(Button::Auto);
    EXPECT_TRUE(Window().IsAutoMode());
    EXPECT_FALSE(Window().IsSkipMode() || IsChecked(Button::Skip));
    // Escape ends the running mode first and leaves the window on show; only without a mode or a
    // look at the backlog does it hide the window.
    Press(Key::Escape);
    EXPECT_FALSE(Window().IsAutoMode() || IsChecked(Button::Auto));

    Click(Button::Auto);
    Click(Button::Skip);
    EXPECT_FALSE(Window().IsAutoMode());
    Press(Key::Escape);
    EXPECT_FALSE(Window().IsSkipMode());
    EXPECT_TRUE(Window().IsShown());
}

TEST_F(MessageWindow, AutoModeWaitsByTheLengthOfTheText) {
    const struct {
        int speed;
        size_t characters;
        int milliseconds;
    } cases[] = {{128, 29, 2000}, {128, 101, 5080}, {0, 120, 8000}};
    for (const auto& [speed, characters, milliseconds] : cases) {
        Begin(Opened().Say(std::string(characters, 'x')));
        Config().autoSpeed = speed;
        Window().SetMesAuto(true);
        AwaitMessage();
        // The wait ends on the first frame at or after the time, so the count is rounded up: 2000
        // ms take 67 frames, 5080 ms take 170 and 8000 ms take 267.
        EXPECT_EQ(FramesUntil([&] { return !Window().IsBusy(); }),
                  (milliseconds + kFrameTime - 1) / kFrameTime);
    }
}

TEST_F(MessageWindow, TheBacklogShowsEarlierPagesDimmedWithTheirSpeakers) {
    PutSound("VOICE/V1");
    Play(Opened()
             .Say("unrecorded")
             .Add(MESRUN, kNoNumber, Mark::BacklogOn)
             .Say("■", 1, "V1")
             .Say("second", 2)
             .Say("now", 0));
    ReadOn();
    // The only earlier page went by before recording began, so there is nothing to go back to.
    EXPECT_FALSE(IsEnabled(Button::BacklogPrevious));
    ReadOn();
    ReadOn();
    const Rect current = InkBounds();

    TurnWheel(1);
    EXPECT_EQ(ShownText(), "second");
    EXPECT_FALSE(IsEnabled(Button::Voice));
    Click(Button::BacklogPrevious);
    // "■" is the oldest page, so this further step must leave it on show.
    TurnWheel(1);
    EXPECT_EQ(ShownText(), "■");
    EXPECT_FALSE(IsEnabled(Button::BacklogPrevious));
    // The middle of the square's cell: 23 + 12 across and 477 + 12 down.
    EXPECT_TRUE(ShowsColour({35, 489}, 0xBFBFBF));
    EXPECT_TRUE(ShowsColour(kOnPlate, 0x008F00));
    Click(Button::Voice);
    EXPECT_EQ(host().Voice().GetName(), "V1");

    Click(Button::BacklogNext);
    EXPECT_EQ(ShownText(), "second");
    // A click during a look only ends it; the message on show is not passed by the same click.
    Click(kOffControls);
    EXPECT_EQ(ShownText(), "now");
    EXPECT_EQ(InkBounds(), current);
    EXPECT_TRUE(ShowsColour(kOnPlate, kPlateColours[0]));

    TurnWheel(1);
    // Turning by 1 goes to an older page and by -1 to a newer one: "now", "second", "■" and back
    // to "second".
    TurnWheel(1);
    TurnWheel(-1);
    EXPECT_EQ(ShownText(), "second");
    Press(Key::Escape);
    EXPECT_EQ(ShownText(), "now");
    EXPECT_TRUE(Window().IsShown());
}

// Between messages no output runs, and still the plate follows the page on show.
TEST_F(MessageWindow, ALookAtTheBacklogBetweenMessagesShowsThePagesPlate) {
    Play(Recording().Say("first", 1).Say("now", 2));
    ReadOn();
    Click(kOffControls);
    Await([&] { return !Window().IsBusy(); });

    Click(Button::BacklogPrevious);
    EXPECT_EQ(ShownText(), "first");
    EXPECT_TRUE(ShowsColour(kOnPlate, 0x008F00)) << "plate 1, dimmed";
    Click(Button::BacklogNext);
    EXPECT_EQ(ShownText(), "now");
    EXPECT_TRUE(ShowsColour(kOnPlate, kPlateColours[2]));
}

TEST_F(MessageWindow, TheBacklogKeepsNinetyNinePages) {
    Script script = Recording();
    // A hundred pages are finished before "now", one more than are kept, so page 1 drops out. The
    // 105 turns go past the oldest page and must stop at 2.
    for (int page = 1; page <= 100; ++page) script.Add(MESRUN, 0, ClearPage, std::to_string(page));
    Play(script.Say("now"));
    for (int turn = 0; turn < 105; ++turn) TurnWheel(1);
    EXPECT_EQ(ShownText(), "2");
}

TEST_F(MessageWindow, AChoiceFansOutAndStoresTheItemsNumber) {
    Begin(Offer(Opened()).Say("after"));
    AwaitMessage();
    RunFrames(4);
    // The answers fan out from the first item's place. Item 2 goes from 100, 100 to 200, 300 and
    // is 30 percent along: 100 + 30 and 100 + 60.
    EXPECT_EQ(Window().GetCtrl(Button::ButtonCount + 2)->GetPos(), (Point{130, 160}));
    // Nothing can be taken while the answers are still moving, and after the 500 ms the disabled
    // item 1 is refused as well, so variable 5 keeps its -9.
    Choose(0);
    RunFor(500);
    Choose(1);
    EXPECT_EQ(Variable(5), -9);
    EXPECT_TRUE(ShowsColour({205, 305}, kPatchColour));

    Choose(2);
    AwaitClickWait();
    EXPECT_EQ(Variable(5), 2);
    EXPECT_TRUE(ShowsColour({205, 305}, 0));
}

// Only the pointer gives the window's buttons and the answers the first focus, and the answers have
// no jump rows: the keys leave the focus where the pointer put it.
TEST_F(MessageWindow, NoKeyGivesAButtonOrAnAnswerTheFocusAndAnAnswerKeepsIt) {
    constexpr Key kFocusKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Tab};
    Begin(Offer(std::move(Opened().Say("first"))));
    AwaitClickWait();
    for (Key key : kFocusKeys) {
        Press(key);
        EXPECT_FALSE(Window().IsForcusInAll()) << "at the click wait";
    }
    Click(kOffControls);

    RunFor(1500);
    // Without this the focus checks would also pass if no answers had been made.
    ASSERT_NE(Window().GetCtrl(Button::ButtonCount), nullptr);
    for (Key key : kFocusKeys) {
        Press(key);
        EXPECT_FALSE(Window().IsForcusInAll()) << "among the answers";
    }
    Press(Key::Enter);
    RunFrames();
    ASSERT_EQ(Variable(5), -9) << "Enter took an answer that no pointer had lit";

    const CDIBBaseCtrl* third = Window().GetCtrl(Button::ButtonCount + 2);
    ASSERT_NE(third, nullptr);
    MoveMouse({third->GetPos().x + 2, third->GetPos().y + 2});
    for (Key key : kFocusKeys) {
        Press(key);
        // The same control is still there, so no key has taken an answer and ended the choice.
        ASSERT_EQ(Window().GetCtrl(Button::ButtonCount + 2), third) << "the choice has ended";
        EXPECT_TRUE(third->IsForcus());
    }
    Press(Key::Enter);
    RunFrames();
    EXPECT_EQ(Variable(5), 2);
    EXPECT_FALSE(Window().IsForcusInAll()) << "Enter must read on again";
}

TEST_F(MessageWindow, AChoiceRestsWhileTheBacklogIsShown) {
    Begin(Offer(std::move(Recording().Add(MESRUN, 0, "earlier", ClearPage))));
    RunFor(3000);
    TurnWheel(1);
    // An answer clicked during the look is neither taken nor does the click end the look.
    Choose(0);
    EXPECT_EQ(ShownText(), "earlier");
    EXPECT_EQ(Variable(5), -9);

    Press(Key::Escape);
    Choose(0);
    EXPECT_EQ(Variable(5), 0);
}

// Answers offered while the reader looks back are made as their items say, and wait with their
// fan-out until the look has ended.
TEST_F(MessageWindow, AChoiceOfferedDuringALookAtTheBacklogWaitsForItsEnd) {
    Begin(Offer(std::move(Recording()
                              .Add(MESRUN, 0, "earlier", ClearPage)
                              .Add(ATIMES, 3000)
                              .Add(AWAIT, 0, 0, 0, 0, 0, 0))));
    RunFor(1500);
    Click(Button::BacklogPrevious);
    ASSERT_EQ(ShownText(), "earlier");
    Await([&] { return Window().GetCtrl(Button::ButtonCount) != nullptr; });
    RunFor(600);
    for (const int item : {0, 1, 2}) {
        EXPECT_EQ(Window().GetCtrl(Button::ButtonCount + item)->IsEnable(), item != 1) << item;
    }

    Press(Key::Escape);
    // The fan-out starts only now, so it needs this time before a click on an answer counts.
    RunFor(600);
    Choose(2);
    EXPECT_EQ(Variable(5), 2);
}

TEST_F(MessageWindow, AVoicePlaysForItsMessageAndAutoModeLetsItFinish) {
    PutSound("VOICE/V1", 4);
    // The voice starts before its text and stops behind the click wait, so reading on ends it. The
    // script comes in and goes out by reference, which lets the calls nest with the innermost
    // message first.
    const auto voiced = [](Script& script, const char* text) -> Script& {
        return script.Add(MESVPLAY, 0, "V1")
            .Add(MESRUN, 0, ClearPage, text, ClickWait)
            .Add(MESVSTOP);
    };
    Script script = Opened();
    Play(voiced(voiced(voiced(script, "a"), "b"), "c").Add(MESRUN, 1, ClearPage, "d", ClickWait));
    RunFor(300);
    EXPECT_GT(SoundPeak(), 0);
    EXPECT_TRUE(host().Music().IsDucking() && IsEnabled(Button::Voice) && IsRead(0));

    Click(Button::Auto);
    // Some 300 ms have been heard already, so the voice must run beyond 3600 ms in all: auto mode
    // waits for its end, not just for the short text.
    EXPECT_GT(FramesUntilText("b") * kFrameTime, 3300);
    AwaitClickWait();
    Click(kOffControls);
    // A click does not wait for the voice, even in auto mode.
    EXPECT_LT(FramesUntilText("c"), 5);

    Press(Key::Escape);
    ReadOn();
    EXPECT_FALSE(host().Voice().IsPlaying() || host().Music().IsDucking() ||
                 IsEnabled(Button::Voice));
}

TEST_F(MessageWindow, SkippedVoicesAreNotEvenRead) {
    Play(Opened()
             .Add(SETMESSKIP, 1)
             .Add(MESRUN, 7)
             .Add(MESVPLAY, 7, "READ")
             .Add(MESVPLAY, 8, "UNREAD")
             .Say("text"));
    EXPECT_THAT(Errors(), ElementsAre("【MESVPLAY】読み込みエラー(ファイル名：UNREAD)"));
}

TEST_F(MessageWindow, VoicesPassQuietlyWithoutASoundDevice) {
    RemoveSoundDevice();
    Play(Opened().Add(MESVPLAY, 0, "V1").Add(MESVSTOP).Say("text"));
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(MessageWindow, ANamePlateThatDoesNotExistIsReportedAndTheLastOneStays) {
    Play(Opened().Add(MESNAME, 2).Add(MESNAME, 3).Say("text", 3));
    // Plates 0 to 2 exist. Number 3 is named by both MESNAME and Say, yet the error is expected
    // once.
    EXPECT_THAT(Errors(), ElementsAre("【MESNAME】不正な名札Ｎｏです。"));
    EXPECT_TRUE(ShowsColour(kOnPlate, kPlateColours[2]));
}

TEST_F(MessageWindow, TheSetupFileChangesTheLayoutUntilItIsGone) {
    PutScript("MESWND", Script()
                            .Setup(kSection, 2, "")
                            .Setup(kSection, 37, 300, 20)
                            .Setup(kSection, 57, 0, 0, 0, 0, 0, 67, 67, 67, 67, 67)
                            .Setup(kSection, 90, -1)
                            .Setup(kSection, 110, 700, 8, 645, 116)
                            .Setup(kSection, 113, 0)
                            .Setup(kSection, 114, 40, 200));
    const Script script = Opened().Add(SETMESSKIP, 1).Add(MESNAME, 1).Say("text", 1);
    Play(script);
    EXPECT_TRUE(ShowsColour({40, 200}, kFrameColour));
    EXPECT_TRUE(ShowsColour({300, 20}, kWaitCursorColour));
    EXPECT_TRUE(ShowsColour(kOnPlate, 0));
    EXPECT_THAT(Errors(), IsEmpty());
    // Values that make no sense leave the default in force: an opening time of -1 gives 500, a
    // left edge of 700 beyond the right edge of 645 gives 8, and a character size of 0 gives 24.
    EXPECT_EQ(CDIBMesWnd::Setup().openTime, 500);
    EXPECT_EQ(Window().Settings().area, (Rect{8, 8, 645, 116}));
    EXPECT_EQ(Window().Settings().style.size, 24);

    // The same script is played again with an empty setup, so nothing but the setup can account
    // for the difference.
    PutScript("MESWND", Script());
    Play(script);
    EXPECT_TRUE(ShowsColour({40, 200}, 0));
    EXPECT_TRUE(ShowsColour(kOnPlate, kPlateColours[1]));
}

TEST_F(MessageWindow, TheStoryIsAsItWasAfterAVisitToTheOptions) {
    Play(Opened().Say("text", 1));
    Click(Button::Options);
    ASSERT_TRUE(Shows<CDIBOptionScreen>());
    Press(Key::Escape);
    AwaitClickWait();
    RunFrames(2);
    EXPECT_EQ(ShownText(), "text");
    EXPECT_TRUE(ShowsColour(kOnFrame, kFrameColour));
}

// The pointer leaves each button only once the story is out of sight.
TEST_F(MessageWindow, AButtonThatLedToAnotherScreenIsNotLitOnTheWayBack) {
    constexpr uint32_t kLit = 0xE0E040;
    std::vector<Patch> parts(kWindowParts);
    parts.front() = {{680, 125}, kFrameColour};
    for (const ControlSetup& control : MesWndSetup().controls) {
        // Only the parts for the focused state get this colour, so seeing it at a button's corner
        // means that the button is lit.
        parts.at(control.parts[static_cast<int>(CtrlState::Focused)]).colour = kLit;
    }
    PutSprite("GAME_P", parts);
    const std::pair<Button, std::function<void()>> rows[] = {
        {Button::Save, [&] { ClickInMenu(CDIBSaveLoadScreen::Back); }},
        {Button::Load, [&] { ClickInMenu(CDIBSaveLoadScreen::Back); }},
        {Button::Options, [&] { Press(Key::Escape); }},
        {Button::ToTitle, [&] { ClickInMenu(CDIBConfScreen::No); }},
    };
    Play(Opened().Say("text", 1));
    for (const auto& [button, goBack] : rows) {
        SCOPED_TRACE(button);
        const Point corner = Window().GetCtrl(button)->GetPos();
        GameRig::Click({corner.x + 2, corner.y + 2});
        ASSERT_TRUE(ShowsColour(corner, kLit));
        Await([&] { return host().Flow().IsChanging(); });
        // With the pointer away from the buttons, one that is lit on the return can only have kept
        // its focus from before.
        MoveMouse(kOffControls);
        Settle();
        goBack();
        AwaitClickWait();
        RunFrames();
        EXPECT_FALSE(Window().IsForcusInAll());
        EXPECT_TRUE(ShowsColour(corner, kPatchColour));
    }
    // A button that had kept the focus would take Enter and leave the story again.
    Press(Key::Enter);
    RunFrames(2);
    EXPECT_FALSE(host().Flow().IsChanging()) << "Enter opens no screen again";
}

}  // namespace
}  // namespace velmira
