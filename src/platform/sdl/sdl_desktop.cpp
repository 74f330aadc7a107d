/*
 * Builds the parts of an SDL desktop as one object, wires them to one another by reference, and
 * hands them out together through one Desktop.
 */
#include "platform/sdl/sdl_desktop.h"

#include "platform/sdl/sdl_cursors.h"
#include "platform/sdl/sdl_dialogs.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_window.h"

namespace velmira {

struct SdlDesktop::Topics {
    explicit Topics(std::string_view windowClass) : display(windowClass) {
        display.ServeWindow(window);
    }

    SdlDisplay display;  // first, since SDL runs for as long as it exists
    // Members are built from top to bottom and destroyed in reverse, so each must stand below
    // those it is given: events needs window, input and cursors, and dialogs needs events.
    SdlWindow window;
    InputLatch input;
    SdlCursors cursors;
    SdlEvents events{window, input, cursors};
    SdlDialogs dialogs{window, events, cursors};
    SdlApplications applications;

    Desktop interfaces{events, window, input, cursors, dialogs, display, applications};
};

SdlDesktop::SdlDesktop(std::string_view windowClass)
    : mpTopics(std::make_unique<Topics>(windowClass)) {}

SdlDesktop::~SdlDesktop() = default;

Desktop& SdlDesktop::interfaces() {
    return mpTopics->interfaces;
}

}  // namespace velmira
