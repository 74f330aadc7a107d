/*
 * Keeps a background image and a composed image for a screen and repaints only the parts that
 * changed. In each frame Move must come first, as it clears the dirty region and moves the
 * controls; Update then restores the background in the dirty areas, draws the controls and reports
 * the areas to the back buffer; Draw copies the result to the target. CopyImage instead builds the
 * complete picture from the background and the controls, without using the composed image.
 */
#include "screens/base_screen.h"

#include <algorithm>
#include <span>

#include "base/trace.h"
#include "graphics/back_buffer.h"
#include "graphics/image.h"
#include "screens/host.h"

namespace velmira {
namespace {

// Compares bounds, not exact outlines. For a box from 100 to 200, a rectangle from 50 to 100
// counts as reaching it, one from 200 to 250 doesn't.
bool IsReachedByCopy(const CDIBBaseCtrl& ctrl, std::span<const Rect> rects) {
    return std::ranges::any_of(ctrl.GetQuads(), [&](const Quad* quad) {
        return std::ranges::any_of(rects, [box = quad->Bounds()](const Rect& rect) {
            return box.left <= rect.right && rect.left < box.right && box.top <= rect.bottom &&
                   rect.top < box.bottom;
        });
    });
}

}  // namespace

std::unique_ptr<CDIBImage> MakeScreenImage(Host& host, std::string_view object,
                                           std::string_view name) {
    auto image = std::make_unique<CDIBImage>();
    if (image->Create(kScreenWidth, kScreenHeight)) return image;
    host.ErrorMemory(object, name);
    return nullptr;
}

CDIBBaseScreen::CDIBBaseScreen(Host& host, CBaseGame* parent) : CBaseGame(host, parent) {}

CDIBBaseScreen::~CDIBBaseScreen() = default;

bool CDIBBaseScreen::Initialize() {
    TRACE_CALL();
    CBaseGame::Initialize();
    mpBackImage = MakeScreenImage(host(), "CDIBBaseScreen", "mpBackImage");
    if (!mpBackImage) return false;
    mpDrawImage = MakeScreenImage(host(), "CDIBBaseScreen", "mpDrawImage");
    return mpDrawImage && mpDrawImage->CreateRGN();
}

void CDIBBaseScreen::Release() {
    TRACE_CALL();
    CBaseGame::Release();
    mpBackImage.reset();
    mpDrawImage.reset();
}

void CDIBBaseScreen::Move() {
    TRACE_CALL();
    if (!mpDrawImage) return;
    mpDrawImage->ClearRGN();
    ForEachCtrl([](CDIBBaseCtrl& ctrl) { ctrl.Move(); });
}

void CDIBBaseScreen::Update() {
    TRACE_CALL();
    if (!mpDrawImage) return;
    ForEachCtrl([&](CDIBBaseCtrl& ctrl) { ctrl.UpdateRGN(mpDrawImage.get()); });
    // The region must be complete before the background is copied, since that copy wipes whatever
    // controls lie in it.
    DirtyCoveredControls();

    const std::vector<Rect>& dirty = mpDrawImage->UpdateRegionData();
    mpBackImage->CopyRects(*mpDrawImage, dirty);
    ForEachCtrl([&](CDIBBaseCtrl& ctrl) { ctrl.Draw(*mpDrawImage, false); });
    // The back buffer needs the same areas, because Draw copies only what is dirty there.
    for (const Rect& rect : dirty) host().BackBuffer().AddRGN(rect);
}

// Restoring the background under one control wipes part of any that touches it. That one is then
// redrawn too, which may in turn reach a third.
void CDIBBaseScreen::DirtyCoveredControls() {
    // If A has changed, A touches B and B touches C, the first round marks B, the second C at the
    // latest, and a last round finds nothing new. It ends because marked controls are passed over.
    for (bool grew = true; grew;) {
        grew = false;
        // Fetched anew in each round, to include the areas that the round before has added.
        const std::vector<Rect>& dirty = mpDrawImage->UpdateRegionData();
        if (dirty.empty()) return;
        ForEachCtrl([&](CDIBBaseCtrl& ctrl) {
            if (ctrl.IsChanged() || !ctrl.IsShow() || !IsReachedByCopy(ctrl, dirty)) return;
            ctrl.SetChanged();
            ctrl.UpdateRGN(mpDrawImage.get());
            grew = true;
        });
    }
}

void CDIBBaseScreen::Draw(CDIBImage& target) {
    TRACE_CALL();
    if (!mpDrawImage) return;
    // Without a list of rectangles the whole screen is due.
    if (const std::vector<Rect>* dirty = host().BackBuffer().GetRegionData()) {
        mpDrawImage->CopyRects(target, *dirty);
    } else {
        mpDrawImage->Copy(target);
    }
}

void CDIBBaseScreen::CopyImage(CDIBImage& target) {
    TRACE_CALL();
    if (!mpBackImage) return;
    mpBackImage->Copy(target);
    ForEachCtrl([&](CDIBBaseCtrl& ctrl) { ctrl.Blt(target); });
}

}  // namespace velmira
