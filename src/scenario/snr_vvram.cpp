/*
 * Moves two pages of layers each frame, renders the changed ones into an image per page and shows
 * the front one. Move advances the actions, then cameras and layers, then renders, and last moves
 * the transition, whose end swaps the pages. Draw and Blt copy the front image unless the
 * transition or the screen action draws instead. What a save needs is in mScene; the page images
 * are rendered again from it after a load, and mRedraw carries redraw requests into the next Move.
 */
#include "scenario/snr_vvram.h"

#include <algorithm>
#include <utility>

#include "base/bytes.h"
#include "base/numeric.h"
#include "base/trace.h"
#include "graphics/back_buffer.h"
#include "media/movie_sprite.h"
#include "screens/host.h"
#include "screens/root_flow.h"
#include "services/debug_library.h"

namespace velmira {

bool CDIBSnrVVram::Initialize() {
    TRACE_CALL();
    Release();
    mpOverlap = MakeOverlap(mHost);
    for (CDIBImage& image : mImages) {
        if (!image.Create(kScreenWidth, kScreenHeight)) return false;
    }
    mScene = MakeScene();
    mRedraw = {};
    for (int page = 0; page < kPageCount; ++page) SendPageToDebug(page);
    return true;
}

// Builds a complete scene beside the current one, so that Load can fill it without touching what
// is shown. The front page starts as 0, but the screen action is taken over, which lets it outlast
// Initialize.
CDIBSnrVVram::Scene CDIBSnrVVram::MakeScene() const {
    Scene scene;
    scene.screenAction = mScene.screenAction;
    // All actions must exist before the first layer is made. Each layer keeps a span over them,
    // and a vector that grew later could move its elements away.
    while (scene.actions.size() < kActionCount) {
        scene.actions.emplace_back(mHost.Sprites()).Initialize();
    }
    for (Page& page : scene.pages) {
        while (page.layers.size() < kLayersPerPage) {
            page.layers.emplace_back(mHost.Sprites(), scene.actions).Initialize();
        }
        page.camera.Initialize();
    }
    return scene;
}

void CDIBSnrVVram::Release() {
    TRACE_CALL();
    mpOverlap.reset();
    for (CDIBImage& image : mImages) image.Release();
    // The layers go before the actions they refer to.
    mScene.pages = {};
    mScene.actions.clear();
}

void CDIBSnrVVram::Move(bool skip) {
    TRACE_CALL();
    skip = skip || IsEffectSkipped(mHost);

    // Actions move before the layers, because a layer's Move asks its action whether it has
    // changed. They move here, once per frame, since several layers may use the same one.
    for (CDIBSnrAction& action : mScene.actions) action.Move(mHost.FrameStep());
    std::array<bool, kPageCount> changed{};
    for (int page = 0; page < kPageCount; ++page) {
        const bool marked = std::exchange(mRedraw[page], false);
        // MovePage stands first so that it runs for a marked page too; the other way round, ||
        // would skip it.
        changed[page] = MovePage(page, skip) || marked;
    }
    for (int page = 0; page < kPageCount; ++page) {
        if (changed[page]) Render(page);
    }

    // Tested before the transition moves, so the frame in which it ends, and the other page comes
    // to the front, is redrawn in full as well.
    if (mpOverlap->IsActive()) {
        MoveOverlap(skip);
        mHost.BackBuffer().FullRGN();
    } else if (changed[mScene.front] || IsScreenActionChanged()) {
        mHost.BackBuffer().FullRGN();
    }

    // Left until both pages have moved and been drawn, since several layers may share a movie.
    for (const Page& page : mScene.pages) {
        for (const CDIBSnrLayer& layer : page.layers) {
            if (CDIBMovie* const movie = layer.Movie()) movie->ClearMoved();
        }
    }
}

// True when the page must be redrawn.
bool CDIBSnrVVram::MovePage(int page, bool skip) {
    auto& [layers, camera] = mScene.pages[page];
    camera.Move(mHost.FrameStep(), skip);
    bool changed = camera.IsChanged();
    for (CDIBSnrLayer& layer : layers) {
        // Read before the layer moves, because Move overwrites the flag. After SetPos on a still
        // picture without an action, reading it later would give false and the new position
        // wouldn't be drawn.
        changed |= layer.IsChanged();
        layer.Move(mHost.FrameStep());
    }
    return changed;
}

void CDIBSnrVVram::Render(int page) {
    auto& [layers, camera] = mScene.pages[page];
    // The image still holds the last picture, so it is cleared before the layers are drawn over
    // each other in index order.
    mImages[page].FillFull(0);
    for (CDIBSnrLayer& layer : layers) layer.Draw(mImages[page], &camera);
}

void CDIBSnrVVram::MoveOverlap(bool skip) {
    if (skip) mpOverlap->SkipToEnd();
    mpOverlap->Move(mHost.FrameStep());
    if (!mpOverlap->IsActive()) SwapPages();
}

// The page that leaves keeps its pixels until one of its layers, or its camera, changes.
void CDIBSnrVVram::SwapPages() {
    mHost.Debug().PagesSwapped();
    auto& [layers, camera] = mScene.pages[mScene.front];
    for (CDIBSnrLayer& layer : layers) layer.SetDefaultProp();
    camera.Reset();
    // From here on Back() is the page that has just left: with front 0, page 0 is reset, front
    // becomes 1 and the emptied page 0 is reported as the back page.
    mScene.front = Back();
    SendPageToDebug(Back());
}

void CDIBSnrVVram::SetScreenAction(int number) {
    TRACE_CALL();
    // An action at rest reports no change, yet the screen looks different with it and without.
    if (number != mScene.screenAction) mHost.BackBuffer().FullRGN();
    mScene.screenAction = number;
}

void CDIBSnrVVram::RedrawAction(int number) {
    TRACE_CALL();
    // Not by the layers' changed flags, which a save made before the next move would hold.
    for (int page = 0; page < kPageCount; ++page) {
        // The |= keeps a mark set by an earlier call for another action in the same frame.
        mRedraw[page] |= std::ranges::any_of(
            mScene.pages[page].layers,
            [&](const CDIBSnrLayer& layer) { return layer.GetProp().action == number; });
    }
    if (mScene.screenAction == number) mHost.BackBuffer().FullRGN();
}

bool CDIBSnrVVram::IsScreenActionChanged() {
    // kNoAction has to be ruled out first: GetAction(0) would ask for element -1 and throw.
    return mScene.screenAction != kNoAction && GetAction(mScene.screenAction).IsChanged();
}

void CDIBSnrVVram::Draw(CDIBImage& target) {
    TRACE_CALL();
    const std::vector<Rect>* const dirty = mHost.BackBuffer().GetRegionData();
    // Null stands for the whole screen, not for an empty list.
    if (!dirty) return Blt(target);
    if (!DrawEffect(target)) GetFrontImage().CopyRects(target, *dirty);
}

void CDIBSnrVVram::Blt(CDIBImage& target) {
    TRACE_CALL();
    if (!DrawEffect(target)) GetFrontImage().Copy(target);
}

bool CDIBSnrVVram::HasEffect() const {
    return mpOverlap->IsActive() || mScene.screenAction != kNoAction;
}

// Lets the transition or the screen action draw the whole screen. False when there is neither.
bool CDIBSnrVVram::DrawEffect(CDIBImage& target) {
    // A transition takes precedence; the screen action isn't drawn while one runs.
    if (mpOverlap->IsActive()) {
        mpOverlap->Draw(target);
        return true;
    }
    if (mScene.screenAction == kNoAction) return false;

    // Cleared first, so that nothing old shows where the action draws nothing.
    target.FillFull(0);
    GetAction(mScene.screenAction)
        .Draw({.target = target, .image = GetFrontImage(), .w = kScreenWidth, .h = kScreenHeight});
    return true;
}

void CDIBSnrVVram::Save(ByteWriter& out) const {
    TRACE_CALL();
    out.I32(mScene.front);
    out.I32(mScene.screenAction);
    // Load depends on this order: all actions, then the layers of both pages, then both cameras.
    for (const CDIBSnrAction& action : mScene.actions) action.Save(out);
    for (const Page& page : mScene.pages) {
        for (const CDIBSnrLayer& layer : page.layers) layer.Save(out, mHost.SaveData());
    }
    for (const Page& page : mScene.pages) page.camera.Save(out);
}

void CDIBSnrVVram::Load(ByteReader& in) {
    TRACE_CALL();
    Scene scene = MakeScene();
    scene.front = in.I32();
    // Back() flips the lowest bit of front, so only 0 and 1 may get through.
    Require(IsIndex(scene.front, kPageCount), "there is no such page");
    scene.screenAction = in.I32();
    // One more than the count, because 0 means no action: 0 to 256 pass, 257 doesn't.
    Require(IsIndex(scene.screenAction, kActionCount + 1), "there is no such screen action");
    for (CDIBSnrAction& action : scene.actions) action.Load(in);
    for (Page& page : scene.pages) {
        for (CDIBSnrLayer& layer : page.layers) layer.Load(in);
    }
    for (Page& page : scene.pages) page.camera.Load(in);

    // All input has been read by now, so damaged data can't leave mScene half replaced.
    mScene = std::move(scene);
    mRedraw = {};
    // Both images still show the scene from before the load.
    for (int page = 0; page < kPageCount; ++page) Render(page);
}

void CDIBSnrVVram::SendPageToDebug(int page) const {
    for (int layer = 0; layer < kLayersPerPage; ++layer) SendToDebug_LayerInfo(page, layer);
}

void CDIBSnrVVram::SendToDebug_LayerInfo(int page, int layer) const {
    const DebugLibrary& debug = mHost.Debug();
    if (!debug.IsLoaded()) return;

    TRACE_CALL();
    // The library is told the role, not the index: while page 1 is in front, page 0 is sent as the
    // back page.
    const int role = page == mScene.front ? kFrontPage : kBackPage;
    const LayerProperties& prop = mScene.pages.at(page).layers.at(layer).GetProp();
    debug.LayerImage(role, layer, prop.image ? prop.image->Name() : "", prop.image.Get());
    debug.LayerPosition(role, layer, prop.x, prop.y, prop.z);
    debug.LayerSize(role, layer, prop.w, prop.h);
    debug.LayerColour(role, layer, prop.colour);
    debug.LayerBlend(role, layer, prop.blend);
    debug.LayerAnti(role, layer, prop.anti);
    debug.LayerAction(role, layer, prop.action);
    debug.LayerCamera(role, layer, prop.camera, prop.billboard, prop.xyRate, prop.wRate);
}

}  // namespace velmira
