#include "base/numeric.h"
#include "base/trace.h"
#include "scenario/snr_base_screen.h"
#include "scenario/snr_vvram.h"

namespace velmira {
namespace {

constexpr size_t kTransitionNameSize = 256;

// The first frame passes so that the back page is rendered before the transition looks at it.
enum class OverlapPhase { Render, Start, Await };

template <typename Enum>
Enum ReadMode(CommandArgs& args) {
    return static_cast<Enum>(args.Value());
}

// One longer, so that even a duration of 0 shows its end picture.
template <typename Kind>
Transition ReadPaddedDuration(CommandArgs& args) {
    args.RequireCount(args.Count() == 2);
    return Kind{SaturatingAdd(args.Value(), 1)};
}

template <typename Kind>
Transition ReadDuration(CommandArgs& args) {
    args.RequireCount(args.Count() == 2);
    return Kind{args.Value()};
}

template <typename Kind, typename Mode = typename Kind::Mode>
Transition ReadDurationAndMode(CommandArgs& args) {
    args.RequireCount(args.Count() == 3);
    return Kind{args.Value(), ReadMode<Mode>(args)};
}

Transition ReadAlpha(CommandArgs& args) {
    args.RequireCount(args.Count() == 4 || args.Count() == 5);
    AlphaTransition alpha{.duration = args.Value(),
                          .mode = ReadMode<AlphaTransition::Mode>(args),
                          .ruleImage = args.Text(kTransitionNameSize)};
    if (args.Remaining() > 0) alpha.softness = args.Value();
    return alpha;
}

Transition ReadWipe(CommandArgs& args) {
    args.RequireCount(args.Count() == 4);
    return WipeTransition{.duration = args.Value(),
                          .mode = ReadMode<WipeTransition::Mode>(args),
                          .shapeImage = args.Text(kTransitionNameSize)};
}

Transition ReadLensFlare(CommandArgs& args) {
    args.RequireCount(args.Count() == 6);
    return LensFlareTransition{.duration = args.Value(),
                               .flareSprite = args.Text(kTransitionNameSize),
                               .flareStart = args.Value(),
                               .flareEnd = args.Value(),
                               .side = ReadMode<LensFlareTransition::Side>(args)};
}

Transition ReadBound(CommandArgs& args) {
    args.RequireCount(args.Count() == 6);
    return BoundTransition{.duration = args.Value(),
                           .mode = ReadMode<BoundTransition::Mode>(args),
                           .count = args.Value(),
                           .dx = args.Value(),
                           .dy = args.Value()};
}

// Scenarios have no way to give the film its sprites and times.
Transition ReadFilm(CommandArgs&) {
    return FilmTransition{};
}

// By the command's first parameter.
constexpr Transition (*kTransitionReaders[])(CommandArgs&) = {
    ReadPaddedDuration<BltTransition>,
    ReadPaddedDuration<FadeTransition>,
    ReadAlpha,
    ReadWipe,
    ReadDurationAndMode<RotateTransition, RotateTransition::Direction>,
    ReadLensFlare,
    ReadDurationAndMode<TwistTransition>,
    ReadBound,
    ReadDurationAndMode<KacchinTransition>,
    ReadDurationAndMode<GlassTransition>,
    ReadDuration<FireTransition>,
    ReadDuration<WaterTransition>,
    ReadFilm,
    ReadDurationAndMode<RotDoorTransition>,
    ReadDurationAndMode<BlurTransition>,
};

Transition ReadTransition(CommandArgs args) {
    const int kind = args.Value();
    if (!IsIndex(kind, std::size(kTransitionReaders))) return NoTransition{};
    return kTransitionReaders[kind](args);
}

}  // namespace

void CDIBSnrBaseScreen::MoveCmdOVERLAP() {
    TRACE_CALL();
    CDIBOverlap& overlap = mpVVram->GetOverlap();
    switch (static_cast<OverlapPhase>(mStep)) {
        case OverlapPhase::Render: return ComeBack(Then::NextFrame);
        case OverlapPhase::Start:
            overlap.InitEffect(mpVVram->GetFrontImage(), mpVVram->GetBackImage(),
                               ReadTransition(Args()));
            return ComeBack(Then::NextFrame);
        case OverlapPhase::Await: return WaitWhile(overlap.IsActive(), Then::NextFrame);
    }
}

}  // namespace velmira
