/*
 * Checks the two pages of layers, their actions, movies and cameras, and the block in which they
 * are saved. Layer commands change the page to come, OVERLAP swaps it with the page in front, and
 * a test then reads the pixels of the window or the layers themselves. Saved blocks are compared
 * field by field and loaded into a second rig. The helpers build scripts from left to right, so a
 * command added after Shown works on the page that follows the one on show.
 */
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "authoring/mpeg_writer.h"
#include "base/bytes.h"
#include "base/overloaded.h"
#include "media/movie_sprite.h"
#include "scenario/snr_base_screen.h"
#include "screens/host.h"
#include "screens/transitions/transition.h"
#include "support/kind_cases.h"
#include "support/pictures.h"
#include "support/scenario_rig.h"

namespace velmira {
namespace {

using namespace authoring;
using enum Command;
using testing::ElementsAre;

// The sizes hold for records at rest: an action that has been made, or a layer with a movie, takes
// more bytes and moves what comes after it.
constexpr size_t kIdleActionBytes = 217;
constexpr size_t kLayerBytes = 105;
// Where a layer without a movie keeps its action: after its changed flag, its name of 64 bytes, x,
// y, z, w, h, its colour and its blend and anti flags.
constexpr size_t kLayerActionAt = 1 + 64 + 5 * 4 + 4 + 2;
constexpr size_t kCameraBytes = 168;
// Two ints come first, then the 256 actions. The offset is right only while these are idle.
constexpr size_t kFirstLayer = 8 + 256 * kIdleActionBytes;

// "BOX" is white and 100 pixels square; "CLIP.MPG" brightens from black for two seconds.
struct PageRig : ScenarioRig {
    PageRig() {
        PutPicture("BOX", {100, 100}, 0xFFFFFFFF);
        PutPicture("RED", {1, 1}, 0xFFFF0000);
        PutPicture("BLUE", {1, 1}, 0xFF0000FF);
    }

    // Kept out of the constructor, so that a test can load a saved movie layer in a rig that lacks
    // the file.
    void PutMovie() {
        // Frame n is grey with 4 * n in each channel. The last frame, 59, gives 236, so no channel
        // overflows into the next, and the brightness tells which frame is on show.
        const auto paint = [](int frame, std::span<uint32_t> pixels) {
            std::ranges::fill(pixels, 0x040404 * frame);
        };
        Put("DATA/CLIP.MPG", WriteMpeg({.size = {32, 32}, .frameCount = 60, .paint = paint}));
    }

    // Encloses what the window shows that isn't black.
    Rect Painted() const {
        return PaintedBounds(
            *MakePicture(kScreenWidth, kScreenHeight, [&](int x, int y) { return Pixel(x, y); }));
    }

    Bytes SavedPages() {
        ByteWriter out;
        Pages().Save(out);
        return out.Finish();
    }

