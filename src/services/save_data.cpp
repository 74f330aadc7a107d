/*
 * Starts up and clears the save data, passes read and seen marks to their stores, and draws the
 * thumbnail that goes into the next slot. Initialize clears old state first, then reads the
 * gallery's lists, and takes the configuration last. CreateSaveSum draws the screen in the current
 * style into mThumbnail, where CaptureSlot later picks it up, so it has to run before SaveGame for
 * the slot to show the new picture.
 */
#include "services/save_data.h"

#include "base/overloaded.h"
#include "base/trace.h"

namespace velmira {

CSaveData::CSaveData(Path installFolder, CFileJoin& scenarios)
    : mInstallFolder(std::move(installFolder)), mScenarios(scenarios) {}

bool CSaveData::Initialize() {
    TRACE_CALL();
    Release();
    mGallery.ReadCGList(mScenarios);
    mGallery.ReadSceneList(mScenarios);
    if (!mThumbnail.Create(kThumbnailSize.width, kThumbnailSize.height)) return false;
    mThumbnailStyle = thumbnail::Tinted{};
    // A missing file also counts as a failure here, so a first start goes on with default options
    // and still succeeds.
    if (!LoadConfig()) {
        SetAsideDamagedConfig();
        mConfig = {};
    }
    return true;
}

void CSaveData::Release() {
    TRACE_CALL();
    mState.scenarioState.clear();
    mState.images = {};
    mThumbnail.Release();
    mReadText = {};
}

void CSaveData::Attach(CSpriteCache& sprites, CBGMBuffer& music, CSEBuffer& effects,
                       CVoiceBuffer& voice) {
    // Services holds references, which can't be reassigned, so a second call builds the struct
    // anew. The four objects must outlive their use here.
    mServices.emplace(Services{sprites, music, effects, voice});
}

bool CSaveData::CheckKidokuFlag(int message) {
    TRACE_CALL();
    return mReadText.IsRead(mScenarioName, message);
}

void CSaveData::SetKidokuFlag(int message) {
    TRACE_CALL();
    mReadText.MarkRead(mScenarioName, message);
}

void CSaveData::SetCGFlag(std::string_view name) {
    TRACE_CALL();
    mGallery.SetCGFlag(name);
}

void CSaveData::SetSceneFlag(std::string_view name) {
    TRACE_CALL();
    mGallery.SetSceneFlag(name);
}

bool CSaveData::CreateSaveSum(const CDIBImage& screen) {
    TRACE_CALL();
    // Made anew, since a loaded slot may have brought one of another size.
    if (!mThumbnail.Create(kThumbnailSize.width, kThumbnailSize.height) || !DrawThumbnail(screen)) {
        return false;
    }
    // Done after the drawing, so that alpha values left by a style don't reach the slot.
    mThumbnail.FillAlpha(255);
    return true;
}

bool CSaveData::DrawThumbnail(const CDIBImage& screen) {
    const auto fitted = [](const CDIBImage& picture, Pixel colour) {
        // The whole picture is stretched to 160 by 120, whatever its proportions.
        return picture.SetStretchVertex(0, 0, kThumbnailSize.width, kThumbnailSize.height, colour);
    };
    const auto shrink = [&](const CDIBImage& picture) {
        picture.StretchBltCopy(mThumbnail, fitted(picture, kNoTint));
    };

    bool drawn = true;
    std::visit(Overloaded{
                   [&](const thumbnail::Tinted& style) {
                       screen.StretchBltBlend(mThumbnail, fitted(screen, style.colour));
                   },
                   [&](const thumbnail::Mosaic& style) {
                       // Shrinking comes first, so the block size counts in thumbnail pixels, not
                       // screen pixels.
                       shrink(screen);
                       mThumbnail.Mozaiku(style.blockSize, /*noise=*/true, /*centred=*/true);
                   },
                   [&](const thumbnail::Blurred& style) {
                       shrink(screen);
                       mThumbnail.Befog(style.passes);
                   },
                   [&](const thumbnail::Plain& style) { mThumbnail.FillFull(style.colour); },
                   [&](const thumbnail::Sprite& style) {
                       // value() throws if Attach hasn't been called; the other styles don't need
                       // the services.
                       const SpriteHandle sprite = mServices.value().sprites.Read(style.name);
                       drawn = static_cast<bool>(sprite);
                       if (drawn) shrink(*sprite);
                   },
                   [](const thumbnail::Blank&) {},
               },
               mThumbnailStyle);
    return drawn;
}

}  // namespace velmira
