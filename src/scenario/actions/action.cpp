/*
 * Runs one of five kinds of picture animation behind a common interface, and saves and restores
 * it. Setup or Load builds the animation from its settings and keeps it in a variant, to which
 * Move and Draw dispatch. Play and Stop only set flags in a shared status, which Move hands to the
 * animation together with the step. When an animation is freed, its setup survives as raw bytes,
 * because a save still writes them.
 */
#include "scenario/actions/action.h"

#include <utility>

#include "base/bytes.h"
#include "base/overloaded.h"
#include "base/trace.h"
#include "scenario/actions/fire_action.h"
#include "scenario/actions/moving_actions.h"
#include "scenario/actions/rain_action.h"
#include "scenario/actions/raster_action.h"

namespace velmira {
namespace {

// The index of NoAction in ActionSetup, which therefore has to stay the first alternative.
constexpr uint32_t kNoActionType = 0;

}  // namespace

// Destroying it gives back a rain's sprite and frees a raster's mask or a fire.
struct CDIBSnrAction::Animation {
    using Kind = std::variant<RotationAction, ScrollAction, RasterAction, RainAction, FireAction>;

    static std::unique_ptr<Animation> Of(Kind made) {
        return std::make_unique<Animation>(Animation{std::move(made)});
    }

    // Each kind returns its own settings type; wrapping it in ActionSetup gives the visitor one
    // return type and makes the index the type number that Save writes.
    ActionSetup Settings() const {
        return std::visit([](const auto& action) { return ActionSetup(action.Settings()); }, kind);
    }

