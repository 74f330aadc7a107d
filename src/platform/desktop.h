#pragma once

#include "platform/desktop_applications.h"
#include "platform/desktop_cursors.h"
#include "platform/desktop_dialogs.h"
#include "platform/desktop_display.h"
#include "platform/desktop_input.h"
#include "platform/desktop_messages.h"
#include "platform/desktop_window.h"

namespace velmira {

// The desktop, topic by topic. Main thread only. Code that needs one topic takes just that one.
struct Desktop {
    MessageQueue& messages;
    DesktopWindow& window;
    DesktopInput& input;
    DesktopCursors& cursors;
    DesktopDialogs& dialogs;
    DesktopDisplay& display;
    DesktopApplications& applications;
};

}  // namespace velmira
