/*
 * Checks that the answers of a choice cover neither the text nor the name plates while the backlog
 * is open. TextArea and NamePlates work out from the window's setup where these can appear on the
 * screen. The test plays on to a choice, lets the answers fan out, turns the wheel back and
 * intersects each answer's first quad with both.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/message_window/mes_wnd.h"
#include "game/title_screen.h"
#include "graphics/sprite.h"
#include "play/sample_title.h"
#include "play/simulated/sample_rig.h"

namespace velmira {
namespace {

constexpr int kFirstAnswer = MesWndSetup::ButtonCount;
constexpr int kFanOutTime = 500;

Rect Placed(Point at, int width, int height) {
    return {at.x, at.y, at.x + width, at.y + height};
}

// Where the window writes, on the screen, with the window at rest.
Rect TextArea(const MesWndSetup& setup) {
    // Placed puts the right and bottom edges one past the last pixel, so the added 1 takes in the
    // area's last column and row.
    const Rect& area = setup.textArea;
    return Placed({setup.position.x + area.left, setup.position.y + area.top}, area.Width() + 1,
                  area.Height() + 1);
}

Rect NamePlates(const MesWndSetup& setup) {
    CFileJoin sprites = OpenSampleSource(DataSource::Sprites);
    CDIBSprite plates;
    if (!plates.Read(sprites, setup.namePlates)) throw std::runtime_error("no name plates");
    Rect all;
    for (int plate = 0; plate < plates.ElementCount(); ++plate) {
        // Every plate goes to the same place, and different speakers may turn up in the backlog,
        // so the result covers all plates together.
        const SpriteElement element = plates.Element(plate);
        all = Enclosing(all, Placed(setup.namePlatePosition, element.width, element.height));
    }
    return all;
}

class WindowChoice : public testing::Test, public SampleRig {};

// The answers wait on the screen while the reader looks back over the earlier pages, each with its
// speaker's name plate.
TEST_F(WindowChoice, LeavesThePagesOfTheBacklogAndTheirNamePlatesInSight) {
    StartTitle();
    Operate(CDIBTitleScreen::Start);
    GoOnUntil([&] { return Window() && Window()->GetCtrl(kFirstAnswer); });
    RunFor(kFanOutTime);
    MoveMouse(kOffControls);
    TurnWheel(1);
    RunFrames();
    // Without the backlog open, the checks below would be made on some other picture.
    ASSERT_TRUE(Window()->IsViewingBacklog());

    const MesWndSetup& setup = CDIBMesWnd::Setup();
    const Rect text = TextArea(setup);
    const Rect plates = NamePlates(setup);
    for (const int answer : {kFirstAnswer, kFirstAnswer + 1}) {
        const CDIBBaseCtrl* button = Window()->GetCtrl(answer);
        ASSERT_NE(button, nullptr);
        const Rect shown = button->GetQuads().front()->Bounds();
        EXPECT_TRUE(Intersect(shown, text).IsEmpty()) << "answer " << answer - kFirstAnswer;
        EXPECT_TRUE(Intersect(shown, plates).IsEmpty()) << "answer " << answer - kFirstAnswer;
    }
}

}  // namespace
}  // namespace velmira
