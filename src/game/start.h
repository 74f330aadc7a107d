#pragma once

#include <memory>

#include "screens/base_screen.h"

namespace velmira {

// Brings the setup values of every screen back to their defaults and reads the setup files.
void ReadSetupFiles(Host& host);

// ReadSetupFiles, then the initialized title screen; null when it fails, after its error box.
[[nodiscard]] std::unique_ptr<CDIBBaseScreen> GetStartGameScreen(Host& host);

}  // namespace velmira
