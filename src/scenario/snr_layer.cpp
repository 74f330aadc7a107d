/*
 * Keeps the properties of one layer and draws it. Setters write into mProp and raise its changed
 * flag; Move plays a movie on and then sets that flag anew; Draw packs the properties into one
 * request for the chosen action or, without one, for a plain rectangle. Whoever needs the setters'
 * mark must therefore read IsChanged before calling Move. Save and Load pass the same fields in
 * the same order, with the image stored by name and read again through the sprite cache.
 */
#include "scenario/snr_layer.h"

#include "base/bytes.h"
#include "base/numeric.h"
#include "base/trace.h"
#include "media/movie_sprite.h"
#include "scenario/actions/action.h"
#include "services/save_data.h"

namespace velmira {

bool CDIBSnrLayer::Initialize() {
    TRACE_CALL();
    SetDefaultProp();
    return true;
}

void CDIBSnrLayer::Release() {
    TRACE_CALL();
    mProp.image.Reset();
}

void CDIBSnrLayer::SetDefaultProp() {
    TRACE_CALL();
    Release();
    mProp = {};
}

bool CDIBSnrLayer::SetImage(std::string_view name) {
    TRACE_CALL();
    // A picture that is given back must leave the page as well, even if no other takes its place.
    mProp.changed |= static_cast<bool>(mProp.image);
    Release();
    if (!name.empty()) {
        mProp.image = mSprites->Read(name);
        // After a failed read the flag is as set above: raised if a picture was taken away,
        // otherwise unchanged.
        if (!mProp.image) return false;
    }
    mProp.changed = true;
    return true;
}

void CDIBSnrLayer::SetPos(int x, int y, int z) {
    mProp.x = x;
    mProp.y = y;
    mProp.z = z;
    mProp.changed = true;
}

void CDIBSnrLayer::SetBaseSize(int width, int height) {
    mProp.w = width;
    mProp.h = height;
    mProp.changed = true;
}

void CDIBSnrLayer::SetColor(int alpha, int red, int green, int blue) {
    // Four shifts by 8 push the old colour out, so it needs no clearing. Alpha ends in the top
    // byte: (255, 300, 0, -5) gives 0xFFFF0000.
    for (const int channel : {alpha, red, green, blue}) {
        mProp.colour = mProp.colour << 8 | Saturate<uint8_t>(channel);
    }
    mProp.changed = true;
}

void CDIBSnrLayer::SetBlend(bool blend) {
    mProp.blend = blend;
    mProp.changed = true;
}

void CDIBSnrLayer::SetAnti(bool anti) {
    mProp.anti = anti;
    mProp.changed = true;
}

void CDIBSnrLayer::SetAction(int action) {
    mProp.action = action;
    mProp.changed = true;
}

// Only stored here. The camera is shared by the whole page, so Draw hands these values over just
// before this layer is drawn.
void CDIBSnrLayer::SetCameraState(const CameraUse& use) {
    mProp.camera = use.on;
    mProp.billboard = use.billboard;
    mProp.xyRate = use.xyRate;
    mProp.wRate = use.wRate;
    mProp.changed = true;
}

CDIBMovie* CDIBSnrLayer::Movie() const {
    return dynamic_cast<CDIBMovie*>(mProp.image.Get());
}

CDIBSnrAction* CDIBSnrLayer::Action() const {
    // Widened first, because the lowest int minus 1 would overflow. Action 1 gives index 0; action
    // 0 gives -1, which is no index and so yields null.
    const int64_t index = int64_t{mProp.action} - 1;
    return IsIndex(index, mActions.size()) ? &mActions[index] : nullptr;
}

void CDIBSnrLayer::Move(int step) {
    CDIBMovie* const movie = Movie();
    if (movie) movie->Move(step);
    // This replaces the setters' mark. A layer with a movie counts as changed after each move, any
    // other only while its action reports a change.
    mProp.changed = movie || (Action() && Action()->IsChanged());
}

void CDIBSnrLayer::Draw(CDIBImage& target, CDIBCamera* camera) {
    if (!mProp.image) return;

    TRACE_CALL();
    if (camera) camera->SetUse({mProp.camera, mProp.billboard, mProp.xyRate, mProp.wRate});
    // A width or height of 0 stands for the image's own: w = 0 with an image 320 wide draws 320
    // wide.
    const ActionDrawRequest request{
        .target = target,
        .x = mProp.x,
        .y = mProp.y,
        .z = mProp.z,
        .image = *mProp.image,
        .w = mProp.w != 0 ? mProp.w : mProp.image->Width(),
        .h = mProp.h != 0 ? mProp.h : mProp.image->Height(),
        .colour = mProp.colour,
        .blend = mProp.blend,
        .anti = mProp.anti,
        .camera = camera,
    };
    if (CDIBSnrAction* const action = Action()) {
        action->Draw(request);
    } else {
        request.Draw(request.Rectangle());
    }
}

void CDIBSnrLayer::Save(ByteWriter& out, CSaveData& saveData) const {
    TRACE_CALL();
    out.Bool(mProp.changed);
    out.Text(mProp.image ? mProp.image->Name() : "", kNameSize);
    if (mProp.image) saveData.OnSaveLayerImage(*mProp.image);
    // These two fields exist only for movies. RestoreImage tells from the name alone whether to
    // read them.
    if (const CDIBMovie* const movie = Movie()) {
        out.F32(movie->GetRate());
        out.Bool(movie->IsPaused());
    }
    for (const int value : {mProp.x, mProp.y, mProp.z, mProp.w, mProp.h}) out.I32(value);
    out.U32(mProp.colour);
    out.Bool(mProp.blend);
    out.Bool(mProp.anti);
    out.I32(mProp.action);
    out.Bool(mProp.camera);
    out.Bool(mProp.billboard);
    out.F32(mProp.xyRate);
    out.F32(mProp.wRate);
}

// Writes straight into mProp, so an exception midway leaves the layer partly loaded.
// CDIBSnrVVram::Load therefore fills the layers of a separate scene.
void CDIBSnrLayer::Load(ByteReader& in) {
    TRACE_CALL();
    mProp.changed = in.Bool();
    RestoreImage(in);
    for (int* value : {&mProp.x, &mProp.y, &mProp.z, &mProp.w, &mProp.h}) *value = in.I32();
    mProp.colour = in.U32();
    mProp.blend = in.Bool();
    mProp.anti = in.Bool();
    mProp.action = in.I32();
    Require(mProp.action == 0 || Action(), "a layer names an action that can't exist");
    mProp.camera = in.Bool();
    mProp.billboard = in.Bool();
    mProp.xyRate = in.F32();
    mProp.wRate = in.F32();
}

void CDIBSnrLayer::RestoreImage(ByteReader& in) {
    const std::string name = in.Text(kNameSize);
    mProp.image = name.empty() ? SpriteHandle() : mSprites->Read(name);
    // The name tells whether a movie's fields follow, even when the movie is gone.
    if (!CSpriteCache::IsMovieName(name)) return;

    // Both values are read before the movie is looked up. Otherwise a missing movie would shift
    // every field after them.
    const float rate = in.F32();
    const bool paused = in.Bool();
    if (CDIBMovie* const movie = Movie()) {
        movie->SetRate(rate);
        // Pauses are counted, and the cache or another layer may have this movie paused already.
        if (movie->IsPaused() != paused) movie->SetPause(paused);
    }
}

}  // namespace velmira
