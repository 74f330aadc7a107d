#pragma once

#include <array>
#include <memory>
#include <vector>

#include "graphics/image.h"
#include "scenario/actions/action.h"
#include "scenario/camera.h"
#include "scenario/snr_layer.h"
#include "screens/transitions/overlap.h"

namespace velmira {

class Host;

inline constexpr int kLayersPerPage = 16;
// Actions are numbered from 1 here; scenarios count them from 0.
inline constexpr int kActionCount = 256;
inline constexpr int kNoAction = 0;

// The picture side of a running scenario: two pages of layers, each seen through its own camera.
// The front page is shown while commands compose the back page, and the end of a transition
// exchanges their roles. Only between Initialize and Release may anything else be called.
class CDIBSnrVVram {
public:
    explicit CDIBSnrVVram(Host& host) : mHost(host) {}

    [[nodiscard]] bool Initialize();
    void Release();

    void Move(bool skip);
    // Copies no more than the back buffer's dirty rectangles, unless an effect draws the screen.
    void Draw(CDIBImage& target);
    // The whole picture.
    void Blt(CDIBImage& target);
    // Whether a transition or an action draws the screen, in place of the front page.
    bool HasEffect() const;

    void Save(ByteWriter& out) const;
    // Throws FormatError for a damaged block and then leaves the pages as they were.
    void Load(ByteReader& in);

    CDIBOverlap& GetOverlap() { return *mpOverlap; }
    CDIBSnrAction& GetAction(int number) { return mScene.actions.at(number - 1); }
    CDIBImage& GetFrontImage() { return mImages[mScene.front]; }
    CDIBImage& GetBackImage() { return mImages[Back()]; }
    CDIBSnrLayer& GetFrontLayer(int index) { return mScene.pages[mScene.front].layers.at(index); }
    CDIBSnrLayer& GetBackLayer(int index) { return mScene.pages[Back()].layers.at(index); }
    CDIBCamera& GetFrontCamera() { return mScene.pages[mScene.front].camera; }
    CDIBCamera& GetBackCamera() { return mScene.pages[Back()].camera; }

    // The action that draws the front page to the screen, or kNoAction.
    void SetScreenAction(int number);
    int GetScreenAction() const { return mScene.screenAction; }
    // Draws again what the action draws, on both pages and on the screen, in the next move. An
    // action set up anew or freed reports no change while at rest, yet it looks different from what
    // it was before. Nothing that a save holds changes.
    void RedrawAction(int number);

    // `page` is the index, which stays with a page when the roles change.
    void SendToDebug_LayerInfo(int page, int layer) const;

private:
    static constexpr int kPageCount = 2;

    struct Page {
        std::vector<CDIBSnrLayer> layers;
        CDIBCamera camera;
    };

    // All that a save holds. The layers refer to the elements of `actions`, which a move keeps.
    struct Scene {
        int front = 0;
        int screenAction = kNoAction;
        std::vector<CDIBSnrAction> actions;
        std::array<Page, kPageCount> pages;
    };

    int Back() const { return mScene.front ^ 1; }
    Scene MakeScene() const;
    bool MovePage(int page, bool skip);
    void Render(int page);
    void MoveOverlap(bool skip);
    void SwapPages();
    bool IsScreenActionChanged();
    bool DrawEffect(CDIBImage& target);
    void SendPageToDebug(int page) const;

    Host& mHost;
    std::array<CDIBImage, kPageCount> mImages;
    Scene mScene;
    // Pages that the next move redraws whatever their layers and cameras say.
    std::array<bool, kPageCount> mRedraw{};
    std::unique_ptr<CDIBOverlap> mpOverlap;
};

}  // namespace velmira