    Kind kind;
};

// The cache is borrowed and must outlive the action. It is held by pointer so that the action can
// be move-assigned.
CDIBSnrAction::CDIBSnrAction(CSpriteCache& sprites) : mSprites(&sprites) {}
// These are defaulted here because the header only declares Animation, and unique_ptr needs the
// complete type to delete it.
CDIBSnrAction::CDIBSnrAction(CDIBSnrAction&&) noexcept = default;
CDIBSnrAction& CDIBSnrAction::operator=(CDIBSnrAction&&) noexcept = default;
CDIBSnrAction::~CDIBSnrAction() = default;

bool CDIBSnrAction::Initialize() {
    TRACE_CALL();
    Release();
    return true;
}

void CDIBSnrAction::Release() {
    TRACE_CALL();
    // The settings have to be recorded before the reset destroys them. Without an animation the
    // older record stays, so releasing twice loses nothing.
    if (mpAnimation) {
        ByteWriter record;
        WriteActionSetup(record, mpAnimation->Settings());
        mFreedSetup = record.Finish();
    }
    mpAnimation.reset();
    // This also drops a pending Play, and since Setup releases first, Play has to come after
    // Setup.
    mStatus = {};
}

bool CDIBSnrAction::Setup(const ActionSetup& setup) {
    TRACE_CALL();
    Release();
    // Refused here because Save has no way to report a setup that is too large: a scroll with 17
    // keys, for example, has no room in the record.
    if (!FitsRecord(setup)) return false;
    mpAnimation = std::visit(
        Overloaded{
            [](NoAction) { return std::unique_ptr<Animation>(); },
            [](const RotationSetup& s) { return Animation::Of(RotationAction::Setup2DRot(s)); },
            [](const ScrollSetup& s) { return Animation::Of(ScrollAction::SetupScroll(s)); },
            [](const RasterSetup& s) { return Animation::Of(RasterAction::SetupRaster(s)); },
            [&](const RainSetup& s) { return Animation::Of(RainAction::SetupRain(s, *mSprites)); },
            [](const FireSetup& s) { return Animation::Of(FireAction::SetupFire(s)); },
        },
        setup);
    // Only a rain can fail at this point. It stays in place even so, which means that IsSetup is
    // true although this returns false.
    const auto* rain = mpAnimation ? std::get_if<RainAction>(&mpAnimation->kind) : nullptr;
    return !rain || rain->HasSprite();
}

void CDIBSnrAction::Play() {
    TRACE_CALL();
    mStatus.playing = true;
    // Move skips an action that isn't busy, so without this flag the animation would never get to
    // see the request.
    mStatus.busy = true;
    mStatus.started = false;
}

void CDIBSnrAction::Stop() {
    TRACE_CALL();
    mStatus.playing = false;
    // Busy on a stop too, since the animation may need further moves to come to rest, as a raster
    // does while its waves die down.
    mStatus.busy = true;
    mStatus.stopped = false;
}

// Every action is moved in every frame, so idle ones stay out of the trace ring, which they would
// fill.
void CDIBSnrAction::Move(int step) {
    if (!mStatus.busy || !mpAnimation) return;
    TRACE_CALL();
    // Cleared before the animation moves, so that a change left over from an earlier step isn't
    // reported again.
    mStatus.changed = false;
    std::visit(Overloaded{
                   [&](RotationAction& rotation) { rotation.Move2DRot(step, mStatus); },
                   [&](ScrollAction& scroll) { scroll.MoveScroll(step, mStatus); },
                   [&](RasterAction& raster) { raster.MoveRaster(step, mStatus); },
                   [&](RainAction& rain) { rain.MoveRain(step, mStatus); },
                   [&](FireAction& fire) { fire.MoveFire(step, mStatus); },
               },
               mpAnimation->kind);
}

void CDIBSnrAction::Draw(const ActionDrawRequest& request) {
    TRACE_CALL();
    if (!mpAnimation) return;
    std::visit(Overloaded{
                   [&](RotationAction& rotation) { rotation.Draw2DRot(request); },
                   [&](ScrollAction& scroll) { scroll.DrawScroll(request); },
                   [&](RasterAction& raster) { raster.DrawRaster(request, mStatus); },
                   [&](RainAction& rain) { rain.DrawRain(request, mStatus); },
                   [&](FireAction& fire) { fire.DrawFire(request, mStatus); },
               },
               mpAnimation->kind);
}

void CDIBSnrAction::Save(ByteWriter& out) const {
    TRACE_CALL();
    const ActionSetup setup = mpAnimation ? mpAnimation->Settings() : NoAction{};
    out.Bool(mStatus.busy);
    out.Bool(mStatus.playing);
    // The type is written here and again at the head of the setup record. With no action this one
    // is 0, while the record may still name the freed type.
    out.I32(static_cast<int>(setup.index()));
    out.Bool(mStatus.changed);
    out.Bool(mStatus.started);
    out.Bool(mStatus.stopped);
    if (!mpAnimation) {
        out.Append(mFreedSetup);
        return;
    }
    WriteActionSetup(out, setup);
    // Progress follows the setup record, in the order in which the matching Load functions take
    // it. A fire writes none, and Load starts it afresh from its setup.
    std::visit(Overloaded{
                   [&](const RotationAction& rotation) { rotation.Save2DRot(out); },
                   [&](const ScrollAction& scroll) { scroll.SaveScroll(out); },
                   [&](const RasterAction& raster) { raster.SaveRaster(out); },
                   [&](const RainAction& rain) { rain.SaveRain(out); },
                   [](const FireAction&) {},
               },
               mpAnimation->kind);
}

void CDIBSnrAction::Load(ByteReader& in) {
    TRACE_CALL();
    // Initializers in braces run from left to right, so busy is read before playing, as Save wrote
    // them.
    ActionStatus status{.busy = in.Bool(), .playing = in.Bool()};
    const uint32_t type = in.U32();
    status.changed = in.Bool();
    status.started = in.Bool();
    status.stopped = in.Bool();

    // The record of a freed action holds the setup that it once had, or zeros.
    const ByteView bytes = in.Take(kActionSetupSize);
    ByteReader record(bytes);
    // With type 0 the record isn't parsed, as it may describe an action that no longer exists. Its
    // bytes have been taken from the input all the same, so reading continues at the right place.
    const ActionSetup setup = type == kNoActionType ? NoAction{} : ReadActionSetup(record);
    Require(type == setup.index(), "an action's type is not that of its setup");

    // The new animation is complete before it replaces the old one, and the status follows after
    // that. An exception while reading therefore leaves every member untouched.
    mpAnimation = std::visit(
        Overloaded{
            [](NoAction) { return std::unique_ptr<Animation>(); },
            [&](const RotationSetup& s) { return Animation::Of(RotationAction::Load2DRot(s, in)); },
            [&](const ScrollSetup& s) { return Animation::Of(ScrollAction::LoadScroll(s, in)); },
            [&](const RasterSetup& s) { return Animation::Of(RasterAction::LoadRaster(s, in)); },
            [&](const RainSetup& s) {
                return Animation::Of(RainAction::LoadRain(s, *mSprites, in));
            },
            [](const FireSetup& s) { return Animation::Of(FireAction::SetupFire(s)); },
        },
        setup);
    mStatus = status;
    // Kept so that the next save writes the same bytes back.
    if (!mpAnimation) mFreedSetup.assign(bytes.begin(), bytes.end());
}

}  // namespace velmira
