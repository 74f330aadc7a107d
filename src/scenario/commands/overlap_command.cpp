#include "base/trace.h"
#include "scenario/overlap_params.h"
#include "scenario/snr_base_screen.h"
#include "scenario/snr_vvram.h"

namespace velmira {
namespace {

// The first frame passes so that the back page is rendered before the transition looks at it.
enum class OverlapPhase { Render, Start, Await };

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
