/*
 * Drives a running game through screen changes and checks what is drawn, which screens stay alive
 * and how long a change takes. Cards of one colour write what happens to them into a diary shared
 * with the fixture, which the tests read and empty between steps. The request itself returns at
 * once and the frames run afterwards carry the change out, so a test asks, runs frames and then
 * looks. The expected pixels fit frames of 30 ms, which turns the durations into frame counts.
 */
#include "screens/root_flow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "authoring/ogg_writer.h"
#include "graphics/image.h"
#include "media/bgm_buffer.h"
#include "screens/host.h"
#include "support/game_rig.h"

namespace velmira {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

// A screen of one colour that notes what happens to it.
class Card final : public CDIBBaseScreen {
public:
    Card(Host& host, std::string name, Pixel colour, std::shared_ptr<Diary> diary)
        : CDIBBaseScreen(host, nullptr), mName(std::move(name)), mpDiary(std::move(diary)) {
        // A fatal assertion cannot stand in a constructor, so a failure here is only recorded and
        // the fills below still run.
        EXPECT_TRUE(Initialize());
        mpBackImage->FillFull(colour);
        mpDrawImage->FillFull(colour);
    }
    ~Card() override { Note("gone"); }

    void Move() override {
        ++frames;
        // The action is moved out of the member before it is called, so it runs once and may set a
        // new one for the following frame.
        if (auto action = std::exchange(inNextFrame, {})) action();
    }
    void OnChangeScreen1st() override { Note("coming"); }
    void OnChangeScreen2nd() override {
        Note("current");
        if (onCurrent) onCurrent();
    }
    void Note(const std::string& event) { mpDiary->push_back(mName + " " + event); }

    int frames = 0;
    std::function<void()> inNextFrame;
    std::function<void()> onCurrent;

private:
    std::string mName;
    std::shared_ptr<Diary> mpDiary;
};

class ScreenFlow : public testing::Test, public GameRig {
protected:
    void SetUp() override {
        static const Bytes tone = authoring::WriteOgg(authoring::Tone(440, 2));
        Put("BGM/OLD.OGG", tone);
        Put("BGM/NEW.OGG", tone);
        // Looped or not, a piece without samples falls silent once its buffer has played.
        Put("BGM/EMPTY.OGG", authoring::WriteOgg(authoring::Tone(440, 0)));
        ASSERT_TRUE(StartAndShow([&](Host& mainWindow) {
            return std::make_unique<Card>(mainWindow, "red", 0xFFFF0000, mpDiary);
        }));
        // Drops what red noted while it became the first screen, so that a test begins with an
        // empty diary.
        Events();
    }

    CRootFlow& Flow() { return host().Flow(); }
    CBGMBuffer& Music() { return host().Music(); }
    Diary Events() { return std::exchange(*mpDiary, {}); }

    std::unique_ptr<Card> Blue(const std::string& name) {
        return std::make_unique<Card>(host(), name, 0xFF0000FF, mpDiary);
    }

    bool Change(const ScreenChange& change, const std::string& name = "blue",
                ScreenStack stack = ScreenStack::Drop) {
        return Flow().ChangeScreen(change, Blue(name), stack);
    }

    void Push(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            // Each push has to settle before the next one, because a change under way refuses
            // another.
            Change({}, name, ScreenStack::Push);
            Settle();
        }
        Events();
    }

    void PlayOldMusic() { ASSERT_TRUE(Music().Read("OLD") && Music().Play(0, true)); }

    int FramesToSettle() {
        int frames = 0;
        // The cap keeps a change that never ends from hanging the test; the count is then 500, and
        // 0 if nothing was changing.
        for (; Flow().IsChanging() && frames < 500; ++frames) RunFrames();
        return frames;
    }

private:
    // Shared because the fixture's members are destroyed before its base classes: a card that the
    // rig still holds writes its last note after this pointer is gone.
    std::shared_ptr<Diary> mpDiary = std::make_shared<Diary>();
};

TEST_F(ScreenFlow, AChangeFreezesTheOldScreenAndFadesToTheNew) {
    const Card& red = *Current<Card>();
    const int frames = red.frames;
    Change(SingleFade(300));
    EXPECT_THAT(Events(), ElementsAre("blue coming"));

    RunFrames(5);
    // Five frames are 150 of the 300 ms, which gives alpha 127: red is (255 * 128) >> 8 = 127 and
    // blue (255 * 127) >> 8 = 126.
    EXPECT_EQ(Pixel(400, 300), 0x7F007EU);
    EXPECT_EQ(red.frames, frames);
    EXPECT_FALSE(Change({}, "late"));
    EXPECT_FALSE(Flow().ReturnScreen({}));
    EXPECT_THAT(Events(), ElementsAre("late gone"));

    // Five more frames bring the fade to its end, and a sixth completes the change.
    EXPECT_EQ(FramesToSettle(), 6);
    EXPECT_THAT(Events(), ElementsAre("red gone", "blue current"));
    EXPECT_EQ(Pixel(400, 300), 0x0000FFU);
}

