#pragma once

#include <memory>
#include <string_view>

#include "platform/desktop.h"

namespace velmira {

// The player's real desktop. Without one it still works, and reports that there is no display.
class SdlDesktop {
public:
    // The class is the name by which desktops group and configure the program's windows.
    explicit SdlDesktop(std::string_view windowClass);
    ~SdlDesktop();

    Desktop& interfaces();

private:
    struct Topics;

    std::unique_ptr<Topics> mpTopics;
};

}  // namespace velmira
