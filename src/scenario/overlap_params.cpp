#include "scenario/overlap_params.h"

#include <cstddef>
#include <utility>

#include "base/numeric.h"

namespace velmira {
namespace {

constexpr size_t kTransitionNameSize = 256;

template <typename Enum>
Enum ReadMode(CommandArgs& args) {
    return static_cast<Enum>(args.Value());
}

// One longer, so that even a duration of 0 shows its end picture.
template <typename Kind>
void ReadPaddedDuration(CommandArgs& args, Kind& kind) {
    args.RequireCount(args.Count() == 2);
    kind.duration = SaturatingAdd(args.Value(), 1);
}

template <typename Kind>
void ReadDuration(CommandArgs& args, Kind& kind) {
    args.RequireCount(args.Count() == 2);
    kind.duration = args.Value();
}

template <typename Kind>
void ReadDurationAndMode(CommandArgs& args, Kind& kind) {
    args.RequireCount(args.Count() == 3);
    kind.duration = args.Value();
    kind.mode = ReadMode<decltype(kind.mode)>(args);
}

// What each kind takes after the first parameter, into its record. The compiler asks for one of
// these for every kind.

void ReadInto(CommandArgs& args, BltTransition& blt) {
    ReadPaddedDuration(args, blt);
}

void ReadInto(CommandArgs& args, FadeTransition& fade) {
    ReadPaddedDuration(args, fade);
}

void ReadInto(CommandArgs& args, AlphaTransition& alpha) {
    args.RequireCount(args.Count() == 4 || args.Count() == 5);
    alpha.duration = args.Value();
    alpha.mode = ReadMode<AlphaTransition::Mode>(args);
    alpha.ruleImage = args.Text(kTransitionNameSize);
    if (args.Remaining() > 0) alpha.softness = args.Value();
}

void ReadInto(CommandArgs& args, WipeTransition& wipe) {
    args.RequireCount(args.Count() == 4);
    wipe.duration = args.Value();
    wipe.mode = ReadMode<WipeTransition::Mode>(args);
    wipe.shapeImage = args.Text(kTransitionNameSize);
}

void ReadInto(CommandArgs& args, RotateTransition& rotate) {
    args.RequireCount(args.Count() == 3);
    rotate.duration = args.Value();
    rotate.direction = ReadMode<RotateTransition::Direction>(args);
}

void ReadInto(CommandArgs& args, LensFlareTransition& flare) {
    args.RequireCount(args.Count() == 6);
    flare.duration = args.Value();
    flare.flareSprite = args.Text(kTransitionNameSize);
    flare.flareStart = args.Value();
    flare.flareEnd = args.Value();
    flare.side = ReadMode<LensFlareTransition::Side>(args);
}

void ReadInto(CommandArgs& args, TwistTransition& twist) {
    ReadDurationAndMode(args, twist);
}

void ReadInto(CommandArgs& args, BoundTransition& bound) {
    args.RequireCount(args.Count() == 6);
    bound.duration = args.Value();
    bound.mode = ReadMode<BoundTransition::Mode>(args);
    bound.count = args.Value();
    bound.dx = args.Value();
    bound.dy = args.Value();
}

void ReadInto(CommandArgs& args, KacchinTransition& kacchin) {
    ReadDurationAndMode(args, kacchin);
}

void ReadInto(CommandArgs& args, GlassTransition& glass) {
    ReadDurationAndMode(args, glass);
}

void ReadInto(CommandArgs& args, FireTransition& fire) {
    ReadDuration(args, fire);
}

void ReadInto(CommandArgs& args, WaterTransition& water) {
    ReadDuration(args, water);
}

// Scenarios have no way to give the film its sprites and times.
void ReadInto(CommandArgs&, FilmTransition&) {}

void ReadInto(CommandArgs& args, RotDoorTransition& door) {
    ReadDurationAndMode(args, door);
}

void ReadInto(CommandArgs& args, BlurTransition& blur) {
    ReadDurationAndMode(args, blur);
}

void ReadInto(CommandArgs&, NoTransition&) {}

// The record of a kind with the fields at their defaults.
Transition RecordOfKind(size_t kind) {
    return [kind]<size_t... kinds>(std::index_sequence<kinds...>) {
        Transition record;
        ((kind == kinds ? void(record.emplace<kinds>()) : void()), ...);
        return record;
    }
    (std::make_index_sequence<std::variant_size_v<Transition>>());
}

}  // namespace

Transition ReadTransition(CommandArgs args) {
    const int first = args.Value();
    if (!IsIndex(first, kTransitionKinds)) return NoTransition{};

    Transition transition = RecordOfKind(first + 1);
    std::visit([&](auto& record) { ReadInto(args, record); }, transition);
    return transition;
}

}  // namespace velmira
