#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "screens/base_screen.h"
#include "screens/music_change.h"
#include "screens/transitions/transition.h"

namespace velmira {

class CDIBOverlap;

inline constexpr std::string_view kFirstScenario = "START";

// How one screen gives way to the next. With a second transition the first leads to black and the
// second from black to the new screen.
struct ScreenChange {
    Transition first{};
    std::optional<Transition> second{};
    std::optional<MusicChange> music{};
};

ScreenChange SingleFade(int duration, std::optional<MusicChange> music = {});
ScreenChange FadeThroughBlack(int fadeOut, int fadeIn, std::optional<MusicChange> music = {});

// The player asks to skip the effect that is running, or the settings switch all effects off.
bool IsEffectSkipped(Host& host);

// A transition player that reports missing images in the host's error box.
std::unique_ptr<CDIBOverlap> MakeOverlap(Host& host);

enum class ScreenStack {
    Drop,  // The outgoing screen and all suspended ones are destroyed.
    Push,  // The outgoing screen is suspended until a ReturnScreen.
};

// Decides which screen is shown. It owns the current screen, the incoming one and the suspended
// ones, and runs the transitions and the music change between them.
class CRootFlow {
public:
    static constexpr size_t kMaxSuspended = 256;

    explicit CRootFlow(Host& host);
    ~CRootFlow();

    // Fails with an error box when the first scenario cannot be read.
    [[nodiscard]] bool Initialize();
    void Release();

    // Both refuse while a change is under way. Screens that they take off the stack live until the
    // current screen's frame is over, so one of those may be the caller.
    //
    // The incoming screen must be initialized; a change to no screen ends the program. A full stack
    // refuses a push.
    bool ChangeScreen(const ScreenChange& change, std::unique_ptr<CDIBBaseScreen> incoming,
                      ScreenStack stack);
    // Goes back to the count-th suspended screen from the top, dropping those above it.
    bool ReturnScreen(const ScreenChange& change, int count = 1);

    void Move();
    void Draw(CDIBImage& target);

    CDIBBaseScreen* GetCurrentScreen() const { return mpCurrent.get(); }
    bool IsChanging() const { return mChanging; }
    size_t GetStackCount() const { return mStack.size(); }

private:
    void RetireTop();
    void DestroyRetired();
    void BeginChange(const ScreenChange& change, bool announce);
    void CaptureIncoming(bool announce);
    void MoveChange();
    void StartSecondPhase();
    void HandOver();

    Host& mHost;
    std::vector<std::unique_ptr<CDIBBaseScreen>> mStack;
    std::vector<std::unique_ptr<CDIBBaseScreen>> mRetired;
    std::unique_ptr<CDIBBaseScreen> mpCurrent;
    std::unique_ptr<CDIBBaseScreen> mpNext;
    std::array<std::unique_ptr<CDIBImage>, 2> mpOVImage;
    std::unique_ptr<CDIBOverlap> mpOverlap;
    std::optional<Transition> mSecondPhase;
    std::optional<MusicChanger> mMusic;
    bool mChanging = false;
    bool mKeepOld = false;
};

}  // namespace velmira
