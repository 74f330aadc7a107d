#pragma once

#include <memory>
#include <string_view>

#include "screens/base_game.h"
#include "screens/transitions/transition.h"

namespace velmira {

// An image of the screen's size; null after a memory error box that carries the two names.
[[nodiscard]] std::unique_ptr<CDIBImage> MakeScreenImage(Host& host, std::string_view object,
                                                         std::string_view name);

// A full screen as the screen flow shows it: a background with controls on top, kept up to date by
// dirty rectangles. A screen that makes its own picture skips Initialize and has no images; Move,
// Update, Draw and CopyImage then do nothing.
class CDIBBaseScreen : public CBaseGame {
public:
    CDIBBaseScreen(Host& host, CBaseGame* parent);
    ~CDIBBaseScreen() override;

    [[nodiscard]] bool Initialize();
    void Release() override;

    void Move() override;
    // Redraws the controls that changed and dirties their areas in the back buffer.
    virtual void Update();
    // Copies the back buffer's dirty rectangles into the target.
    void Draw(CDIBImage& target) override;
    void CopyImage(CDIBImage& target) override;

    // The transition with which the screen is entered when it is the first one.
    virtual Transition GetCallEffectParam() const { return {}; }
    // Called on an incoming screen just before its picture is taken for the transition.
    virtual void OnChangeScreen1st() {}
    // Called when the screen becomes current, after the transition and the music change.
    virtual void OnChangeScreen2nd() {}

protected:
    std::unique_ptr<CDIBImage> mpBackImage;  // Everything but the controls.
    std::unique_ptr<CDIBImage> mpDrawImage;  // The background with the controls on it.

private:
    void DirtyCoveredControls();
};

}  // namespace velmira
