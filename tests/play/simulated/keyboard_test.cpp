#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <set>
#include <string_view>

#include "game/extras_screen.h"
#include "game/message_window/mes_wnd.h"
#include "game/select_screen.h"
#include "game/snr_screen.h"
#include "game/title_screen.h"
#include "play/simulated/sample_rig.h"

namespace velmira {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr std::array kFocusKeys{Key::Up, Key::Down, Key::Left, Key::Right, Key::Tab};
constexpr int kFirstAnswer = MesWndSetup::ButtonCount;
constexpr int kFanOutTime = 500;
// Inside the rounded corners of any control.
constexpr Point kIntoControl{12, 12};

// Which of the shown controls the keys must reach.
using Counted = std::function<bool(int id)>;
bool Every(int) {
    return true;
}

// The gallery shows its only page button and the scene gallery its only group button as nothing,
// since there is nothing to choose there.
bool DrawnInTheGallery(int id) {
    return id != ExtrasSetup::FirstPage;
}
bool DrawnInTheScenes(int id) {
    return id != ExtrasSetup::FirstPage && id != ExtrasSetup::FirstGroup;
}

// A player at the keyboard, who gets round every screen of the sample with the arrow keys and Tab.
class Keyboard : public testing::Test, public SampleRig {
protected:
    // From the control that has the focus, the keys must reach every shown control that counts,
    // and no other, and Tab must lead on from each of them.
    void ExpectWalkable(CBaseGame& owner, std::string_view where, const Counted& counted = Every) {
        const int first = Focused(owner);
        ASSERT_NE(first, kNoCtrl) << where;
        std::set<int> reached{first};
        std::vector<int> waiting{first};
        std::vector<int> stuckOnTab;
        while (!waiting.empty()) {
            const int from = waiting.back();
            waiting.pop_back();
            for (Key key : kFocusKeys) {
                Focus(owner, from);
                Press(key);
                const int to = Focused(owner);
                if (key == Key::Tab && to == from) stuckOnTab.push_back(from);
                if (to != kNoCtrl && reached.insert(to).second) waiting.push_back(to);
            }
        }

        std::set<int> shown;
        owner.ForEachCtrl([&](CDIBBaseCtrl& ctrl) {
            if (ctrl.IsShow() && counted(ctrl.GetCtrlID())) shown.insert(ctrl.GetCtrlID());
        });
        EXPECT_THAT(reached, ElementsAreArray(shown)) << where;
        EXPECT_THAT(stuckOnTab, IsEmpty()) << where;
    }

    // The keys start nowhere: the pointer lights the first control that counts, and the walk
    // starts there.
    void WalkFromTheFirst(CBaseGame& owner, std::string_view where,
                          const Counted& counted = Every) {
        int first = kNoCtrl;
        owner.ForEachCtrl([&](CDIBBaseCtrl& ctrl) {
            if (first == kNoCtrl && ctrl.IsShow() && counted(ctrl.GetCtrlID()))
                first = ctrl.GetCtrlID();
        });
        ASSERT_NE(first, kNoCtrl) << where;
        Light(owner, first);
        ASSERT_EQ(Focused(owner), first) << where << ": the pointer lights no control";
        ExpectWalkable(owner, where, counted);
    }
    void WalkMenu(std::string_view where, const Counted& counted = Every) {
        WalkFromTheFirst(*CurrentScreen(), where, counted);
    }

    void Light(const CBaseGame& owner, int id) {
        const Point corner = owner.GetCtrl(id)->GetPos();
        MoveMouse(kOffControls);
        MoveMouse({corner.x + kIntoControl.x, corner.y + kIntoControl.y});
    }

    template <class Screen>
    void Leave() {
        MoveMouse(kOffControls);
        Press(Key::Escape);
        AwaitScreen<Screen>();
    }

    static int Focused(const CBaseGame& owner) {
        int id = kNoCtrl;
        owner.ForEachCtrl([&](CDIBBaseCtrl& ctrl) {
            if (ctrl.IsForcus()) id = ctrl.GetCtrlID();
        });
        return id;
    }

    void Focus(CBaseGame& owner, int id) {
        owner.ResetForcusInAll();
        owner.SetReqForcus(id);
        RunFrames();
    }
};

TEST_F(Keyboard, ReachesEveryControlOfEveryMenu) {
    StartTitle();
    // The web pages' buttons have no setup items, and so no way out by the keys.
    WalkMenu("title", [](int id) { return id < CDIBTitleScreen::HomePage; });

    for (const auto& [button, where] : {std::pair{CDIBTitleScreen::Options, "options"},
                                        {CDIBTitleScreen::End, "question"},
                                        {CDIBTitleScreen::Load, "slots"}}) {
        Operate(button);
        WalkMenu(where);
        Leave<CDIBTitleScreen>();
    }

    Operate(CDIBTitleScreen::Extras);
    WalkMenu("gallery, first group", DrawnInTheGallery);
    // Its last thumbnails are hidden here.
    Operate(ExtrasSetup::FirstGroup + 1);
    WalkMenu("gallery, second group", DrawnInTheGallery);
    Operate(ExtrasSetup::ModeSwitch);
    WalkMenu("scenes", DrawnInTheScenes);
    Leave<CDIBTitleScreen>();
}

TEST_F(Keyboard, ReachesEveryButtonOfTheWindowAndEveryAnswer) {
    StartTitle();
    Operate(CDIBTitleScreen::Start);
    GoOnUntil([&] {
        CDIBMesWnd* window = Window();
        return window && window->IsShown() && window->IsOpen() && !window->IsMoveOpenClose() &&
               window->IsWaitingForClick();
    });
    WalkFromTheFirst(*Window(), "message window", [](int id) { return id < kFirstAnswer; });

    Operate(*Window(), MesWndSetup::Save);
    WalkMenu("saving");
    Leave<CDIBSnrScreen>();

    GoOnUntil([&] { return Window() && Window()->GetCtrl(kFirstAnswer); });
    RunFor(kFanOutTime);
    // The answers have no jump rows: the pointer reaches each of them, and the keys hold it there.
    for (int answer = kFirstAnswer; Window()->GetCtrl(answer); ++answer) {
        Light(*Window(), answer);
        ASSERT_EQ(Focused(*Window()), answer);
        for (Key key : kFocusKeys) {
            Press(key);
            EXPECT_EQ(Focused(*Window()), answer) << "answer " << answer - kFirstAnswer;
        }
    }

    GoOnUntil([&] { return IsSettledOn<CDIBSelectScreen>(); });
    WalkMenu("choice");
}

}  // namespace
}  // namespace velmira
