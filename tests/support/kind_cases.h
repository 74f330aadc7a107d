#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "screens/transitions/transition.h"

namespace velmira {

// The cases of every kind of transition, in the order of their numbers, from a table that gives
// each kind's record its cases. A kind that the table lacks stops the build, and the compiler names
// its record.
template <typename Cases, typename Table>
Cases CasesOfEveryKind(const Table& casesOf) {
    Cases every;
    ForEachKind([&]<typename Record>() {
        static_assert(std::is_invocable_v<const Table&, Record>,
                      "a kind of transition needs its cases in the table");
        std::ranges::copy(casesOf(Record{}), std::back_inserter(every));
    });
    return every;
}

}  // namespace velmira