// It is told before it is current, while the change is still under way.
TEST_F(ScreenFlow, AScreenAboutToBecomeCurrentCannotStartAChange) {
    std::unique_ptr<Card> blue = Blue("blue");
    bool refused = false;
    blue->onCurrent = [&] {
        // At this moment the old screen is gone and the new one is not yet in place, so there is
        // no current screen.
        EXPECT_EQ(Flow().GetCurrentScreen(), nullptr);
        refused = !Change({}, "eager");
    };
    Flow().ChangeScreen(SingleFade(30), std::move(blue), ScreenStack::Drop);
    Settle();
    EXPECT_TRUE(refused);
    EXPECT_THAT(Events(), ElementsAre("blue coming", "red gone", "blue current", "eager gone"));
    EXPECT_EQ(Pixel(400, 300), 0x0000FFU);
}

TEST_F(ScreenFlow, TwoPhasesGoThroughBlackAndTheSecondWaitsForSilence) {
    PlayOldMusic();
    Change(FadeThroughBlack(90, 90, ReplaceMusic("NEW", 600, 0)));
    // 18 frames are 540 ms: the first phase of 90 is long over, but the old music needs 600, so
    // the screen waits in black and blue has been told nothing.
    RunFrames(18);
    EXPECT_EQ(Pixel(400, 300), 0U);
    EXPECT_TRUE(Music().CheckPlaying("OLD"));
    EXPECT_THAT(Events(), IsEmpty());

    Settle();
    EXPECT_THAT(Events(), ElementsAre("blue coming", "red gone", "blue current"));
    EXPECT_TRUE(Music().CheckPlaying("NEW"));
    EXPECT_TRUE(Music().IsLooping());
}

TEST_F(ScreenFlow, ReturnsDownTheStackAndAnnouncesOnlyThroughBlack) {
    // Leaves red, a and b on the stack under c, so a return by 2 ends at a and destroys both b and
    // c.
    Push({"a", "b", "c"});
    EXPECT_TRUE(Flow().ReturnScreen(SingleFade(30), 2));
    Settle();
    EXPECT_THAT(Events(), ElementsAre("b gone", "c gone", "a current"));

    Flow().ReturnScreen(FadeThroughBlack(30, 30), 0);
    Settle();
    EXPECT_THAT(Events(), ElementsAre("red coming", "a gone", "red current"));
    EXPECT_EQ(Pixel(0, 0), 0xFF0000U);

    Push({"d"});
    // Only red lies below d. A return that reaches too far fails and d stays, but the stack is
    // emptied all the same, as red's note shows.
    EXPECT_FALSE(Flow().ReturnScreen({}, 3));
    RunFrames();
    EXPECT_THAT(Events(), ElementsAre("red gone"));
}

TEST_F(ScreenFlow, ASuspendedScreenThatDropsTheStackOutlivesItsCall) {
    Card& asker = *Current<Card>();
    Push({"question"});
    // Red is suspended below the question when the change drops the stack. The action still uses
    // red after that call, so red may only be destroyed once the action has returned.
    Current<Card>()->inNextFrame = [&] {
        Change(SingleFade(300));
        asker.Note("answered");
    };
    RunFrames();
    EXPECT_THAT(Events(), ElementsAre("blue coming", "red answered", "red gone"));
}

TEST_F(ScreenFlow, AFullStackRefusesAnotherScreen) {
    for (int i = 0; i < 256; ++i) {
        Flow().ChangeScreen({}, std::make_unique<CDIBBaseScreen>(host(), nullptr),
                            ScreenStack::Push);
        Flow().Move();
    }
    // Red and the first 255 of the new screens are suspended; the last one is current. A full
    // stack blocks only changes that push, so the final change, which drops the stack, is
    // accepted.
    EXPECT_EQ(Flow().GetStackCount(), 256U);
    EXPECT_FALSE(Change({}, "extra", ScreenStack::Push));
    EXPECT_THAT(Events(), ElementsAre("extra gone"));
    EXPECT_TRUE(Change({}));
}

