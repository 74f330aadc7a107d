/*
 * Holds what the button screens share: the work of a frame, the adding of controls and the
 * painting of the background. In each frame, Move lets the base class move the controls, then
 * MoveMenu turns the result into at most one OnCancel or OnDecide call. ShowOverParent builds the
 * background and ends in Repaint, which draws the controls over it.
 */
#include "game/menu_screen.h"

#include "base/trace.h"
#include "graphics/back_buffer.h"
#include "media/se_buffer.h"
#include "media/voice_buffer.h"
#include "screens/host.h"
#include "services/input.h"
#include "services/save_data.h"

namespace velmira {

MenuScreen::MenuScreen(Host& host, CBaseGame* parent, std::string_view name)
    : CDIBBaseScreen(host, parent), mName(name) {}

void MenuScreen::Move() {
    TRACE_CALL();
    CDIBBaseScreen::Move();
    host().ChangeCursor(kMenuCursorSlot);
    MoveMenu();
}

void MenuScreen::MoveMenu() {
    // Cancelling wins: a button decided in the same frame isn't looked at.
    if (host().Input().CheckKeyTbl(kCancelKeys)) {
        host().PlaySysSE(SystemSound::Cancel);
        OnCancel();
    } else {
        HandleDecision();
    }
}

void MenuScreen::HandleDecision() {
    if (const int id = GetDecidedCtrlID(); id != kNoCtrl) OnDecide(id);
}

bool MenuScreen::InitializeImages() {
    return CDIBBaseScreen::Initialize() || Fail("CDIBBaseScreen::Initialize()");
}

bool MenuScreen::AddControl(const ControlRecord& record) {
    return MakeControl(record) || Fail("MakeControl()");
}

bool MenuScreen::AddButtons(std::span<const ControlSetup> buttons, const std::string& partsName,
                            const std::string& hitMapName, int cancelId) {
    for (int id = 0; id < std::ssize(buttons); ++id) {
        ControlRecord record = buttons[id].Record(id, partsName, hitMapName);
        record.cancelType = id == cancelId;
        if (!AddControl(record)) return false;
    }
    return true;
}

bool MenuScreen::ReadSprite(SpriteHandle& sprite, std::string_view name) {
    sprite = host().Sprites().Read(name);
    if (!sprite) host().ErrorRead(mName, name);
    return static_cast<bool>(sprite);
}

bool MenuScreen::Fail(std::string_view step) {
    host().ErrorETC(mName, step);
    return false;
}

bool MenuScreen::ShowOverParent(std::string_view baseName) {
    SpriteHandle base;
    // Read before anything is drawn, so a failure leaves the old background.
    if (!baseName.empty() && !ReadSprite(base, baseName)) return false;

    if (GetParent()) GetParent()->CopyImage(*mpBackImage);
    if (base) base->BltBlend(*mpBackImage, 0, 0, 0, 0, base->Width(), base->Height(), kNoTint);
    Repaint();
    host().ResetLossTime();
    return true;
}

void MenuScreen::Repaint() {
    // The controls are brought up to date before they are drawn. The qualified call below skips a
    // derived CopyImage, so what that adds, such as the gallery's music label, isn't fixed into
    // the picture.
    ForEachCtrl([](CDIBBaseCtrl& ctrl) { ctrl.UpdateVertex(); });
    CDIBBaseScreen::CopyImage(*mpDrawImage);
    host().BackBuffer().FullRGN();
}

void MenuScreen::ClearAfterStory() {
    GameState& state = host().SaveData().State();
    for (SpriteHandle& image : state.images) image.Reset();
    for (int& effect : state.effects) {
        if (effect <= 0) continue;
        host().Effects().Stop(effect, 0);
        host().Effects().Free(effect);
        // Marks the slot as empty, so a second call doesn't free the same effect again.
        effect = 0;
    }
    host().Voice().Stop(0);
}

void MenuScreen::EnableControl(int id, bool enable) {
    CDIBBaseCtrl* ctrl = GetCtrl(id);
    if (ctrl && ctrl->IsEnable() != enable) ctrl->SetEnable(enable);
}

void MenuScreen::ShowTabs(int firstId, int buttons, int count, int current) {
    for (int tab = 0; tab < buttons; ++tab) {
        if (CDIBBaseCtrl* ctrl = GetCtrl(firstId + tab)) {
            // For 5 tabs, a count of 2 and current 1: tabs 0 and 1 show, and only tab 1 is
            // disabled.
            ctrl->SetShow(tab < count);
            ctrl->SetEnable(tab != current);
        }
    }
}

}  // namespace velmira
