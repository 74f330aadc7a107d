/*
 * Edits the configuration in the host's save data directly. Initialize keeps a snapshot of it;
 * from then on a changed control goes through Edited, which returns an altered copy, and Apply,
 * which stores the copy and tells the display and the players only what differs. ShowSwitches then
 * sets the buttons from the stored values. Cancel sends the snapshot through Apply as well, while
 * Ok has nothing left to store and just returns.
 */
#include "game/option_screen.h"

#include <algorithm>
#include <utility>

#include "base/trace.h"
#include "media/bgm_buffer.h"
#include "media/se_buffer.h"
#include "media/voice_buffer.h"
#include "screens/controls/scroll_ctrl.h"
#include "screens/host.h"
#include "screens/root_flow.h"
#include "services/save_data.h"

namespace velmira {
namespace {

using enum OptionSetup::Control;

constexpr int kOkFade = 300;

// A pair of buttons for one switch. The side that is chosen is disabled.
struct Switch {
    // The member pointer names the setting that the two buttons share, so Edited and ShowSwitches
    // can handle the switches in one loop.
    int onId;
    int offId;
    bool Configuration::*on;
};

// The skip mode isn't in this table because it is an enum and not a bool; Edited and ShowSwitches
// treat it separately.
constexpr Switch kSwitches[] = {
    {FullScreen, WindowMode, &Configuration::fullScreen},
    {MusicOn, MusicOff, &Configuration::musicOn},
    {EffectsOn, EffectsOff, &Configuration::effectsOn},
    {VoicesOn, VoicesOff, &Configuration::voicesOn},
};

// The controls that work only while a switch is on.
constexpr std::pair<int, bool Configuration::*> kDependents[] = {
    {MusicVolume, &Configuration::musicOn},    {EffectTest, &Configuration::effectsOn},
    {EffectVolume, &Configuration::effectsOn}, {VoiceTest, &Configuration::voicesOn},
    {VoiceVolume, &Configuration::voicesOn},
};

// Begins with the record of a plain button and replaces its kind when the id belongs to one of the
// setup's sliders.
ControlRecord RecordOf(const OptionSetup& setup, int id) {
    const ControlSetup& control = setup.controls[id];
    ControlRecord record = control.Record(id, setup.parts, setup.hitMap);
    record.cancelType = id == Cancel;
    // The two test buttons play a sample of their own when chosen.
    record.enterSound = id != EffectTest && id != VoiceTest;

    const auto slider = std::ranges::find(setup.sliders, id, &OptionSetup::Slider::id);
    if (slider != setup.sliders.end()) {
        record.enterSound = false;
        // A slider's control must have secondParts, its thumb: value() throws when they are
        // absent.
        record.kind = ScrollRecord{
            .trackParts = control.parts,
            .thumbParts = control.secondParts.value(),
            .orientation = slider->vertical ? Orientation::Vertical : Orientation::Horizontal,
            .maximum = Configuration::kMaxLevel,
            .startMargin = slider->startMargin,
            .endMargin = slider->endMargin};
    }
    return record;
}

// Mute and volume are compared separately. Switching music off at an unchanged volume calls
// SetMute(true) and nothing else, so the volume is still there when it is switched on again.
template <class Player>
void Adjust(Player& player, bool wasOn, bool on, int oldVolume, int volume) {
    if (on != wasOn) player.SetMute(!on);
    if (volume != oldVolume) player.SetVolume(volume);
}

}  // namespace

bool CDIBOptionScreen::SetupStatic(CFileJoin& scenarios) {
    TRACE_CALL();
    ReadSharedSetup<OptionSetup>(scenarios);
    return true;
}

CDIBOptionScreen::CDIBOptionScreen(Host& host, CBaseGame* parent)
    : MenuScreen(host, parent, "CDIBOptionScreen") {}

// The destructor has to call Release itself: by the time the base destructor runs, a virtual call
// no longer reaches this class's override, and the test effect would stay allocated.
CDIBOptionScreen::~CDIBOptionScreen() {
    Release();
}

bool CDIBOptionScreen::Initialize() {
    TRACE_CALL();
    if (!InitializeImages()) return false;
    // A control's id is also its index in setup.controls.
    for (int id = 0; id < ControlCount; ++id) {
        if (!AddControl(RecordOf(Setup(), id))) return false;
    }

    // This is the state that Cancel restores, so it is taken before the player can change
    // anything.
    mSnapshot = host().SaveData().Config();
    ShowSwitches();
    for (const auto& slider : Setup().sliders) {
        GetCtrl<CDIBScrollCtrl>(slider.id)->SetValue(mSnapshot.*slider.level);
    }
    // Zero stands for no effect; OnDecide and Release both test for it.
    mTestEffect = host().Effects().Read(Setup().testEffect);
    return ShowOverParent(Setup().base);
}

void CDIBOptionScreen::Release() {
    TRACE_CALL();
    MenuScreen::Release();
    // The exchange clears the handle as it is freed, so a second Release, such as the destructor's
    // after an explicit one, doesn't free it twice.
    if (mTestEffect != 0) host().Effects().Free(std::exchange(mTestEffect, 0));
}

void CDIBOptionScreen::MoveMenu() {
    // Alt+Enter switches the display behind this screen's back.
    bool& fullScreen = host().SaveData().Config().fullScreen;
    // ShowSwitches enables WindowMode exactly while fullScreen is set, so the button's state tells
    // which value was shown last. A difference means the setting has changed since then.
    if (GetCtrl(WindowMode)->IsEnable() != fullScreen) {
        fullScreen = host().IsFullScreen();
        ShowSwitches();
    }
    MenuScreen::MoveMenu();
}

void CDIBOptionScreen::OnDecide(int id) {
    TRACE_CALL();
    switch (id) {
        case EffectTest:
            if (mTestEffect != 0) host().Effects().Play(mTestEffect, 0, false);
            break;
        case VoiceTest:
            // The test voice is read anew for each click and played only if the reading succeeds.
            if (host().Voice().Read(Setup().testVoice)) host().Voice().Play(0);
            break;
        case Ok: host().Flow().ReturnScreen(SingleFade(kOkFade)); break;
        case Cancel: OnCancel(); break;
        default:
            // Switches, skip modes and sliders all arrive here.
            Apply(Edited(id));
            ShowSwitches();
            break;
    }
}

void CDIBOptionScreen::OnCancel() {
    TRACE_CALL();
    Apply(mSnapshot);
    host().Flow().ReturnScreen(SingleFade(Setup().cancelFade));
}

// Works on a copy, because Apply needs the old values still in place to find what changed. For a
// switch, the comparison gives the new value: MusicOff isn't the onId of its pair, so musicOn
// becomes false. An id that matches nothing returns the configuration as it is.
Configuration CDIBOptionScreen::Edited(int id) const {
    Configuration config = host().SaveData().Config();
    if (id == SkipRead) config.skipMode = SkipMode::ReadOnly;
    if (id == SkipAll) config.skipMode = SkipMode::All;
    for (const auto& [onId, offId, on] : kSwitches) {
        if (id == onId || id == offId) config.*on = id == onId;
    }
    for (const auto& slider : Setup().sliders) {
        if (id == slider.id) config.*slider.level = GetCtrl<CDIBScrollCtrl>(id)->GetValue();
    }
    return config;
}

void CDIBOptionScreen::Apply(const Configuration& wanted) {
    // The new values are stored before the display and the players are told, and the old ones are
    // kept for the comparisons.
    const Configuration old = std::exchange(host().SaveData().Config(), wanted);
    if (wanted.fullScreen != old.fullScreen) host().SwitchDisplayMode(wanted.fullScreen);
    Adjust(host().Music(), old.musicOn, wanted.musicOn, old.musicVolume, wanted.musicVolume);
    Adjust(host().Effects(), old.effectsOn, wanted.effectsOn, old.effectVolume,
           wanted.effectVolume);
    Adjust(host().Voice(), old.voicesOn, wanted.voicesOn, old.voiceVolume, wanted.voiceVolume);
}

// Has to run after each change of the configuration. With music on, for example, MusicOn is
// disabled, while MusicOff and MusicVolume are enabled.
void CDIBOptionScreen::ShowSwitches() {
    const Configuration& config = host().SaveData().Config();
    EnableControl(SkipRead, config.skipMode != SkipMode::ReadOnly);
    EnableControl(SkipAll, config.skipMode != SkipMode::All);
    for (const auto& [onId, offId, on] : kSwitches) {
        EnableControl(onId, !(config.*on));
        EnableControl(offId, config.*on);
    }
    for (const auto& [id, on] : kDependents) EnableControl(id, config.*on);
}

}  // namespace velmira
