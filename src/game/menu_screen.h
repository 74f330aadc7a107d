#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/setup_file.h"
#include "screens/base_screen.h"

namespace velmira {

inline constexpr int kMenuCursorSlot = 0;

// The base of the screens that are made of buttons. Most lay a picture over the frozen picture of
// their parent, and can be left with Escape or the right button.
class MenuScreen : public CDIBBaseScreen {
public:
    void Move() override;

protected:
    // The name appears in error boxes.
    MenuScreen(Host& host, CBaseGame* parent, std::string_view name);

    // The control with the lowest id among those decided in this frame.
    virtual void OnDecide(int id) = 0;
    virtual void OnCancel() {}
    // A frame's work, once the controls have moved: OnCancel or OnDecide, if any.
    virtual void MoveMenu();
    void HandleDecision();

    // These show an error box when they fail.
    [[nodiscard]] bool InitializeImages();
    [[nodiscard]] bool AddControl(const ControlRecord& record);
    // Their ids count from 0.
    [[nodiscard]] bool AddButtons(std::span<const ControlSetup> buttons,
                                  const std::string& partsName, const std::string& hitMapName,
                                  int cancelId);
    [[nodiscard]] bool ReadSprite(SpriteHandle& sprite, std::string_view name);
    // Shows the box for a step that failed. Always false.
    bool Fail(std::string_view step);

    // Makes the background from the parent's picture and the named one; an empty name is none.
    [[nodiscard]] bool ShowOverParent(std::string_view baseName);
    // Redraws everything after the background has changed.
    void Repaint();
    // Lets go of the pictures and sounds that a story has left behind.
    void ClearAfterStory();

    // Controls that don't exist are passed over.
    void EnableControl(int id, bool enable);
    // Of a row of buttons that choose a page or a group, shows the first `count`, with the current
    // one disabled.
    void ShowTabs(int firstId, int buttons, int count, int current);

private:
    std::string_view mName;
};

}  // namespace velmira
