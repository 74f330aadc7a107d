/*
 * Turns the processor check into the choice of channel arithmetic.
 */
#include "graphics/pixel.h"

#include "resources/processor.h"

namespace velmira {

Arithmetic ProcessorArithmetic() {
    return CheckMMX() ? Arithmetic::Shifted : Arithmetic::Exact;
}

}  // namespace velmira
