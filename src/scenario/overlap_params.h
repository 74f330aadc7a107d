#pragma once

#include "scenario/command_args.h"
#include "screens/transitions/transition.h"

namespace velmira {

// OVERLAP's first parameter counts the kinds of transition from 0, so 0 is a cut.
template <typename Record>
constexpr int kOverlapKind = kTransitionKind<Record> - 1;

// The transition that OVERLAP's parameters describe; none when the first names no kind.
Transition ReadTransition(CommandArgs args);

}  // namespace velmira