// Only the way through black is given.
TEST_F(ScreenFlow, AChangeWithoutAFirstTransitionGoesOnInTheNextFrame) {
    Change({.second = Fade(30)});
    EXPECT_THAT(Events(), IsEmpty());
    RunFrames();
    EXPECT_THAT(Events(), ElementsAre("blue coming"));
    EXPECT_TRUE(Settle());
    EXPECT_THAT(Events(), ElementsAre("red gone", "blue current"));
}

// As at start-up, before the first screen: there is no old screen to keep.
TEST_F(ScreenFlow, AChangeThatKeepsTheOldScreenWhenThereIsNonePushesNothing) {
    // A second flow on the same host, because the host's own already shows red.
    CRootFlow flow(host());
    ASSERT_TRUE(flow.Initialize());
    ASSERT_TRUE(flow.ChangeScreen({}, Blue("first"), ScreenStack::Push));
    flow.Move();
    ASSERT_NE(flow.GetCurrentScreen(), nullptr);
    EXPECT_EQ(flow.GetStackCount(), 0U);
    EXPECT_FALSE(flow.ReturnScreen({}));
}

TEST_F(ScreenFlow, AChangeToNoScreenEndsTheProgramOnceTheMusicHasStopped) {
    PlayOldMusic();
    Flow().ChangeScreen(SingleFade(60, StopMusic(600)), nullptr, ScreenStack::Drop);
    EXPECT_FALSE(Change({}, "late"));
    // 15 frames are 450 ms: the fade of 60 has reached black, but the music needs 600, and until
    // then the program keeps running.
    RunFrames(15);
    ASSERT_TRUE(IsRunning());
    EXPECT_EQ(Pixel(400, 300), 0U);

    RunUntilExit();
    EXPECT_EQ(exitCode(), 0);
    EXPECT_THAT(desktop().dialogs.shown, IsEmpty());
}

TEST_F(ScreenFlow, TheMusicChangeDecidesHowLongAChangeTakes) {
    const struct {
        MusicChange music;
        int leastFrames, mostFrames;
        const char* playing;
    } cases[] = {
        {{.name = "OLD", .play = true, .fadeIn = 900}, 4, 4, "OLD"},
        {{.name = "NEW", .play = true, .fadeIn = 900}, 5, 5, "NEW"},
        {{.name = "NEW", .play = true, .delay = 300}, 15, 15, "NEW"},
        {{.name = "OLD", .play = true, .restart = true, .fadeIn = 900}, 33, 36, "OLD"},
        {{.name = "LOST", .play = true, .stopFirst = true, .restart = true}, 5, 5, nullptr},
        // The 8-second buffer ends long before the fade-in would.
        {{.name = "EMPTY", .play = true, .restart = true, .fadeIn = 60000}, 268, 275, nullptr},
    };
    // A null name expects silence. The fade-in of 900 ms, 30 frames, is waited for only with a
    // restart: without one the first two cases take 4 and 5 frames. A delay of 300 ms adds its 10
    // frames to the 5 of a plain change of piece.
    for (const auto& [music, least, most, playing] : cases) {
        PlayOldMusic();
        Change({.music = music});
        EXPECT_THAT(FramesToSettle(), testing::AllOf(testing::Ge(least), testing::Le(most)));
        EXPECT_TRUE(playing ? Music().CheckPlaying(playing) : !Music().IsPlaying());
    }
}

TEST_F(ScreenFlow, AChangeCompletesWithoutASoundDevice) {
    RemoveSoundDevice();
    // The device is taken away from a running game, so only a restart makes the game start up
    // without one.
    ASSERT_TRUE(Restart() && Settle());
    for (bool restart : {false, true}) {
        Change({.music = MusicChange{.name = "NEW", .play = true, .restart = restart}});
        EXPECT_LE(FramesToSettle(), 6);
    }
}

TEST_F(ScreenFlow, SkippingCutsTransitionsAndMusicFadesShort) {
    Change(SingleFade(9000));
    Hold(Key::Enter);
    RunFrames();
    EXPECT_EQ(Pixel(400, 300), 0x0000FFU);
    // The skipped fade has drawn its last picture in the frame before, so one frame is left to
    // complete the change.
    EXPECT_EQ(FramesToSettle(), 1);

    PlayOldMusic();
    Hold(Key::Ctrl);
    // Unskipped, each of these times would last 300 frames.
    Change(FadeThroughBlack(9000, 9000, MusicChange{"NEW", true, true, true, 9000, 9000, 9000}));
    EXPECT_LT(FramesToSettle(), 12);
    EXPECT_TRUE(Music().CheckPlaying("NEW"));
}

}  // namespace
}  // namespace velmira
