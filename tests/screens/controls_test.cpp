/*
 * Drives the controls of a running screen as a player would, with the mouse and the keys, and
 * reads the outcome from the pixels, the focus, the decided id and the sounds. The fixture draws
 * one sheet in which each element has its own blue, so a single pixel tells which picture a
 * control shows. Input takes effect as frames run, and a button's decision stands for one frame,
 * so the number and order of the frames run between steps matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "authoring/hit_map_writer.h"
#include "authoring/sprite_writer.h"
#include "base/bytes.h"
#include "graphics/back_buffer.h"
#include "screens/base_screen.h"
#include "screens/base_wnd.h"
#include "screens/controls/button_ctrl.h"
#include "screens/controls/check_ctrl.h"
#include "screens/controls/scroll_ctrl.h"
#include "support/game_rig.h"
#include "support/listening_host.h"
#include "support/pictures.h"

namespace velmira {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum SystemSound;

// Elements 0 to 9 are squares of 20 pixels and 10 to 14 tracks of 220 by 20, which 15 to 19 stand
// on end. Each is told by its blue.
constexpr int kSquare = 20;
// A thumb of 20 pixels has 200 left to travel on a track of this length, which the sliders'
// expected values rest on. It is also the spacing of the elements on the sheet.
constexpr int kTrack = 220;
// Twenty elements reach a blue of 240, which still fits in a byte.
constexpr int kBlueStep = 12;
// What ElementAt gives for black: (0 + 6) / 12 - 1. The elements' blues start at 12 to leave this
// value free.
constexpr int kNothing = -1;

// The order is normal, focused, pressed, disabled, and disabled with the focus. A picture's number
// modulo 5 therefore tells the state, whichever of the sets it comes from.
constexpr StateParts kFirstSquares{0, 1, 2, 3, 4};
constexpr StateParts kSecondSquares{5, 6, 7, 8, 9};
constexpr StateParts kLyingTracks{10, 11, 12, 13, 14};
constexpr StateParts kStandingTracks{15, 16, 17, 18, 19};
// Clear of the places where the tests put their controls.
constexpr Point kAway{700, 500};

class Controls : public testing::Test, public GameRig {
protected:
    void SetUp() override {
        std::vector<SpriteElement> elements;
        const auto sheet = SolidPicture(20 * kTrack, kTrack, 0);
        for (int i = 0; i < 20; ++i) {
            // Element 12 is in group 12 / 5 = 2 and so 220 wide and 20 high; element 17 is in
            // group 3 and has the sides swapped.
            const uint16_t width = i / 5 == 2 ? kTrack : kSquare;
            const uint16_t height = i / 5 == 3 ? kTrack : kSquare;
            elements.push_back({static_cast<uint16_t>(i * kTrack), 0, width, height});
            sheet->FillBox(kAlphaMask | (i + 1) * kBlueStep, i * kTrack, 0, width, height);
        }
        Put("ZGD/PARTS.ZGD", authoring::WriteSprite(sheet->View(), SpriteCoding::Png, elements));
        // The marked area lies away from the column of controls, so a hit there can't come from a
        // control's rectangle.
        Put("DATA/MAP.BMP", authoring::HitMapWriter().Fill({300, 300, 320, 320}, 7).Write());

        // The lambda returns the screen, so it has to use EXPECT_TRUE: ASSERT_TRUE works only in
        // functions that return nothing. The screen gets the wrapped host, through which the tests
        // hear the controls' sounds.
        ASSERT_TRUE(StartAndShow([&](Host& mainWindow) {
            auto screen = std::make_unique<CDIBBaseScreen>(mListener.Wrap(mainWindow), nullptr);
            EXPECT_TRUE(screen->Initialize());
            return screen;
        }));
    }

    // The screen goes before the host that it was made on.
    void TearDown() override { Quit(); }

    // Controls stand in a column, by id.
    static Point Place(int id) { return {100, 100 + 30 * id}; }
    // Five pixels inside the corner, so the point lies within a square of 20 and serves both for
    // the pointer and for reading the picture. For id 1 it is (105, 135).
    static Point On(int id) { return {Place(id).x + 5, Place(id).y + 5}; }

    static ControlRecord Record(int id,
                                decltype(ControlRecord::kind) kind = ButtonRecord{kFirstSquares}) {
        return {.partsName = "PARTS", .id = id, .pos = Place(id), .kind = kind};
    }

    // The screen hands out the base type. Asking for the wrong kind throws std::bad_cast, which
    // fails the test.
    template <class Ctrl = CDIBButtonCtrl>
    Ctrl& Add(const ControlRecord& record) {
        return dynamic_cast<Ctrl&>(*Screen().MakeControl(record));
    }

    // Makes control 0 at (100, 100). With margins of 10, the middle of the thumb runs from 110 to
    // 310 along the track, so a pointer at 160 is a quarter of the way.
    CDIBScrollCtrl& AddSlider(int minimum, int maximum,
                              Orientation orientation = Orientation::Horizontal) {
        const bool upright = orientation == Orientation::Vertical;
        ControlRecord record =
            Record(0, ScrollRecord{upright ? kStandingTracks : kLyingTracks, kFirstSquares, minimum,
                                   orientation, minimum, maximum, 10, 10});
        // All directions lead to control 9, so a key that the slider doesn't use for itself shows
        // as a change of focus.
        record.jumps = {{9, 9, 9, 9, 9}};
        return Add<CDIBScrollCtrl>(record);
    }

    CDIBBaseScreen& Screen() { return *CurrentScreen(); }

    // The request takes a frame to come into force. The sounds so far are dropped, so that a later
    // TakeSounds gives only what the test caused.
    void Focus(int id) {
        Screen().ResetForcusInAll();
        Screen().SetReqForcus(id);
        RunFrames();
        mListener.TakeSounds();
    }

    int Focused() {
        int id = kNoCtrl;
        Screen().ForEachCtrl([&](CDIBBaseCtrl& ctrl) {
            if (ctrl.IsForcus()) id = ctrl.GetCtrlID();
        });
        return id;
    }

    // Adding half a step rounds to the nearest element, so small losses of colour do no harm:
    // blues from 30 to 41 all give element 2, whose own blue is 36.
    int ElementAt(Point at) const { return (BlueOf(Pixel(at)) + kBlueStep / 2) / kBlueStep - 1; }

    std::vector<int> Ids() {
        std::vector<int> ids;
        Screen().ForEachCtrl([&](CDIBBaseCtrl& ctrl) { ids.push_back(ctrl.GetCtrlID()); });
        return ids;
    }

    // Each call uses up a frame, so calls in a row look at successive frames.
    int DecidedInNextFrame() {
        RunFrames();
        return Screen().GetDecidedCtrlID();
    }

    // Destroyed before the GameRig base, as members of a derived class are, so the screen can't be
    // left for the rig's destructor to take down.
    ListeningHost mListener;
};

// Deleting an unknown id changes nothing, and deleting 3 takes both controls of that id. What is
// left keeps its order, and a new control goes to the end. A control whose sprite is missing is
// reported but takes no place in the list.
TEST_F(Controls, KeepTheirOrderWhenOthersAreDeletedOrCannotBeMade) {
    for (int id : {3, 1, 3, 2}) Add(Record(id));
    Screen().DeleteControl(8);
    Screen().DeleteControl(3);
    EXPECT_EQ(Screen().MakeControl({.partsName = "LOST"}), nullptr);
    Add(Record(0));

    EXPECT_THAT(Ids(), ElementsAre(1, 2, 0));
    EXPECT_EQ(Screen().GetCtrlNum(), 3);
    EXPECT_THAT(Errors(), ElementsAre(AllOf(HasSubstr("CDIBBaseCtrl"), HasSubstr("LOST"))));
}

TEST_F(Controls, AButtonFollowsTheMouseAndIsDecidedByAReleaseOverIt) {
    Add(Record(0));
    MoveMouse(On(0));
    EXPECT_EQ(ElementAt(On(0)), 1);
    Hold(Key::LeftButton);
    RunFrames();
    EXPECT_EQ(ElementAt(On(0)), 2);
    MoveMouse(kAway);
    EXPECT_EQ(ElementAt(On(0)), 0);
    MoveMouse(On(0));
    EXPECT_EQ(ElementAt(On(0)), 2);

    // The first frame after the release brings back the focused picture, the second reports the
    // decision and the third has forgotten it. Leaving and coming back during the press makes no
    // second cursor sound.
    Release(Key::LeftButton);
    EXPECT_EQ(DecidedInNextFrame(), kNoCtrl);
    EXPECT_EQ(ElementAt(On(0)), 1);
    EXPECT_EQ(DecidedInNextFrame(), 0);
    EXPECT_EQ(DecidedInNextFrame(), kNoCtrl);
    EXPECT_THAT(mListener.TakeSounds(), ElementsAre(Cursor, Decide));
}

TEST_F(Controls, APressHoldsTheFocusAndAReleaseElsewhereDecidesNothing) {
    Add(Record(0));
    Add(Record(1));
    MoveMouse(On(0));
    Hold(Key::LeftButton);
    RunFrames();
    // Neither a request nor the pointer over another control may take the focus while the button
    // is held. Once it is released, the focus goes to the control under the pointer.
    Screen().SetReqForcus(1);
    MoveMouse(On(1));
    EXPECT_EQ(Focused(), 0);

    Release(Key::LeftButton);
    RunFrames();
    EXPECT_EQ(DecidedInNextFrame(), kNoCtrl);
    EXPECT_EQ(ElementAt(On(0)), 0);
    EXPECT_EQ(Focused(), 1);
}

TEST_F(Controls, LosingThePressedControlFreesTheOthers) {
    for (const bool madeAnew : {false, true}) {
        SCOPED_TRACE(madeAnew ? "the screen made anew" : "the control deleted");
        // Clears away the controls that the pass before left behind.
        ASSERT_TRUE(Screen().Initialize());
        Add(Record(0));
        Add(Record(1));
        MoveMouse(On(0));
        Hold(Key::LeftButton);
        RunFrames();
        if (madeAnew) {
            ASSERT_TRUE(Screen().Initialize());
            Add(Record(1));
        } else {
            Screen().DeleteControl(0);
        }
        Release(Key::LeftButton);
        RunFrames();

        // If the hold outlived the control it belonged to, control 1 could not take the focus and
        // this click would be lost.
        Click(On(1));
        EXPECT_EQ(DecidedInNextFrame(), 1);
    }
}

TEST_F(Controls, AQuickClickWorksOnAControlThatThePointerHasOnlyJustReached) {
    auto& slider = AddSlider(0, 200);
    Add(Record(1));
    Add(Record(2));
    MoveMouse(On(1));

    for (const auto& [id, at] : {std::pair{2, On(2)}, {0, {160, 105}}}) {
        // Goes straight to the input, without the frame that MoveMouse runs, so that the move, the
        // press and the release arrive together.
        desktop().input.MovePointer(at);
        Hold(Key::LeftButton);
        Release(Key::LeftButton);
        EXPECT_TRUE(RunUntil([&, id = id] { return Screen().GetDecidedCtrlID() == id; }, 5));
    }
    // The press at 160 is 50 pixels past the first position of the thumb's middle, and the 200
    // pixels of travel stand for 200 values.
    EXPECT_EQ(slider.GetValue(), 50);
}

// As when a screen comes into view under the pointer, or the keys have taken the focus away. The
// press is taken once the focus has followed the pointer, so even a click of one frame counts.
TEST_F(Controls, APressOnAControlUnderTheRestingPointerCountsThoughItHadNoFocus) {
    Add(Record(0));
    for (const int heldFrames : {1, 2}) {
        SCOPED_TRACE(heldFrames);
        MoveMouse(On(0));
        Screen().ResetForcusInAll();
        Hold(Key::LeftButton);
        RunFrames(heldFrames);
        // A click of one frame is over too soon for the pressed picture to be looked for.
        if (heldFrames > 1) {
            EXPECT_EQ(ElementAt(On(0)), 2) << "pressed";
        }
        Release(Key::LeftButton);
        EXPECT_TRUE(RunUntil([&] { return Screen().GetDecidedCtrlID() == 0; }, 3));
        // Lets the decision lapse, or the next pass could take it for its own.
        RunFrames();
    }
}

// The cache is over its budget and every entry is taken, one of them by the button's own sprite,
// which nobody else holds.
TEST_F(Controls, GiveTheirSpriteBackBeforeTheyReadAnother) {
    auto& button = Add(Record(0));
    const SpriteElement whole[] = {{0, 0, kSquare, kSquare}};
    Put("ZGD/OTHER.ZGD", authoring::WriteSprite(SolidPicture(kSquare, kSquare, kAlphaMask)->View(),
                                                SpriteCoding::Png, whole));
    std::vector<SpriteHandle> held;
    for (int filler = 0;; ++filler) {
        auto sprite = std::make_unique<CDIBSprite>();
        // A row of 1024 pixels is 4096 bytes, so the first filler alone exceeds the budget. The
        // others have one row, as they are there just to use up entries.
        const auto rows = filler == 0 ? CSpriteCache::kBudgetBytes / 4096 + 1 : 1;
        sprite->Create(1024, static_cast<int>(rows));
        sprite->SetName("FILLER" + std::to_string(filler));
        SpriteHandle handle = host().Sprites().AddSprite(std::move(sprite));
        // An empty handle means that no entry could be had. The handles in held keep the others
        // taken.
        if (!handle) break;
        held.push_back(std::move(handle));
    }

    // Works only if the button lets go of its old sprite first, as that frees the one entry there
    // is to be had.
    EXPECT_TRUE(button.SetParts("OTHER"));
}

TEST_F(Controls, TheHitMapOrElseTheRectangleSaysWhatIsUnderTheMouse) {
    ControlRecord mapped = Record(0);
    mapped.hitMapName = "MAP.BMP";
    mapped.hitNo = 7;
    Add(mapped);
    Add(Record(1));
    // The sheet has no element 99, so this button has no rectangle to be hit.
    Add(Record(2, ButtonRecord{{99, 99, 99, 99, 99}}));
    Add<CDIBBaseCtrl>(Record(3, ImageRecord{9}));
    ControlRecord overlapping = Record(4);
    overlapping.pos = {90, 120};
    Add(overlapping);

    // With a hit map the control's own rectangle no longer counts, so On(0) finds nothing. Right
    // edges are exclusive: x of 119 hits control 1 and 120 misses it. At (100, 130) controls 1 and
    // 4 overlap, and the one added later wins. An image ignores the mouse.
    const std::pair<Point, int> cases[] = {
        {{310, 310}, 0}, {On(0), kNoCtrl}, {{119, 149}, 1},  {{120, 149}, kNoCtrl},
        {{100, 130}, 4}, {On(2), kNoCtrl}, {On(3), kNoCtrl},
    };
    for (const auto& [at, id] : cases) {
        MoveMouse(at);
        EXPECT_EQ(Focused(), id) << at.x << ", " << at.y;
    }
}

TEST_F(Controls, KeysMoveTheFocusToTheFirstShownTargetOfTheRowsCountedAndEnterDecides) {
    ControlRecord first = Record(0);
    first.jumpCount = 2;
    // A row lists the targets for up, down, left, right and tab. Down finds 1 hidden and goes on
    // to 2 in the second row. Left finds no control 8 and then no target, and stays, because the
    // third row lies beyond jumpCount.
    first.jumps = {{-1, 1, 8, 2, 3}, {-1, 2, -1, -1, -1}, {2, 2, 2, 2, 2}};
    Add(first);
    Add(Record(1)).SetShow(false);
    ControlRecord cancel = Record(2);
    cancel.cancelType = true;
    Add(cancel);
    Add<CDIBBaseCtrl>(Record(3, ImageRecord{9}));

    // Down comes last and leaves the focus on 2 for Enter below. Its cursor sound is the one heard
    // before Cancel, as Focus has dropped the earlier ones.
    for (const auto& [key, id] :
         {std::pair{Key::Up, 0}, {Key::Left, 0}, {Key::Right, 2}, {Key::Tab, 3}, {Key::Down, 2}}) {
        Focus(0);
        Press(key);
        EXPECT_EQ(Focused(), id);
    }
    Hold(Key::Enter);
    RunFrames();
    EXPECT_EQ(ElementAt(On(2)), 2);
    Release(Key::Enter);
    RunFrames();
    EXPECT_EQ(DecidedInNextFrame(), 2);
    EXPECT_THAT(mListener.TakeSounds(), ElementsAre(Cursor, Cancel));
}

TEST_F(Controls, ADisabledButtonTakesAndPassesTheFocusButIsNeverDecided) {
    ControlRecord record = Record(0);
    record.enable = false;
    record.jumps = {{-1, 1, -1, -1, -1}};
    Add(record);
    Add(Record(1));

    Click(On(0));
    EXPECT_EQ(DecidedInNextFrame(), kNoCtrl);
    Press(Key::Enter);
    EXPECT_EQ(DecidedInNextFrame(), kNoCtrl);
    // The disabled picture differs with the focus: 4 while the button has it, and 3 once Down has
    // passed it on.
    EXPECT_EQ(ElementAt(On(0)), 4);
    Press(Key::Down);
    EXPECT_EQ(Focused(), 1);
    EXPECT_EQ(ElementAt(On(0)), 3);
}

TEST_F(Controls, WithInputOffOnlyAnImageKeepsTheFocus) {
    Add(Record(0));
    Add<CDIBBaseCtrl>(Record(1, ImageRecord{9}));
    Screen().SetAllCtrlInput(false);
    // The button loses the focus that it was given, while the image keeps it. Enter decides
    // neither of them.
    for (const auto& [id, after] : {std::pair{0, kNoCtrl}, {1, 1}}) {
        Focus(id);
        Press(Key::Enter);
        EXPECT_EQ(DecidedInNextFrame(), kNoCtrl);
        EXPECT_EQ(Focused(), after);
    }
}

TEST_F(Controls, ACheckBoxTogglesAndShowsItsSecondPicturesWhileChecked) {
    auto& box = Add<CDIBCheckCtrl>(Record(0, CheckRecord{kFirstSquares, kSecondSquares}));
    Focus(0);
    Press(Key::Enter);
    EXPECT_TRUE(box.GetCheck());
    // The second set repeats the order of states from 5 on: 6 is checked and focused, 7 checked
    // and pressed, 8 checked and disabled.
    EXPECT_EQ(ElementAt(On(0)), 6);
    EXPECT_EQ(DecidedInNextFrame(), 0);

    MoveMouse(On(0));
    Hold(Key::LeftButton);
    RunFrames();
    EXPECT_EQ(ElementAt(On(0)), 7);
    Release(Key::LeftButton);
    RunFrames();
    EXPECT_FALSE(box.GetCheck());
    EXPECT_EQ(ElementAt(On(0)), 1);

    box.SetEnable(false);
    // Code may still change a disabled box, but the click further down may not.
    box.SetCheck(true);
    RunFrames();
    EXPECT_EQ(ElementAt(On(0)), 8);
    Click(On(0));
    EXPECT_TRUE(box.GetCheck());
}

// A release toggles a check box under the pointer that has no focus yet, and shows it focused. When
// the button on top of it takes the focus instead, the next release away puts that picture right.
TEST_F(Controls, ACheckBoxShowsItsUnfocusedPictureAfterAReleaseAwayFromIt) {
    auto& box = Add<CDIBCheckCtrl>(Record(0, CheckRecord{kFirstSquares, kSecondSquares}));
    ControlRecord above = Record(1);
    above.pos = Place(0);
    Add(above);
    MoveMouse(kAway);
    // Pressed away from both controls, so that neither holds the press when the pointer arrives.
    Hold(Key::LeftButton);
    RunFrames();
    MoveMouse(On(0));
    Release(Key::LeftButton);
    RunFrames();
    ASSERT_TRUE(box.GetCheck());
    ASSERT_EQ(Focused(), 1);
    EXPECT_EQ(box.GetState(), CtrlState::Focused);

    Click(kAway);
    EXPECT_EQ(box.GetState(), CtrlState::Normal);
    EXPECT_TRUE(box.GetCheck());
}

TEST_F(Controls, ASlidersThumbRunsBetweenTheMargins) {
    const struct {
        int minimum, maximum, value, kept;
        Orientation orientation;
        // The thumb's corner is 100 plus its share of 200 pixels: 128 of 255 gives 100 and so y =
        // 200. A reversed range puts 255 at the start, values outside are brought back to the
        // nearer end, and an empty range leaves the thumb at the start.
        Point thumb;
    } cases[] = {
        {0, 255, 0, 0, Orientation::Horizontal, {100, 100}},
        {0, 255, 300, 255, Orientation::Horizontal, {300, 100}},
        {0, 255, 128, 128, Orientation::Vertical, {100, 200}},
        {255, 0, 300, 255, Orientation::Horizontal, {100, 100}},
        {255, 0, -5, 0, Orientation::Horizontal, {300, 100}},
        {7, 7, 9, 7, Orientation::Horizontal, {100, 100}},
    };
    for (const auto& [minimum, maximum, value, kept, orientation, thumb] : cases) {
        Screen().DeleteControl(0);
        host().BackBuffer().FullRGN();
        auto& slider = AddSlider(minimum, maximum, orientation);
        slider.SetValue(value);
        RunFrames();
        EXPECT_EQ(slider.GetValue(), kept);
        EXPECT_EQ(ElementAt(thumb), 0);
        // The opposite corner, so that the whole thumb is known to lie there.
        EXPECT_EQ(ElementAt({thumb.x + 19, thumb.y + 19}), 0);
    }
}

TEST_F(Controls, ASliderJumpsToAClickAndReportsEachStepOfADrag) {
    auto& slider = AddSlider(0, 255);
    MoveMouse({210, 105});
    Hold(Key::LeftButton);
    // The value jumps at once, to (210 - 110) * 255 / 200 = 127, but no decision is reported in
    // this first frame.
    EXPECT_EQ(DecidedInNextFrame(), kNoCtrl);
    EXPECT_EQ(slider.GetValue(), 127);

    // Positions past the ends give the end values. The move from 700 to 750 leaves the value at
    // 255, so it is not reported.
    for (const auto& [x, value, reported] :
         {std::tuple{160, 63, true}, {700, 255, true}, {750, 255, false}, {3, 0, true}}) {
        MoveMouse({x, 105});
        EXPECT_EQ(slider.GetValue(), value);
        EXPECT_EQ(slider.IsDecide(), reported);
    }
    EXPECT_EQ(ElementAt({210, 105}), 10);
}

TEST_F(Controls, ArrowKeysStepASliderAlongItAndLeaveItAcross) {
    Add(Record(9));
    // A slider starts at its minimum, the first number, and a key held for one frame moves it by
    // one step. In the range from 9 to 0, right therefore leads to 8. An orientation that is
    // neither of the two uses no arrow key and lets right pass to control 9.
    const struct {
        int minimum, maximum;
        Orientation orientation;
        Key key;
        int value, focus;
    } cases[] = {
        {0, 9, Orientation::Horizontal, Key::Right, 1, 0},
        {0, 9, Orientation::Horizontal, Key::Left, 0, 0},
        {0, 9, Orientation::Horizontal, Key::Up, 0, 9},
        {0, 9, Orientation::Vertical, Key::Down, 1, 0},
        {0, 9, Orientation::Vertical, Key::Right, 0, 9},
        {9, 0, Orientation::Horizontal, Key::Right, 8, 0},
        {9, 0, Orientation::Vertical, Key::Up, 9, 0},
        {0, 9, Orientation{5}, Key::Right, 0, 9},
    };
    for (const auto& [minimum, maximum, orientation, key, value, focus] : cases) {
        Screen().DeleteControl(0);
        auto& slider = AddSlider(minimum, maximum, orientation);
        Focus(0);
        Hold(key);
        // A key along the slider is reported even where the value is already at its end and stays,
        // as with left at 0.
        EXPECT_EQ(DecidedInNextFrame(), focus == 0 ? 0 : kNoCtrl);
        Release(key);
        RunFrames();
        EXPECT_EQ(slider.GetValue(), value);
        EXPECT_EQ(Focused(), focus);
    }
}

TEST_F(Controls, ACaptionChangesOneStatesPictureUntilItIsWiped) {
    // The focused picture is a track of 220 pixels, which gives the captions room beyond the
    // square of the other states.
    auto& button = Add(Record(0, ButtonRecord{{0, 10, 2, 3, 4}}));
    ASSERT_TRUE(button.InitCaption());
    const auto patch = SolidPicture(4, 4, 0xFFFF0000);
    // Captions are placed from the button's corner, so this patch covers (300, 102) to (303, 105)
    // on the screen, and the text below starts at x = 150.
    button.SetCaption(CtrlState::Focused, *patch, patch->SetStretchVertex(200, 2, 4, 4, kNoTint));
    button.SetCaption({.height = 16}, CtrlState::Focused, {50, 0}, 0xFF00FF00, "\x81\xA1", false);
    RunFrames();
    EXPECT_EQ(ElementAt(On(0)), 0);
    // The caption belongs to the focused state, so nothing may show here while the button has no
    // focus.
    EXPECT_EQ(Pixel(301, 103), 0U);

    Focus(0);
    EXPECT_EQ(ElementAt({319, 119}), 10);
    EXPECT_GT(RedOf(Pixel(301, 103)), 240);
    EXPECT_GT(GreenOf(Pixel(158, 108)), 240);

    button.ResCaption();
    RunFrames();
    EXPECT_EQ(ElementAt({301, 103}), 10);
    EXPECT_EQ(ElementAt({158, 108}), 10);
}

TEST_F(Controls, AreSavedInTheirFixedLayoutAndLoadedBack) {
    // The 5674 bytes are common to all kinds, and the rest is the kind's own. A changed size means
    // that data saved before no longer fits the layout.
    const std::pair<decltype(ControlRecord::kind), size_t> kinds[] = {
        {ButtonRecord{kSecondSquares}, 5674 + 24},
        {CheckRecord{kFirstSquares, kSecondSquares, true}, 5674 + 45},
        {ScrollRecord{kLyingTracks, kFirstSquares, 40}, 5674 + 68},
        {ImageRecord{5}, 5674 + 4},
    };
    for (const auto& [kind, size] : kinds) {
        ControlRecord record = Record(1, kind);
        record.jumpCount = 2;
        record.jumps = {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}};
        ByteWriter saved;
        Add<CDIBBaseCtrl>(record).Save(saved);
        EXPECT_EQ(saved.Position(), size);

        // Keeps the kind but empties its fields. Together with the other id, this makes the two
        // controls differ, so equal bytes at the end show that Load brought the saved values in.
        std::visit([](auto& fields) { fields = {}; }, record.kind);
        auto& other = Add<CDIBBaseCtrl>(Record(2, record.kind));
        ByteReader in(saved.Data());
        other.Load(in);
        ByteWriter again;
        other.Save(again);
        EXPECT_EQ(again.Data(), saved.Data());
        // The second row, counted from 0, and its third column.
        EXPECT_EQ(other.GetJumpTbl(1, JumpDirection::Left), 8);
    }
}

TEST_F(Controls, OnlyWhatChangedIsRedrawnAndNeighboursStayWhole) {
    auto& left = Add(Record(0));
    ControlRecord touching = Record(1, ButtonRecord{kSecondSquares});
    touching.pos = {120, 100};
    Add(touching);
    RunFrames(3);
    // After the first frames nothing is left to redraw, which the later checks of the region build
    // on.
    EXPECT_THAT(*host().BackBuffer().GetRegionData(), IsEmpty());
    left.SetParts("PARTS");
    RunFrames(2);
    EXPECT_THAT(*host().BackBuffer().GetRegionData(), IsEmpty()) << "a sprite read anew";

    left.SetPos({400, 400});
    RunFrames();
    EXPECT_EQ(ElementAt(On(0)), kNothing);
    EXPECT_EQ(ElementAt({400, 400}), 0);
    // The neighbour begins just where the moved button ended, so wiping the old place must stop at
    // x = 120.
    EXPECT_EQ(ElementAt({120, 100}), 5);

    left.SetShow(false);
    RunFrames();
    // White, which the screen itself doesn't show, so any spot that CopyImage left out would
    // differ from the picture built up step by step.
    const auto whole = SolidPicture(kScreenWidth, kScreenHeight, 0xFFFFFFFF);
    Screen().CopyImage(*whole);
    EXPECT_EQ(ElementAt({400, 400}), kNothing);
    EXPECT_TRUE(SamePixels(host().BackBuffer().Image(), *whole, kRgbMask));
}

TEST_F(Controls, OfAWindowTakeInputOnlyOnceItHasOpened) {
    struct Window : CDIBBaseWnd {
        explicit Window(Host& host) : CDIBBaseWnd(host, nullptr) { mDuration = 300; }
    } window(host());
    CDIBBaseCtrl& button = *window.MakeControl(Record(0));
    MoveMouse(On(0));
    // The pointer rests on the button, so a button that takes input asks its window for the focus
    // in Move. The request is cleared first, lest an earlier one count.
    const auto takesInput = [&] {
        window.SetReqForcus(kNoCtrl);
        button.Move();
        return window.GetReqForcus() == 0;
    };

    window.Open(true);
    // The window is not the rig's current screen, so it moves on by these calls alone. At 30 ms a
    // frame, ten of them reach the 300 ms, and input is taken from the one after.
    for (int frame = 0; frame < 10; ++frame) window.Move();
    EXPECT_FALSE(takesInput());
    window.Move();
    EXPECT_TRUE(takesInput());

    window.Close(true);
    for (int frame = 0; frame < 11; ++frame) window.Move();
    EXPECT_FALSE(window.IsOpen() || window.IsMoveOpenClose() || takesInput());

    // Without the animation the window is open at once, with no Move needed.
    window.Open(false);
    EXPECT_TRUE(window.IsOpen() && !window.IsMoveOpenClose() && takesInput());
}

TEST_F(Controls, AnOwnerAsksForTheFocusOfControlZeroUntilItIsInitialized) {
    CDIBBaseScreen fresh(host(), nullptr);
    // Zero is a control's id like others, not a sign for none, which is kNoCtrl.
    EXPECT_EQ(fresh.GetReqForcus(), 0);
    EXPECT_TRUE(fresh.IsForcusInAll());
    ASSERT_TRUE(fresh.Initialize());
    EXPECT_EQ(fresh.GetReqForcus(), kNoCtrl);
    EXPECT_FALSE(fresh.IsForcusInAll());
}

TEST_F(Controls, AMotionLoopsFromZeroOrSkipsToItsEnd) {
    const auto run = [&](int duration, bool loop, bool skip) {
        SpriteMotion motion;
        Screen().SetSprtMotion(motion, 1, duration, loop).skip = skip;
        std::vector<int> times;
        for (int frame = 0; frame < 5; ++frame) {
            Screen().MoveSprtMotion(motion);
            // Frames in which the motion stood still are left out, so a finished motion gives
            // fewer than five times.
            if (motion.advanced) times.push_back(motion.elapsed);
        }
        return times;
    };
    // A frame adds 30. The fourth would give 120: a single run stops at 100, while a loop starts
    // again from 0 and drops the 20 left over. Skipping has no effect on a loop, and a motion of
    // no length never advances.
    EXPECT_THAT(run(100, false, false), ElementsAre(30, 60, 90, 100));
    EXPECT_THAT(run(100, true, true), ElementsAre(30, 60, 90, 0, 30));
    EXPECT_THAT(run(100, false, true), ElementsAre(100));
    EXPECT_THAT(run(0, true, false), IsEmpty());
}

}  // namespace
}  // namespace velmira
