#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/desktop.h"
#include "platform/user_folders.h"

namespace velmira {

class AudioOutput;
class CDIBBaseScreen;
class Clock;
class Host;

inline constexpr std::string_view kWindowTitle = "Velmira";
inline constexpr std::string_view kWindowClass = "GAMECLASS";

// Makes and initializes the screen that the game starts on; null when that fails.
using FirstScreenFactory = std::function<std::unique_ptr<CDIBBaseScreen>(Host&)>;

// The machine that the program runs on, real or simulated.
struct Environment {
    Clock& clock;
    Desktop& desktop;
    AudioOutput& audio;
    UserFolders folders;
};

}  // namespace velmira
