#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "support/game_rig.h"

namespace velmira {

class CBaseGame;
class CDIBMesWnd;

// The first or the second of each of the story's three choices.
struct Route {
    int gift = 0;
    int fate = 0;
    int encore = 0;
};
inline constexpr int kStayForTheShow = 1;

// The sample title on the simulated platform, and a player who knows the way around it.
class SampleRig : public GameRig {
public:
    // Where the pointer touches no control on any screen.
    static constexpr Point kOffControls{790, 5};

    // Thrown by whatever waits, when the program has ended instead.
    struct ProgramEnded : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    SampleRig();

    // These end on the title's menu.
    void StartTitle();
    void PlayStory(Route route);
    void ReturnToTitle(Route route = {});

    // Throws when the frames run out.
    void Await(std::string_view what, const std::function<bool()>& done);
    template <class Screen>
    void AwaitScreen() {
        Await(typeid(Screen).name(), [this] { return IsSettledOn<Screen>(); });
    }
    template <class Screen>
    bool IsSettledOn() {
        return Shows<Screen>() && !IsChanging();
    }
    bool IsChanging();
    bool IsOnTitleMenu();
    // Null unless the story is on show.
    CDIBMesWnd* Window();

    // Clicks a control and lets a change of screens finish. Where the pointer can't light it, the
    // control is given the focus as no player could, Enter decides it, and the click counts as
    // missed.
    void Operate(CBaseGame& owner, int id);
    void Operate(int id);
    int MissedClicks() const { return mMissedClicks; }

    // Gets on from wherever the game is: clicks through movies and text, answers choices and backs
    // out of menus. Throws on a screen that it can't leave.
    void GoOnUntil(const std::function<bool()>& done, Route route = {});

private:
    void GoOn(Route route);
    void GoOnInStory(CDIBMesWnd& window, Route route);
    void ClickOn();
    void Cancel();
    void LeaveControls();
    [[noreturn]] void GiveUp(std::string_view what);

    int mMissedClicks = 0;
};

}  // namespace velmira
