/*
 * Reads the parameters of OVERLAP into the record of the transition they ask for. ReadTransition
 * takes the first number, finds the record whose kind matches, and hands the same CommandArgs to
 * that record's ReadInto, which goes on from the second parameter. Values are taken one after
 * another, so the order of the assignments is the order in the scenario. The counts required
 * include the first parameter.
 */
#include "scenario/overlap_params.h"

#include <cstddef>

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
    // A duration of 0 becomes 1 and 30 becomes 31, while the largest int stays as it is instead of
    // wrapping round.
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
    // The record's own type of mode is deduced, so one template serves records with different
    // enums.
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
    // The fifth parameter may be left out, and softness then keeps the record's default.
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
    // The kind, the duration, the sprite, its start and end, and the side make six.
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
    // Six again: the kind, the duration, the mode, the count and the two distances.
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

// Must stand below the readers. A template's unqualified call finds those declared before it, and
// argument-dependent lookup doesn't reach into the unnamed namespace.
template <typename Record>
constexpr bool kHasReader = requires(CommandArgs& args, Record& record) {
    ReadInto(args, record);
};

}  // namespace

Transition ReadTransition(CommandArgs args) {
    // Must be read before ForEachKind, since the readers expect the second parameter to be next.
    const int first = args.Value();
    Transition transition;
    ForEachKind([&]<typename Record>() {
        // A kind without its reader stops the build here, and the compiler names its record.
        static_assert(kHasReader<Record>, "a kind of transition needs its ReadInto");
        // Every kind is compared, but only a match fills the transition. A record whose
        // kTransitionKind is 1 answers to a first parameter of 0. If nothing matches, the
        // transition stays as constructed and the other parameters are not read.
        if (first == kOverlapKind<Record>) ReadInto(args, transition.emplace<Record>());
    });
    return transition;
}

}  // namespace velmira
