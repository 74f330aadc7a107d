#pragma once

#include <optional>

#include "platform/desktop_dialogs.h"
#include "platform/dialog_panel.h"

namespace velmira {

class SdlCursors;
class SdlEvents;
class SdlWindow;

// Shows a DialogPanel in a small window of its own, since SDL's own boxes garble Japanese.
class SdlDialogs final : public DesktopDialogs {
public:
    SdlDialogs(SdlWindow& gameWindow, SdlEvents& events, SdlCursors& cursors)
        : mGameWindow(gameWindow), mEvents(events), mCursors(cursors) {}

    // The text also goes to standard error.
    void ShowError(std::string_view caption, std::string_view text) override;
    // Yes when nobody can be asked.
    bool AskYesNo(std::string_view caption, std::string_view text) override;

private:
    // Nothing when the box can't be shown, or the program was told to end while it was open.
    std::optional<bool> Run(std::string_view caption, DialogPanel panel);

    SdlWindow& mGameWindow;
    SdlEvents& mEvents;
    SdlCursors& mCursors;  // the game window's, which go on moving behind a box
};

}  // namespace velmira
