#pragma once

#include <memory>

#include "scenario/actions/action_setup.h"
#include "scenario/actions/action_status.h"
#include "scenario/layer_properties.h"
#include "screens/transitions/fire.h"

namespace velmira {

// The flames appear with the first Play; after a Stop they stand still where they were. They are
// not saved, so a loaded fire is simply set up again.
class FireAction {
public:
    static FireAction SetupFire(const FireSetup& setup);

    void MoveFire(int step, ActionStatus& status);
    void DrawFire(const ActionDrawRequest& request, const ActionStatus& status);

    const FireSetup& Settings() const { return mSetup; }

private:
    FireSetup mSetup;
    std::unique_ptr<CDIBFireEx> mpFire = std::make_unique<CDIBFireEx>();
};

}  // namespace velmira