    // A damaged block makes Load throw, and the exception passes through to the test. After a load
    // that succeeds, the check for the end catches one that read too few bytes.
    void LoadPages(ByteView block) {
        ByteReader in(block);
        Pages().Load(in);
        EXPECT_TRUE(in.AtEnd());
    }
};

class Page : public testing::Test, public PageRig {};

// Stretches the picture over the whole window of 800 by 600 on layer 0, with blending off. Adds to
// the script it was given and returns that same one.
Script& Fill(Script& script, const char* picture) {
    return script.Add(LYIMAGE, 0, picture).Add(LYSIZE, 0, 800, 600).Add(LYBLEND, 0, 0);
}

Script Filled(const char* picture) {
    Script script;
    return Fill(script, picture);
}

Script Box(int x, int y, int z = 0) {
    return Script().Add(LYIMAGE, 1, "BOX").Add(LYPOS, 1, x, y, z);
}

// A cut with a time of 0, so the page composed so far comes to the front almost at once.
Script Shown(Script script) {
    return script.Add(OVERLAP, 0, 0);
}

// Plays action 4 until a click, then stops it until the next one.
Script PlayedThenStopped(Script script) {
    // An ATIMES of -1 takes away the time limit, so each AWAIT holds the story until a key or a
    // click. The variables it writes don't matter, and all five are number 0.
    return script.Add(ACTPLAY, 4)
        .Add(ATIMES, -1)
        .Add(AWAIT, 1, 0, 0, 0, 0, 0)
        .Add(ACTSTOP, 4)
        .Add(ATIMES, -1)
        .Add(AWAIT, 1, 0, 0, 0, 0, 0);
}

TEST_F(Page, LayersAreComposedUnseenAndShownByOverlap) {
    // Layer 15 keeps its picture although slot 7 is freed before the page is shown. Layer 13 takes
    // the slot afterwards and so loses the box it had, which would otherwise cover the corner at
    // (0, 0). The colour values are clamped: 128, 300, -5, 0 is half opaque pure red. A height of
    // 0 stands for the picture's own, so layer 14 is 200 by 100.
    Begin(Shown(Filled("BLUE")
                    .Add(IMREAD, 7, "BOX")
                    .Add(LYIMAGE, 15, 7)
                    .Add(IMFREE, 7)
                    .Add(LYPOS, 15, 100, 50, 0)
                    .Add(LYCOLOR, 15, 128, 300, -5, 0)
                    .Add(LYIMAGE, 14, "BOX")
                    .Add(LYPOS, 14, 150, 100, 0)
                    .Add(LYSIZE, 14, 200, 0)
                    .Add(LYBLEND, 14, 0)
                    .Add(LYIMAGE, 13, "BOX")
                    .Add(LYIMAGE, 13, 7)));
    RunFrames();
    EXPECT_EQ(Painted(), Rect{});
    RunToEnd();

    // Compares the three colour channels and leaves a difference of 3 for rounding in the
    // blending.
    const auto near = [](uint32_t expected) {
        return testing::Truly([=](uint32_t actual) {
            return std::ranges::all_of(std::array{0, 8, 16}, [=](int shift) {
                return std::abs(int(actual >> shift & 255) - int(expected >> shift & 255)) <= 3;
            });
        });
    };
    EXPECT_EQ(Pixel(0, 0), 0x0000FF);
    EXPECT_THAT(Pixel(100, 50), near(0x800080));
    // Here the layers 14 and 15 overlap, and half red over white shows that the higher number is
    // drawn on top.
    EXPECT_THAT(Pixel(199, 149), near(0xFF8080));
    EXPECT_EQ(Pixel(349, 199), 0xFFFFFF);
    EXPECT_EQ(Pixel(350, 199), 0x0000FF);
    EXPECT_EQ(Pixel(349, 200), 0x0000FF);
}

// Corners hold 16 bits; a layer placed beyond them stays off the page rather than wrap onto it.
TEST_F(Page, ALayerFarBeyondThePageStaysOffIt) {
    // Cut to 16 bits, 65636 and -65436 would both become 100 and put the box in full view.
    for (const int x : {65536 + 100, -65536 + 100}) {
        SCOPED_TRACE(x);
        PageRig rig;
        rig.Play(Shown(Box(x, 100)));
        EXPECT_EQ(rig.Painted(), Rect{});
    }
}

TEST_F(Page, APageThatLeavesIsEmptiedButKeepsItsPictureUntilItChanges) {
    Script script = Shown(Filled("RED"));
    // The red page goes to the back when the blue one comes, and is emptied there. The last
    // OVERLAP brings it forward again without any change to it, so the window shows the red
    // picture that it still holds, though its layer has no image.
    Fill(script, "BLUE").Add(OVERLAP, 0, 0).Add(OVERLAP, 0, 0);
    Play(script);

    EXPECT_FALSE(Pages().GetFrontLayer(0).GetProp().image);
    EXPECT_EQ(Pixel(400, 300), 0xFF0000);
}

TEST_F(Page, APictureThatIsReplacedByAMissingOneLeavesThePage) {
    Script script;
    // ATIMES ends the frame, so the red picture is already drawn on the page to come when its
    // layer loses it. The page must then be drawn again, in black.
    Fill(script, "RED").Add(ATIMES, 0).Add(LYIMAGE, 0, "MISSING").Add(OVERLAP, 0, 0);
    Play(script);

    EXPECT_EQ(Errors().size(), 1);
    EXPECT_EQ(Pixel(400, 300), 0x000000);
}

TEST_F(Page, AFrameWithoutAVisibleChangePresentsNothing) {
    Play(Shown(Filled("RED")));
    // Lets the frames after the story settle, so that the count below starts from a page at rest.
    RunFrames(2);
    const int64_t presented = desktop().window.pixelsPresented;
    // Plants a pixel that any redraw of the front page would wipe out. The picture set on the
    // other page must be drawn there without the window noticing.
    Pages().GetFrontImage().At(0, 0) = 1;
    ASSERT_TRUE(Pages().GetBackLayer(0).SetImage("BOX"));
    RunFrames(3);

    EXPECT_EQ(desktop().window.pixelsPresented, presented);
    EXPECT_EQ(Pages().GetFrontImage().At(0, 0), 1) << "the front page was redrawn";
    EXPECT_NE(Pages().GetBackImage().At(0, 0), 0);
}

TEST(Overlap, EveryKindTakesItsTimeAndSwapsThePages) {
    // The yield, ten steps of 30 ms, the frame that swaps, the one that notices, and the ending.
    constexpr int kFrames = 14;
    // A duration of 300 takes ten steps of 30 ms. The cut and the fade last 301 ms and so need one
    // step more, hence kFrames + 1 in their cases.
    struct Case {
        Params params;
        int frames;
    };
    // The film reads no times and is over at once: the next test has it.
    // clang-format off
    const Overloaded caseOf{
        [](BltTransition) { return std::vector<Case>{{{0, 300}, kFrames + 1}}; },
        [](FadeTransition) { return std::vector<Case>{{{1, 300}, kFrames + 1}}; },
        [](AlphaTransition) {
            return std::vector<Case>{{{2, 300, 2, "BOX"}, kFrames}, {{2, 300, 2, "BOX", 10}, kFrames}};
        },
        [](WipeTransition) { return std::vector<Case>{{{3, 300, 0, "BOX"}, kFrames}}; },
        [](RotateTransition) { return std::vector<Case>{{{4, 300, 1}, kFrames}}; },
        [](LensFlareTransition) { return std::vector<Case>{{{5, 300, "BOX", 0, 200, 1}, kFrames}}; },
        [](TwistTransition) { return std::vector<Case>{{{6, 300, 0}, kFrames}}; },
        [](BoundTransition) { return std::vector<Case>{{{7, 300, 0, 2, 10, 10}, kFrames}}; },
        [](KacchinTransition) { return std::vector<Case>{{{8, 300, 1}, kFrames}}; },
        [](GlassTransition) { return std::vector<Case>{{{9, 300, 0}, kFrames}}; },
        [](FireTransition) { return std::vector<Case>{{{10, 300}, kFrames}}; },
        [](WaterTransition) { return std::vector<Case>{{{11, 300}, kFrames}}; },
        [](FilmTransition) { return std::vector<Case>{}; },
        [](RotDoorTransition) { return std::vector<Case>{{{13, 300, 1}, kFrames}}; },
        [](BlurTransition) { return std::vector<Case>{{{14, 300, 10}, kFrames}}; },
    };
    // clang-format on
    const std::vector<Case> cases = CasesOfEveryKind<std::vector<Case>>(caseOf);
    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(testing::Message() << "case " << index << " in the order of the kinds");
        // A new rig for each case, so its frames are counted from its own start and its window
        // begins black; red at the end proves that the pages were swapped.
        PageRig rig;
        EXPECT_EQ(rig.Play(Filled("RED").Add(OVERLAP, cases[index].params)), cases[index].frames);
        EXPECT_EQ(rig.Pixel(400, 300), 0xFF0000);
        EXPECT_THAT(rig.Errors(), testing::IsEmpty());
    }
}

TEST_F(Page, TheFilmIsOverAtOnceAndAnUnknownKindSwapsNothing) {
    // The film takes its place without any time, and the red page is in front. The blue page is
    // then offered with two kinds that don't exist and has to stay unseen.
    Script script = Filled("RED").Add(OVERLAP, 12, "ignored");
    Fill(script, "BLUE").Add(OVERLAP, 15).Add(OVERLAP, -1);

    EXPECT_LE(Play(script), 11);
    EXPECT_EQ(Pixel(400, 300), 0xFF0000);
}

TEST_F(Page, CtrlSkipsTransitionsAndCameraMoves) {
    // A fade and a camera move of a minute each, which could not end within the few frames below
    // if Ctrl didn't cut them short.
    Begin(Box(350, 250)
              .Add(OVERLAP, 1, 60'000)
              .Add(CAMMOVE, 0, 60'000, 400, 300, 0, 0, 400, 300, 0, 50));
    RunFrames(5);
    Hold(Key::Ctrl);

    EXPECT_NE(RunToEnd(5), 0);
    // The skipped move still arrives at its last key: a zoom of 50 doubles distances from the
    // middle, so the box's edge at 350 goes to 400 - 2 * 50 = 300.
    EXPECT_EQ(Painted().left, 300);
}

TEST(Camera, ShowsALayerByItsDepthAndRates) {
    // The eye is 1000 away from the page. The box's left edge lies 100 left of the middle at 400:
    // a depth of 1000 doubles the distance and makes that 50, so 350, and a zoom of 50 halves it
    // and makes it 200, so 200. A zoom of 100 at a rate of 50 percent comes to the same as 50.
    // With its camera switched off a layer ignores the key altogether.
    const struct {
        const char* name;
        int depth;
        Params state;
        Params key;
        Rect expected;
    } cases[] = {
        {"at rest", 0, {1, 1, 0, 100, 100}, {400, 300, 0, 0}, {300, 200, 400, 300}},
        {"far away", 1000, {1, 1, 0, 100, 100}, {400, 300, 0, 0}, {350, 250, 401, 301}},
        {"zoomed", 0, {1, 1, 0, 100, 100}, {400, 300, 0, 50}, {200, 100, 399, 299}},
        {"half the zoom", 0, {1, 1, 0, 100, 50}, {400, 300, 0, 100}, {200, 100, 399, 299}},
        {"no zoom", 0, {1, 1, 0, 100, 0}, {400, 300, 0, 50}, {300, 200, 400, 300}},
        {"no camera", 0, {1, 0, 0, 100, 100}, {700, 100, 0, 50}, {300, 200, 400, 300}},
        {"behind the eye", -950, {1, 1, 0, 100, 100}, {400, 300, 0, 0}, {0, 0, 1, 1}},
        // Turned right by atan(0.3): a corner goes to 1000 (x cos - 1000 sin) / (x sin + 1000 cos).
        {"turned", 0, {1, 1, 0, 100, 100}, {700, 300, 0, 0}, {0, 192, 100, 300}},
    };
    for (const auto& [name, depth, state, key, expected] : cases) {
        SCOPED_TRACE(name);
        // A duration of 0 sets the camera on its one key without a journey.
        Params move{1, 0};
        move.insert(move.end(), key.begin(), key.end());
        PageRig rig;
        rig.Play(Shown(Box(300, 200, depth).Add(LYCAMSTATE, state).Add(CAMMOVE, move)));

        const Rect painted = rig.Painted();
        EXPECT_NEAR(painted.left, expected.left, 1);
        EXPECT_NEAR(painted.top, expected.top, 2);
        EXPECT_NEAR(painted.right, expected.right, 1);
        EXPECT_NEAR(painted.bottom, expected.bottom, 1);
    }
}

TEST(Camera, ABillboardStaysUprightAndCornersSaturate) {
    CDIBCamera camera;
    // The order matters: AddMove collects the keys, StartMove begins with them, and it takes a
    // Move for the camera to get there.
    camera.AddMove(700, 100, 0, 0);
    camera.StartMove(0);
    camera.Move(30, false);
    Quad quad;
    quad.SetCorners(600, 100, 100, 100);
    camera.SetUse({.billboard = true});
    camera.Transform({&quad, 1});
    // The camera looks from the side here, which would slant the edges. A billboard keeps its top
    // level and its sides upright, and a square stays a square.
    EXPECT_EQ(quad.corners[kTopLeft].y, quad.corners[kTopRight].y);
    EXPECT_EQ(quad.corners[kTopLeft].x, quad.corners[kBottomLeft].x);
    EXPECT_NEAR(quad.Bounds().Width(), quad.Bounds().Height(), 1);

    camera.Reset();
    // At a depth of -850 the eye is 150 away, so distances grow by 1000 / 150. From the middle at
    // 400 the corner at 9000 would land beyond 57000, too far for 16 bits; it must stop at the
    // limit and not wrap round to the other side.
    quad.corners = {Corner{-9000, 0, -850}, {9000, 0, -850}, {0, 9000, -850}, {}};
    camera.Transform({&quad, 1});
    EXPECT_EQ(quad.corners[kTopLeft].x, INT16_MIN);
    EXPECT_EQ(quad.corners[kTopRight].x, INT16_MAX);
}

TEST_F(Page, TheCameraTravelsThroughItsKeysWhileTheStoryWaits) {
    // Three keys make two legs, which share the 600 ms, so each takes ten frames. The text behind
    // the last full key is ignored.
    Begin(Shown(Box(300, 200))
              .Set(0, 1)
              .Add(CAMMOVE, 0, 600, 400, 300, 0, 0, 400, 300, 0, 50, 400, 300, 0, 20, "left over"));
    // Variable 1 isn't needed here: the assignment to variable 0 stands right before CAMMOVE and
    // so marks the frame in which the journey begins.
    RunUntil([&] { return Variable(0) == 1; });
    RunFrames(9);
    // The second key's zoom of 50 doubles the 100 pixels to the middle: 400 - 200 = 200.
    EXPECT_EQ(Painted().left, 200);

    RunFrames(10);
    // The last key's zoom of 20 gives 1000 / 800 = 1.25, so 400 - 125 = 275. The story has waited
    // until now and ends a frame later.
    EXPECT_EQ(Painted().left, 275);
    EXPECT_FALSE(IsDone());
    RunFrames();
    EXPECT_TRUE(IsDone());
}

TEST_F(Page, ActionsAreMadeFromTheirParameters) {
    Play(Script()
             .Add(ACTMAKE, 0, 0, 1000, 2, 1)
             .Add(ACTMAKE, 1, 1, 500, 7, 0, 1, 2, 3, 4, 5, 6, 99)
             .Add(ACTMAKE, 2, 2, 400, 10, 20, 30, 2)
             .Add(ACTMAKE, 3, 3, 900, 5, 6, -7, "BOX")
             .Add(ACTMAKE, 4, 4)
             .Add(ACTMAKE, 255, 4, 1, 2, 3, 0));
    // Saves one action and reads ints at the given offsets, counted from behind the first nine
    // bytes of its record. A script's action n is number n + 1 here.
    const auto record = [&](int action, std::initializer_list<size_t> offsets) {
        ByteWriter out;
        Pages().GetAction(action + 1).Save(out);
        ByteReader in(ByteView(out.Data()).subspan(9));
        std::vector<int> fields;
        for (const size_t offset : offsets) {
            in.Seek(offset);
            fields.push_back(in.I32());
        }
        return fields;
    };

    EXPECT_THAT(record(0, {0, 4, 8, 12}), ElementsAre(1, 1000, 2, 1));
    // The points are stored as three arrays of 16 ints, for x, y and z, so a point's y lies 64
    // bytes behind its x. The second point starts at 20, and the surplus 99 isn't a whole point
    // and is dropped.
    EXPECT_THAT(record(1, {0, 4, 8, 12, 16, 80, 144, 20, 84, 148}),
                ElementsAre(2, 500, 1, 2, 1, 2, 3, 4, 5, 6));
    // The time of 400 is stored doubled, as 800, and behind the two values that follow it in the
    // command.
    EXPECT_THAT(record(2, {0, 4, 8, 12, 16, 20}), ElementsAre(3, 10, 20, 800, 30, 2));
    // The last int is the text "BOX", read in little-endian order.
    EXPECT_THAT(record(3, {0, 4, 8, 12, 16, 20}), ElementsAre(4, 900, 5, 6, -7, 0x584F42));
    // Without further parameters this kind falls back on 10000, 400, 800 and 1; the next line
    // shows that given values replace them, a 0 too.
    EXPECT_THAT(record(4, {0, 4, 8, 12, 16}), ElementsAre(5, 10000, 400, 800, 1));
    EXPECT_THAT(record(255, {0, 4, 8, 12, 16}), ElementsAre(5, 1, 2, 3, 0));
}

TEST_F(Page, AnActionMovesItsLayerUntilItIsStoppedAndFreed) {
    Begin(Shown(Box(0, 0).Add(ACTMAKE, 4, 1, 6000, 0, 0, 0, 50, 0, 600, 50, 0).Add(LYACTION, 1, 4))
              .Add(LYACTION, 2, 4)
              .Add(ACTPLAY, 9, 4)
              .Add(ATIMES, -1)
              .Add(AWAIT, 1, 0, 0, 0, 0, 0)
              .Add(ACTSTOP, 4)
              .Add(ATIMES, -1)
              .Add(AWAIT, 1, 0, 0, 0, 0, 0)
              .Add(ACTFREE, 4));
    RunFrames(20);
    const int left = Painted().left;
    RunFrames(10);
    // The path covers 600 pixels in 6000 ms, which is 3 in a frame of 30 ms and 30 in ten frames.
    EXPECT_NEAR(Painted().left, left + 30, 1);

    Press(Key::Space);
    RunFrames(2);
    const Rect stopped = Painted();
    RunFrames(10);
    EXPECT_EQ(Painted(), stopped);

    Press(Key::Space);
    RunToEnd();
    RunFrames(1);
    EXPECT_EQ(Painted(), (Rect{0, 0, 100, 100})) << "back at the layer's own place";
    EXPECT_FALSE(Pages().GetAction(5).IsSetup());
    // Freeing clears the number from the layers in front, but the page to come keeps it: 5 is the
    // script's action 4.
    EXPECT_EQ(Pages().GetFrontLayer(1).GetProp().action, kNoAction);
    EXPECT_EQ(Pages().GetBackLayer(2).GetProp().action, 5);
}

TEST_F(Page, AStoppedFireLeavesThePageWhenAnotherActionTakesItsPlace) {
    Begin(PlayedThenStopped(Shown(Box(300, 300).Add(ACTMAKE, 4, 4).Add(LYACTION, 1, 4)))
              .Add(ACTMAKE, 4, 0, 1000, 0, 0));
    // Counts the different colours within the box. The plain white box has one, flames have
    // several.
    const auto colours = [&] {
        std::set<uint32_t> seen;
        for (int y = 300; y < 400; ++y) {
            for (int x = 300; x < 400; ++x) seen.insert(Pixel(x, y));
        }
        return seen.size();
    };
    RunFrames(20);
    Press(Key::Space);
    RunFrames(5);
    EXPECT_GT(colours(), 1u) << "the stopped flames stay";

    Press(Key::Space);
    RunToEnd();
    EXPECT_EQ(colours(), 1u) << "a rotation at rest shows the plain box";
}

// A path at its end reports no more change, yet what it drew looks different once another action
// takes its number: on a shown layer, on a layer of the page to come, and on the screen.
TEST(RemadeAction, RedrawsWhatItsPredecessorLeftAtRest) {
    const auto remade = [](Script script) {
        // The path takes 100 ms, so after the twenty frames that the test runs it has long come to
        // rest at x = 300. The rotation that replaces it doesn't turn, and the box should be back
        // at its own place.
        return script.Add(ACTMAKE, 4, 1, 100, 0, 0, 0, 0, 0, 300, 0, 0)
            .Add(ACTPLAY, 4)
            .Add(ATIMES, -1)
            .Add(AWAIT, 1, 0, 0, 0, 0, 0)
            .Add(ACTMAKE, 4, 0, 1000, 0, 0);
    };
    // The second case remakes the action before OVERLAP, while the layer is still on the page to
    // come; the others remake it after the page is shown.
    const struct {
        const char* where;
        Script script;
    } cases[] = {
        {"a layer", remade(Shown(Box(0, 0).Add(LYACTION, 1, 4)))},
        {"a layer to come", Shown(remade(Box(0, 0).Add(LYACTION, 1, 4)))},
        {"the screen", remade(Shown(Box(0, 0)).Add(SCREENACT, 4))},
    };
    for (const auto& [where, script] : cases) {
        SCOPED_TRACE(where);
        PageRig rig;
        rig.Begin(script);
        rig.RunFrames(20);
        rig.Press(Key::Space);
        rig.RunToEnd();
        rig.RunFrames(2);
        EXPECT_EQ(rig.Painted(), (Rect{0, 0, 100, 100})) << "a rotation at rest in the box's place";
    }
}

// Saves the pages at each LPT, between two commands of a frame, as a title's screen does.
class SavingScreen final : public CDIBSnrBaseScreen {
public:
    // Holds a reference to the caller's bytes, which therefore have to outlive the screen.
    SavingScreen(Host& host, Bytes& saved) : CDIBSnrBaseScreen(host, nullptr), mSaved(saved) {}

    bool Initialize(const ScenarioStart& start) override {
        return CDIBSnrBaseScreen::Initialize(start) && mpBuffer->Read(start.file);
    }

    // Saves before the base handles the command, so the block shows the pages exactly as the
    // commands before LPT in this frame left them.
    void MoveCmdLPT() override {
        ByteWriter out;
        Pages().Save(out);
        mSaved = out.Finish();
        CDIBSnrBaseScreen::MoveCmdLPT();
    }

private:
    Bytes& mSaved;
};

// The redraw that a remade action asks for is no change of the layer's own, and a save in the same
// frame holds the layer as the previous frame left it.
TEST(RemadeAction, LeavesTheSavedLayersAsTheyWere) {
    // The rotation's record holds two ints more than an idle action's.
    constexpr size_t kLayerToCome = kFirstLayer + 8 + (kLayersPerPage + 1) * kLayerBytes;
    PageRig rig;
    // The wait of 200 ms gives the page frames in which its layer is drawn and its changed flag
    // cleared. ACTMAKE and LPT then run in one frame, with no drawing between them.
    const Script script = Script()
                              .Add(LYACTION, 1, 4)
                              .Add(ATIMES, 200)
                              .Add(AWAIT, 0, 0, 0, 0, 0, 0)
                              .Add(ACTMAKE, 4, 0, 1000, 0, 0)
                              .Add(LPT, 0);
    rig.Put("ZSD/START.ZSD", PageRig::WithEnding(script).Compile());
    Bytes saved;
    ASSERT_TRUE(rig.StartAndShow([&](Host& host) -> std::unique_ptr<CDIBBaseScreen> {
        auto screen = std::make_unique<SavingScreen>(host, saved);
        // A screen that can't read its script is given up, and a null pointer goes back, so that
        // StartAndShow can report the failure.
        return screen->Initialize({.file = "START"}) ? std::move(screen) : nullptr;
    }));
    ASSERT_TRUE(rig.RunUntil([&] { return !saved.empty(); }));

    ByteReader in(saved);
    in.Seek(kLayerToCome + kLayerActionAt);
    // Makes sure that the offset really points at the layer with action 4, stored as 5; a 0 read
    // from a wrong place would prove nothing.
    ASSERT_EQ(in.I32(), 5) << "the layer that names the action";
    EXPECT_EQ(saved[kLayerToCome], 0) << "its changed flag";
}

// The layer of the page to come keeps the freed number and so shows nothing, not the still flames.
TEST_F(Page, FreeingAStoppedFireEmptiesItsLayerOnThePageToCome) {
    Begin(Shown(
        PlayedThenStopped(Box(300, 300).Add(ACTMAKE, 4, 4).Add(LYACTION, 1, 4)).Add(ACTFREE, 4)));
    // Two keys are needed: the first stops the flames, the second lets ACTFREE and then OVERLAP
    // run, so the page is shown after its action is gone.
    RunFrames(20);
    Press(Key::Space);
    RunFrames(5);
    Press(Key::Space);
    RunToEnd();

    EXPECT_EQ(Pages().GetFrontLayer(1).GetProp().action, 5);
    EXPECT_EQ(Painted(), Rect{});
}

TEST_F(Page, FreeingAnActionThatWasNeverMadeStillTakesItOffTheFrontPage) {
    // The action is named by two layers in front, by one on the page to come and by the screen,
    // yet ACTMAKE never ran for it. Freeing it must clear the front page and the screen all the
    // same, and leave the page to come alone.
    Play(Shown(Box(0, 0).Add(LYACTION, 1, 4).Add(LYACTION, 2, 4))
             .Add(LYACTION, 2, 4)
             .Add(SCREENACT, 4)
             .Add(ACTFREE, 4));
    RunFrames(1);

    EXPECT_EQ(Painted(), (Rect{0, 0, 100, 100})) << "the layer shows itself again";
    EXPECT_EQ(Pages().GetFrontLayer(1).GetProp().action, kNoAction);
    EXPECT_EQ(Pages().GetFrontLayer(2).GetProp().action, kNoAction);
    EXPECT_EQ(Pages().GetBackLayer(2).GetProp().action, 5);
    EXPECT_EQ(Pages().GetScreenAction(), kNoAction);
}

TEST_F(Page, AScreenActionDrawsTheWholePageEvenAtRest) {
    // A path with a single point has nowhere to go and so is at rest from the start, but it still
    // moves the page to (200, 100).
    Script script = Shown(Box(0, 0)).Add(ACTMAKE, 0, 1, 1000, 0, 0, 200, 100, 0);
    for (const int action : {0, -1, 0}) {
        script.Add(ATIMES, -1).Add(AWAIT, 1, 0, 0, 0, 0, 0).Add(SCREENACT, action);
    }
    Begin(script.Add(ATIMES, -1).Add(AWAIT, 1, 0, 0, 0, 0, 0).Add(ACTFREE, 0));

    // One key for each command: action 0 moves the page to 200, -1 takes it off again, 0 puts it
    // back, and freeing the action ends it for good.
    for (const int left : {200, 0, 200, 0}) {
        RunFrames(10);
        Press(Key::Space);
        EXPECT_EQ(Painted().left, left);
    }
}

TEST_F(Page, AMoviePlaysOnItsLayerAndObeysItsCommands) {
    PutMovie();
    // The same clip is on two layers, and the commands find it by its name. BOX isn't a movie, so
    // setting its rate must pass without effect.
    Begin(Shown(Filled("CLIP.MPG").Add(LYIMAGE, 1, "CLIP.MPG"))
              .Add(MOVIERATE, "CLIP.MPG", 200)
              .Add(MOVIERATE, "BOX", 200)
              .Add(ATIMES, 450)
              .Add(AWAIT, 0, 0, 0, 0, 0, 0)
              .Add(MOVIEPAUSE, "CLIP.MPG", 1)
              .Add(ATIMES, -1)
              .Add(AWAIT, 1, 0, 0, 0, 0, 0)
              .Add(MOVIEPAUSE, "CLIP.MPG", 0)
              .Add(MOVIELOOP, "CLIP.MPG", 1));
    // The clip is grey, so one channel is enough.
    const auto brightness = [&] { return static_cast<int>(Pixel(400, 300) & 0xFF); };
    RunFrames(30);
    // 150 ms at the normal speed and 540 ms at twice that reach frame 37.
    const int paused = brightness();
    EXPECT_NEAR(paused, 4 * 37, 16);
    RunFrames(10);
    EXPECT_EQ(brightness(), paused);

    Press(Key::Space);
    RunToEnd();
    RunFrames(2);
    // Going on from frame 37, the clip would be brighter than when it was paused. A value below 40
    // is one of its first ten frames, so MOVIELOOP has started it again.
    EXPECT_LT(brightness(), 40);
}

TEST_F(Page, TheSavedBlockHasItsFieldsInOrder) {
    // Gives each field a value of its own, so that two fields in the wrong order can't go
    // unnoticed.
    Play(Box(-1, 2, 3)
             .Add(LYSIZE, 1, 4, 5)
             .Add(LYCOLOR, 1, 6, 7, 8, 9)
             .Add(LYBLEND, 1, 0)
             .Add(LYANTI, 1, 5)
             .Add(LYACTION, 1, 10)
             .Add(LYCAMSTATE, 1, 0, 1, 50, 25)
             .Add(SCREENACT, 255)
             .Add(CAMMOVE, 1, 60, 1, 2, 3, 4, 500, 100, 7, 50));
    const Bytes block = SavedPages();
    // The exact size comes first, as the offsets below depend on it: 32 layers are two pages of
    // 16, and a camera for each page closes the block.
    ASSERT_EQ(block.size(), kFirstLayer + 32 * kLayerBytes + 2 * kCameraBytes);
    ByteReader in(block);
    const auto ints = [&](size_t count) {
        std::vector<int> values(count);
        for (int& value : values) value = in.I32();
        return values;
    };
    const auto floats = [&](size_t count) {
        std::vector<float> values(count);
        for (float& value : values) value = in.F32();
        return values;
    };

    EXPECT_THAT(ints(2), ElementsAre(0, 256));
    // Layer 17 of the block is layer 1 of the second page, the one still to come, since nothing
    // was shown. The added 1 steps over its changed flag.
    in.Seek(kFirstLayer + 17 * kLayerBytes + 1);
    EXPECT_EQ(in.Text(64), "BOX");
    EXPECT_THAT(ints(6), ElementsAre(-1, 2, 3, 4, 5, 0x06070809));
    // Blend is 0 and the 5 of LYANTI is stored as 1. Action 10 takes four bytes as 11, and the
    // last two bytes are the flags of LYCAMSTATE.
    EXPECT_THAT(in.Take(8), ElementsAre(0, 1, 11, 0, 0, 0, 0, 1));
    EXPECT_THAT(floats(2), ElementsAre(0.5f, 0.25f));

    in.Seek(block.size() - kCameraBytes);
    EXPECT_THAT(in.Take(2), ElementsAre(0, 1));
    // The rates of 50 and 25 percent come first, then the eye at depth -1000. The point looked at
    // is counted from the middle of the page: 500 - 400 = 100 and 100 - 300 = -200. The last value
    // is the zoom of 50 percent.
    EXPECT_THAT(floats(15), testing::Pointwise(testing::FloatEq(),
                                               std::vector<float>{0.5, 0.25, 0, 0, -1000, 0, 100,
                                                                  -200, 7, 0, 0, 1, 0, 0, 0.5}));
    EXPECT_THAT(in.Take(2), ElementsAre(0, 0));
    EXPECT_THAT(ints(2), ElementsAre(60, 60));
    // Zooms are kept ten times as large, in an array of 16: 4 and 50 become 40 and 500. Three are
    // read here and the other 13 skipped, which leads to the keys themselves, four floats each.
    EXPECT_THAT(floats(3), ElementsAre(40, 500, 0));
    in.Skip(13 * 4);
    EXPECT_THAT(floats(8), ElementsAre(1, 2, 3, 0, 500, 100, 7, 0));
}

TEST_F(Page, AMovieLayerHoldsItsRateAndPauseBetweenItsNameAndItsPlace) {
    // Five bytes more than other layers have: a float for the rate and a byte for the pause.
    constexpr size_t kMovieLayerBytes = 110;
    constexpr size_t kMovieLayer = kFirstLayer + 16 * kLayerBytes;
    PutMovie();
    Play(Filled("CLIP.MPG")
             .Add(MOVIERATE, "CLIP.MPG", 25)
             .Add(MOVIEPAUSE, "CLIP.MPG", 1)
             .Add(LYPOS, 0, 7, 8, 9)
             .Add(LYIMAGE, 1, "BOX"));
    const Bytes block = SavedPages();
    ASSERT_EQ(block.size(), kFirstLayer + 31 * kLayerBytes + kMovieLayerBytes + 2 * kCameraBytes);

    ByteReader in(block);
    in.Seek(kMovieLayer + 1);
    EXPECT_EQ(in.Text(64), "CLIP.MPG");
    EXPECT_FLOAT_EQ(in.F32(), 0.25f);
    EXPECT_EQ(in.U8(), 1);
    EXPECT_THAT(in.Take(12), ElementsAre(7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0));
    // The next layer begins after the longer record, so a reader has to know about the movie to
    // find it.
    in.Seek(kMovieLayer + kMovieLayerBytes + 1);
    EXPECT_EQ(in.Text(64), "BOX");
}

// Brings together what a save has to keep: a slowed and paused movie, a layer whose rotation was
// stopped on its way, a camera that has moved, and a layer on the page that isn't shown yet.
Script BusyScene() {
    return Shown(Filled("CLIP.MPG")
                     .Add(MOVIERATE, "CLIP.MPG", 50)
                     .Add(MOVIEPAUSE, "CLIP.MPG", 1)
                     .Add(LYPOS, 0, 0, 0, 2000)
                     .Add(LYIMAGE, 1, "BOX")
                     .Add(LYPOS, 1, 300, 200, 0)
                     .Add(ACTMAKE, 3, 0, 2000, 0, 0)
                     .Add(LYACTION, 1, 3)
                     .Add(ACTPLAY, 3))
        .Add(ACTSTOP, 3)
        .Add(CAMMOVE, 0, 90, 450, 320, 0, 20)
        .Add(LYIMAGE, 5, "RED");
}

TEST_F(Page, PagesSurviveASaveAndALoad) {
    PutMovie();
    Play(BusyScene());
    const Bytes block = SavedPages();

    PageRig later;
    later.PutMovie();
    // Starts the program with an empty story, so that what the pages show later comes from the
    // block.
    later.Play(Script());
    later.LoadPages(block);
    // Loads a second time on top of the first, which must replace the pages and not add to them.
    later.LoadPages(block);

    EXPECT_EQ(later.SavedPages(), block);
    EXPECT_TRUE(SamePixels(later.Pages().GetFrontImage(), Pages().GetFrontImage(), 0xFF808080));
    EXPECT_TRUE(SamePixels(later.Pages().GetBackImage(), Pages().GetBackImage()));
    CDIBMovie& movie = *later.Pages().GetFrontLayer(0).Movie();
    // Pauses are counted, so one release is enough only if the two loads left a single pause.
    movie.SetPause(false);
    EXPECT_FALSE(movie.IsPaused()) << "each load added a pause";
}

// A movie that was running when saved is not resumed once more by the load, which would take away
// one of the pauses that the story gives it later.
TEST_F(Page, ALoadedMovieThatRunsKeepsCountingItsPauses) {
    PutMovie();
    Play(Filled("CLIP.MPG"));
    const Bytes block = SavedPages();

    PageRig later;
    later.PutMovie();
    later.Play(Script());
    later.LoadPages(block);
    CDIBMovie& movie = *later.Pages().GetBackLayer(0).Movie();
    ASSERT_FALSE(movie.IsPaused());
    // Two pauses and one release leave one pause. Had the load already taken one away, the count
    // would be back at zero here and the movie would run.
    movie.SetPause(true);
    movie.SetPause(true);
    movie.SetPause(false);
    EXPECT_TRUE(movie.IsPaused()) << "the load took away a pause";
}

TEST_F(Page, AMovieThatIsGoneDoesNotShiftTheLayersAfterIt) {
    PutMovie();
    Play(BusyScene());

    // This rig has no CLIP.MPG, so the movie can't be opened.
    PageRig later;
    later.Play(Script());
    later.LoadPages(SavedPages());

    EXPECT_FALSE(later.Pages().GetFrontLayer(0).GetProp().image);
    // The layer's record still has the movie's five extra bytes. Skipping them is what lets its
    // own z and the x of the next layer come out right.
    EXPECT_EQ(later.Pages().GetFrontLayer(0).GetProp().z, 2000);
    EXPECT_EQ(later.Pages().GetFrontLayer(1).GetProp().x, 300);
}

TEST_F(Page, ADamagedBlockIsRefusedAndChangesNothing) {
    Play(Shown(Box(10, 20)));
    const Bytes block = SavedPages();
    // Offsets into the block with a value that must not be there: the two leading ints just
    // outside what they may hold, a field of the first action, and a layer's action number, for
    // which 256 is the highest.
    const std::pair<size_t, int> damages[] = {
        {0, 2},
        {0, -1},
        {4, 257},
        {4, -1},
        {8 + 2, 6},
        {kFirstLayer + kLayerActionAt, 257},
        {kFirstLayer + kLayerActionAt, INT32_MIN},
    };
    for (const auto& [offset, value] : damages) {
        ByteWriter damaged;
        damaged.Append(block);
        damaged.PatchU32(offset, value);
        EXPECT_THROW(LoadPages(damaged.Data()), FormatError) << offset << ": " << value;
    }
    // One missing byte at the very end has to be noticed as well, after the rest has been read
    // without a fault.
    EXPECT_THROW(LoadPages(ByteView(block).first(block.size() - 1)), FormatError);

    // Several of the faults lie behind valid data, so a load has to read the whole block before it
    // touches the pages.
    EXPECT_EQ(SavedPages(), block);
}

}  // namespace
}  // namespace velmira
